#pragma once
// Conversions between the colour spaces of today's style sheets (CSS Color 4), on
// unbounded doubles: nothing is clamped here, so a colour outside sRGB keeps its
// components outside 0..1 for the gamut mapping to see. Matrices and transfer functions
// are those of CSS Color 4's conversion code; XYZ is relative to D65 unless named D50.

#include <array>

namespace huemint::color {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

Vector Multiply(const Matrix& m, const Vector& v);

// The RGB spaces color() names, with their transfer functions and primaries.
enum class RgbSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProPhotoRgb, Rec2020 };

Vector RgbToXyz(RgbSpace space, const Vector& rgb);
Vector XyzD50ToXyz(const Vector& xyzD50);
Vector XyzToXyzD50(const Vector& xyz);
// Gamma-encoded display-p3, the colour() space that Copy As writes besides sRGB's.
Vector XyzToDisplayP3(const Vector& xyz);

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
Vector CartesianToPolar(const Vector& lab);

// The hue in degrees, saturation and lightness 0..1, to sRGB 0..1; HWB likewise.
Vector HslToSrgb(double hue, double saturation, double lightness);
Vector HwbToSrgb(double hue, double whiteness, double blackness);

}  // namespace huemint::color
