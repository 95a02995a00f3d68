#include "color/gamut_map.h"

#include <algorithm>
#include <cmath>

namespace huemint::color {
namespace {

constexpr double kJustNoticeable = 0.02;  // a difference in OKLab that an eye can just see
constexpr double kEpsilon = 0.0001;       // how close to the limit the search stops

Vector OklchToSrgb(const Vector& oklch) {
    const Vector linear = XyzToLinearSrgb(OklabToXyz(PolarToCartesian(oklch)));
    return {LinearToSrgb(linear[0]), LinearToSrgb(linear[1]), LinearToSrgb(linear[2])};
}

bool InGamut(const Vector& srgb) {
    return std::all_of(srgb.begin(), srgb.end(), [](double c) { return c >= 0 && c <= 1; });
}

Vector Clipped(const Vector& srgb) {
    return {std::clamp(srgb[0], 0.0, 1.0), std::clamp(srgb[1], 0.0, 1.0), std::clamp(srgb[2], 0.0, 1.0)};
}

double DeltaEOk(const Vector& srgb, const Vector& oklch) {
    const Vector linear = {SrgbToLinear(srgb[0]), SrgbToLinear(srgb[1]), SrgbToLinear(srgb[2])};
    const Vector clipped = XyzToOklab(LinearSrgbToXyz(linear));
    const Vector wanted = PolarToCartesian(oklch);
    return std::hypot(clipped[0] - wanted[0], clipped[1] - wanted[1], clipped[2] - wanted[2]);
}

}  // namespace

Vector MapToSrgb(const Vector& oklab) {
    Vector current = CartesianToPolar(oklab);
    if (current[0] >= 1) {
        return {1, 1, 1};
    }
    if (current[0] <= 0) {
        return {0, 0, 0};
    }
    const Vector origin = OklchToSrgb(current);
    if (InGamut(origin)) {
        return origin;
    }
    Vector clipped = Clipped(origin);
    if (DeltaEOk(clipped, current) < kJustNoticeable) {
        return clipped;
    }
    // Bisect the chroma. While the lower end is inside sRGB, a chroma inside moves it up;
    // once a clipped colour is close enough, the lower end is no longer inside.
    double min = 0;
    double max = current[1];
    bool minInGamut = true;
    while (max - min > kEpsilon) {
        current[1] = (min + max) / 2;
        const Vector candidate = OklchToSrgb(current);
        if (minInGamut && InGamut(candidate)) {
            min = current[1];
            continue;
        }
        clipped = Clipped(candidate);
        const double difference = DeltaEOk(clipped, current);
        if (difference < kJustNoticeable) {
            if (kJustNoticeable - difference < kEpsilon) {
                return clipped;
            }
            minInGamut = false;
            min = current[1];
        } else {
            max = current[1];
        }
    }
    return clipped;
}

}  // namespace huemint::color
