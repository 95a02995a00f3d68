#pragma once
// Conversions between the colour spaces of today's style sheets (CSS Color 4), on
// unbounded doubles: nothing is clamped here, so a colour outside sRGB keeps its
// components outside 0..1 for the gamut mapping to see. Matrices and transfer functions
// are those of CSS Color 4's conversion code; XYZ is relative to D65 unless named D50.

#include <array>

namespace huemint::color {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Here, to be inlined: the conversions' gamut searches make millions of these.
inline Vector Multiply(const Matrix& m, const Vector& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The RGB spaces color() names, with their transfer functions and primaries.
enum class RgbSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProPhotoRgb, Rec2020 };

Vector RgbToXyz(RgbSpace space, const Vector& rgb);
Vector XyzToRgb(RgbSpace space, const Vector& xyz);
Vector XyzD50ToXyz(const Vector& xyzD50);
Vector XyzToXyzD50(const Vector& xyz);

// sRGB's transfer function and its inverse, odd-extended below zero as CSS does.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);
Vector LinearSrgbToXyz(const Vector& linear);
Vector XyzToLinearSrgb(const Vector& xyz);

// CIE Lab (D50), lightness 0..100; OKLab, lightness 0..1. The polar forms take the hue
// in degrees.
Vector LabToXyz(const Vector& lab);
Vector XyzToLab(const Vector& xyz);
Vector XyzToOklab(const Vector& xyz);
Vector OklabToXyz(const Vector& oklab);
Vector PolarToCartesian(const Vector& lch);
// The cosine and sine of a hue in degrees, which PolarToCartesian scales by the chroma:
// taken once for a search along one hue.
std::array<double, 2> HueDirection(double degrees);
Vector CartesianToPolar(const Vector& lab);

// The hue in degrees, saturation and lightness 0..1, to sRGB 0..1; HWB likewise.
Vector HslToSrgb(double hue, double saturation, double lightness);
Vector HwbToSrgb(double hue, double whiteness, double blackness);
// And back, as CSS Color 4's sample code: hue, saturation and lightness (whiteness and
// blackness) with the hue 0 where there is none.
Vector SrgbToHsl(const Vector& srgb);
Vector SrgbToHwb(const Vector& srgb);

}  // namespace huemint::color
