#include "color/css_color_mix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace huemint::color {
namespace {

// Both hues in 0..360, one moved by a turn so that going from the first to the second
// takes the way asked for.
void ChooseArc(double& first, double& second, HueMethod method) {
    const auto wrap = [](double h) { return h - 360.0 * std::floor(h / 360.0); };
    first = wrap(first);
    second = wrap(second);
    const double difference = second - first;
    switch (method) {
    case HueMethod::Shorter:
        if (difference > 180) {
            first += 360;
        } else if (difference < -180) {
            second += 360;
        }
        break;
    case HueMethod::Longer:
        if (difference > 0 && difference < 180) {
            first += 360;
        } else if (difference > -180 && difference <= 0) {
            second += 360;
        }
        break;
    case HueMethod::Increasing:
        if (difference < 0) {
            second += 360;
        }
        break;
    case HueMethod::Decreasing:
        if (difference > 0) {
            first += 360;
        }
        break;
    }
}

}  // namespace

std::optional<HueMethod> FindHueMethod(std::string_view lowerCaseName) {
    constexpr std::pair<std::string_view, HueMethod> kMethods[] = {{"shorter", HueMethod::Shorter},
                                                                   {"longer", HueMethod::Longer},
                                                                   {"increasing", HueMethod::Increasing},
                                                                   {"decreasing", HueMethod::Decreasing}};
    for (const auto& [name, method] : kMethods) {
        if (name == lowerCaseName) {
            return method;
        }
    }
    return std::nullopt;
}

SpacedColor MixColors(const MixPart& first, const MixPart& second, CssSpace space, HueMethod hue) {
    double p1 = first.percentage.value_or(second.percentage ? 100 - *second.percentage : 50);
    double p2 = second.percentage.value_or(100 - p1);
    const double sum = p1 + p2;
    double alphaScale = 1;
    if (sum == 0) {
        p1 = p2 = 50;
        alphaScale = 0;
    } else {
        alphaScale = std::min(sum, 100.0) / 100;
        p1 /= sum;
        p2 /= sum;
    }

    SpacedColor a = ConvertColor(first.color, space, true);
    SpacedColor b = ConvertColor(second.color, space, true);
    // A component missing in one colour takes the other's.
    for (std::size_t i = 0; i < 3; ++i) {
        if (a.missing[i] && !b.missing[i]) {
            a.components[i] = b.components[i];
            a.missing[i] = false;
        } else if (b.missing[i] && !a.missing[i]) {
            b.components[i] = a.components[i];
            b.missing[i] = false;
        }
    }
    if (a.alphaMissing != b.alphaMissing) {
        (a.alphaMissing ? a.alpha : b.alpha) = a.alphaMissing ? b.alpha : a.alpha;
    }
    const bool alphaMissing = a.alphaMissing && b.alphaMissing;
    const double alphaA = alphaMissing ? 1 : std::clamp(a.alpha, 0.0, 1.0);
    const double alphaB = alphaMissing ? 1 : std::clamp(b.alpha, 0.0, 1.0);
    const double alpha = alphaA * p1 + alphaB * p2;

    SpacedColor mixed;
    mixed.space = space;
    const std::size_t hueIndex = IsPolar(space) ? HueIndex(space) : 3;
    for (std::size_t i = 0; i < 3; ++i) {
        mixed.missing[i] = a.missing[i];  // then missing in both
        double ca = a.components[i];
        double cb = b.components[i];
        if (i == hueIndex) {
            ChooseArc(ca, cb, hue);
            const double h = ca * p1 + cb * p2;
            mixed.components[i] = h - 360.0 * std::floor(h / 360.0);
            continue;
        }
        const double premultiplied = ca * alphaA * p1 + cb * alphaB * p2;
        mixed.components[i] = alpha == 0 ? premultiplied : premultiplied / alpha;
    }
    mixed.alpha = alpha * alphaScale;
    mixed.alphaMissing = alphaMissing;
    return mixed;
}

}  // namespace huemint::color
