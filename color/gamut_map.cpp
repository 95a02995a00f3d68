#include "color/gamut_map.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace huemint::color {
namespace {

constexpr double kJustNoticeable = 0.02;  // a difference in OKLab that an eye can just see
constexpr double kEpsilon = 0.0001;       // how close to the limit the search stops

// The search stays in linear sRGB: a component is within 0..1 there exactly when it is
// once encoded, and clipping commutes with the encoding, which is done once at the end.
Vector OklabToLinearSrgb(const Vector& oklab) { return XyzToLinearSrgb(OklabToXyz(oklab)); }

bool InGamut(const Vector& linear) {
    return std::all_of(linear.begin(), linear.end(), [](double c) { return c >= 0 && c <= 1; });
}

Vector Clipped(const Vector& linear) {
    return {std::clamp(linear[0], 0.0, 1.0), std::clamp(linear[1], 0.0, 1.0), std::clamp(linear[2], 0.0, 1.0)};
}

double DeltaEOk(const Vector& linear, const Vector& wanted) {
    const Vector clipped = XyzToOklab(LinearSrgbToXyz(linear));
    return std::hypot(clipped[0] - wanted[0], clipped[1] - wanted[1], clipped[2] - wanted[2]);
}

// The colours of one lightness and hue at any chroma, as PolarToCartesian gives them, the
// hue's cosine and sine taken once for a whole search.
class HueLine {
public:
    HueLine(double lightness, double hue) : lightness_(lightness), direction_(HueDirection(hue)) {}

    Vector At(double chroma) const { return {lightness_, chroma * direction_[0], chroma * direction_[1]}; }

private:
    double lightness_;
    std::array<double, 2> direction_;
};

Vector Encoded(const Vector& linear) {
    return {LinearToSrgb(linear[0]), LinearToSrgb(linear[1]), LinearToSrgb(linear[2])};
}

}  // namespace

Vector MapToSrgb(const Vector& oklab) {
    const Vector current = CartesianToPolar(oklab);
    if (current[0] >= 1) {
        return {1, 1, 1};
    }
    if (current[0] <= 0) {
        return {0, 0, 0};
    }
    const Vector origin = OklabToLinearSrgb(oklab);
    if (InGamut(origin)) {
        return Encoded(origin);
    }
    Vector clipped = Clipped(origin);
    if (DeltaEOk(clipped, oklab) < kJustNoticeable) {
        return Encoded(clipped);
    }
    // Bisect the chroma. While the lower end is inside sRGB, a chroma inside moves it up;
    // once a clipped colour is close enough, the lower end is no longer inside.
    const HueLine hue(current[0], current[2]);
    double min = 0;
    double max = current[1];
    bool minInGamut = true;
    while (max - min > kEpsilon) {
        const double chroma = (min + max) / 2;
        const Vector lab = hue.At(chroma);
        const Vector candidate = OklabToLinearSrgb(lab);
        if (minInGamut && InGamut(candidate)) {
            min = chroma;
            continue;
        }
        clipped = Clipped(candidate);
        const double difference = DeltaEOk(clipped, lab);
        if (difference < kJustNoticeable) {
            if (kJustNoticeable - difference < kEpsilon) {
                break;
            }
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return Encoded(clipped);
}

std::uint8_t EncodedToByte(double encoded) {
    return static_cast<std::uint8_t>(std::floor(std::clamp(encoded, 0.0, 1.0) * 255 + 0.5));
}

Rgb MapToRgb(const Vector& oklab) { return EncodedToRgb(MapToSrgb(oklab)); }

Vector ReduceChromaIntoSrgb(const Vector& oklch) {
    const double lightness = std::clamp(oklch[0], 0.0, 1.0);
    const HueLine hue(lightness, oklch[2]);
    const auto linearAt = [&](double chroma) { return OklabToLinearSrgb(hue.At(chroma)); };
    Vector inside = linearAt(oklch[1]);
    if (InGamut(inside)) {
        return Encoded(inside);
    }
    // Every grey from black to white is inside, and along a hue the colours inside form
    // one stretch from the grey outwards, so halving between them finds the edge.
    double min = 0;
    double max = oklch[1];
    inside = Clipped(linearAt(0));  // the grey, its rounding errors of 1e-16 taken off
    while (max - min > kChromaStep) {
        const double middle = (min + max) / 2;
        const Vector candidate = linearAt(middle);
        if (InGamut(candidate)) {
            min = middle;
            inside = candidate;
        } else {
            max = middle;
        }
    }
    return Encoded(inside);
}

Rgb EncodedToRgb(const Vector& encoded) {
    return {EncodedToByte(encoded[0]), EncodedToByte(encoded[1]), EncodedToByte(encoded[2])};
}

}  // namespace huemint::color
