#include "color/color_spaces.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace huemint::color {
namespace {

// Linear RGB to XYZ from each space's primaries (D65 but ProPhoto, which is D50).
constexpr Matrix kLinearSrgbToXyz = {{
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
}};
constexpr Matrix kXyzToLinearSrgb = {{
    {12831.0 / 3959.0, -329.0 / 214.0, -1974.0 / 3959.0},
    {-851781.0 / 878810.0, 1648619.0 / 878810.0, 36519.0 / 878810.0},
    {705.0 / 12673.0, -2585.0 / 12673.0, 705.0 / 667.0},
}};
constexpr Matrix kLinearP3ToXyz = {{
    {608311.0 / 1250200.0, 189793.0 / 714400.0, 198249.0 / 1000160.0},
    {35783.0 / 156275.0, 247089.0 / 357200.0, 198249.0 / 2500400.0},
    {0.0, 32229.0 / 714400.0, 5220557.0 / 5000800.0},
}};
constexpr Matrix kXyzToLinearP3 = {{
    {446124.0 / 178915.0, -333277.0 / 357830.0, -72051.0 / 178915.0},
    {-14852.0 / 17905.0, 63121.0 / 35810.0, 423.0 / 17905.0},
    {11844.0 / 330415.0, -50337.0 / 660830.0, 316169.0 / 330415.0},
}};
constexpr Matrix kLinearA98ToXyz = {{
    {573536.0 / 994567.0, 263643.0 / 1420810.0, 187206.0 / 994567.0},
    {591459.0 / 1989134.0, 6239551.0 / 9945670.0, 374412.0 / 4972835.0},
    {53769.0 / 1989134.0, 351524.0 / 4972835.0, 4929758.0 / 4972835.0},
}};
constexpr Matrix kLinearProPhotoToXyzD50 = {{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.0, 0.0, 0.82510460251046020},
}};
constexpr Matrix kLinearRec2020ToXyz = {{
    {63426534.0 / 99577255.0, 20160776.0 / 139408157.0, 47086771.0 / 278816314.0},
    {26158966.0 / 99577255.0, 472592308.0 / 697040785.0, 8267143.0 / 139408157.0},
    {0.0, 19567812.0 / 697040785.0, 295819943.0 / 278816314.0},
}};
// Bradford chromatic adaptation.
constexpr Matrix kD50ToD65 = {{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
constexpr Matrix kD65ToD50 = {{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Matrix kXyzToLms = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix kLmsToOklab = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix kOklabToLms = {{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};
constexpr Matrix kLmsToXyz = {{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
constexpr Vector kD50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Each transfer function is odd: a negative component mirrors a positive one.
double Mirrored(double value, auto curve) { return std::copysign(curve(std::abs(value)), value); }

double A98ToLinear(double encoded) {
    return Mirrored(encoded, [](double v) { return std::pow(v, 563.0 / 256.0); });
}

double ProPhotoToLinear(double encoded) {
    return Mirrored(encoded, [](double v) { return v <= 16.0 / 512.0 ? v / 16.0 : std::pow(v, 1.8); });
}

// The display's curve of BT.1886, a plain power of 2.4, which CSS now uses for rec2020.
double Rec2020ToLinear(double encoded) {
    return Mirrored(encoded, [](double v) { return std::pow(v, 2.4); });
}

Vector EachComponent(const Vector& v, double (*f)(double)) { return {f(v[0]), f(v[1]), f(v[2])}; }

double LinearToA98(double linear) {
    return Mirrored(linear, [](double v) { return std::pow(v, 256.0 / 563.0); });
}

double LinearToProPhoto(double linear) {
    return Mirrored(linear, [](double v) { return v < 1.0 / 512.0 ? v * 16.0 : std::pow(v, 1 / 1.8); });
}

double LinearToRec2020(double linear) {
    return Mirrored(linear, [](double v) { return std::pow(v, 1 / 2.4); });
}

// The real cube root, within two units in the last place as std::cbrt is within one, in
// about half its time: the gamut mapping takes millions. A first guess from the bits of
// the number's exponent, two of Halley's steps and one of Newton's; the numbers no colour
// has (zero, the very small and large, infinities, NaN) go to std::cbrt.
double CubeRoot(double x) {
    const double magnitude = std::fabs(x);
    if (!(magnitude >= 0x1p-1000 && magnitude <= 0x1p1000)) {
        return std::cbrt(x);
    }
    double root = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) / 3 + 0x2A9F7893782DA1CEull);
    for (int step = 0; step < 2; ++step) {
        const double cube = root * root * root;
        root *= (cube + 2 * magnitude) / (2 * cube + magnitude);
    }
    root -= (root * root * root - magnitude) / (3 * root * root);
    return std::copysign(root, x);
}

// The inverses of the matrices above, computed once from them, so that a colour goes
// there and back on the same numbers.
Matrix Inverse(const Matrix& m) {
    const auto cofactor = [&m](std::size_t row, std::size_t column) {
        const std::size_t r0 = (row + 1) % 3, r1 = (row + 2) % 3, c0 = (column + 1) % 3, c1 = (column + 2) % 3;
        return m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
    };
    const double determinant = m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1) + m[0][2] * cofactor(0, 2);
    Matrix inverse{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            inverse[row][column] = cofactor(column, row) / determinant;
        }
    }
    return inverse;
}

}  // namespace

double SrgbToLinear(double encoded) {
    return Mirrored(encoded, [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); });
}

double LinearToSrgb(double linear) {
    return Mirrored(linear,
                    [](double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; });
}

Vector LinearSrgbToXyz(const Vector& linear) { return Multiply(kLinearSrgbToXyz, linear); }

Vector XyzToLinearSrgb(const Vector& xyz) { return Multiply(kXyzToLinearSrgb, xyz); }

Vector XyzD50ToXyz(const Vector& xyzD50) { return Multiply(kD50ToD65, xyzD50); }

Vector XyzToXyzD50(const Vector& xyz) { return Multiply(kD65ToD50, xyz); }

Vector XyzToRgb(RgbSpace space, const Vector& xyz) {
    static const Matrix toA98 = Inverse(kLinearA98ToXyz);
    static const Matrix toProPhoto = Inverse(kLinearProPhotoToXyzD50);
    static const Matrix toRec2020 = Inverse(kLinearRec2020ToXyz);
    switch (space) {
    case RgbSpace::Srgb:
        return EachComponent(XyzToLinearSrgb(xyz), LinearToSrgb);
    case RgbSpace::SrgbLinear:
        return XyzToLinearSrgb(xyz);
    case RgbSpace::DisplayP3:
        return EachComponent(Multiply(kXyzToLinearP3, xyz), LinearToSrgb);
    case RgbSpace::A98Rgb:
        return EachComponent(Multiply(toA98, xyz), LinearToA98);
    case RgbSpace::ProPhotoRgb:
        return EachComponent(Multiply(toProPhoto, XyzToXyzD50(xyz)), LinearToProPhoto);
    case RgbSpace::Rec2020:
        return EachComponent(Multiply(toRec2020, xyz), LinearToRec2020);
    }
    return {};
}

Vector RgbToXyz(RgbSpace space, const Vector& rgb) {
    switch (space) {
    case RgbSpace::Srgb:
        return LinearSrgbToXyz(EachComponent(rgb, SrgbToLinear));
    case RgbSpace::SrgbLinear:
        return LinearSrgbToXyz(rgb);
    case RgbSpace::DisplayP3:
        return Multiply(kLinearP3ToXyz, EachComponent(rgb, SrgbToLinear));
    case RgbSpace::A98Rgb:
        return Multiply(kLinearA98ToXyz, EachComponent(rgb, A98ToLinear));
    case RgbSpace::ProPhotoRgb:
        return XyzD50ToXyz(Multiply(kLinearProPhotoToXyzD50, EachComponent(rgb, ProPhotoToLinear)));
    case RgbSpace::Rec2020:
        return Multiply(kLinearRec2020ToXyz, EachComponent(rgb, Rec2020ToLinear));
    }
    return {};
}

// CIE's constants for Lab, as exact fractions.
constexpr double kLabKappa = 24389.0 / 27.0;
constexpr double kLabEpsilon = 216.0 / 24389.0;

Vector LabToXyz(const Vector& lab) {
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto inverse = [](double f) { return f * f * f > kLabEpsilon ? f * f * f : (116 * f - 16) / kLabKappa; };
    const double y = lab[0] > kLabKappa * kLabEpsilon ? f1 * f1 * f1 : lab[0] / kLabKappa;
    return XyzD50ToXyz({inverse(f0) * kD50White[0], y * kD50White[1], inverse(f2) * kD50White[2]});
}

Vector XyzToLab(const Vector& xyz) {
    const Vector d50 = XyzToXyzD50(xyz);
    Vector f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double t = d50[i] / kD50White[i];
        f[i] = t > kLabEpsilon ? CubeRoot(t) : (kLabKappa * t + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Vector XyzToOklab(const Vector& xyz) {
    Vector lms = Multiply(kXyzToLms, xyz);
    for (double& response : lms) {
        response = CubeRoot(response);
    }
    return Multiply(kLmsToOklab, lms);
}

Vector OklabToXyz(const Vector& oklab) {
    Vector lms = Multiply(kOklabToLms, oklab);
    for (double& response : lms) {
        response = response * response * response;
    }
    return Multiply(kLmsToXyz, lms);
}

std::array<double, 2> HueDirection(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

Vector PolarToCartesian(const Vector& lch) {
    const auto [cosine, sine] = HueDirection(lch[2]);
    return {lch[0], lch[1] * cosine, lch[1] * sine};
}

Vector CartesianToPolar(const Vector& lab) {
    double degrees = std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi;
    if (degrees < 0) {
        degrees += 360.0;
    }
    return {lab[0], std::hypot(lab[1], lab[2]), degrees};
}

// CSS Color 4's sample code: each component from its own point on the hue circle.
Vector HslToSrgb(double hue, double saturation, double lightness) {
    const double a = saturation * std::min(lightness, 1 - lightness);
    const auto component = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {component(0), component(8), component(4)};
}

Vector HwbToSrgb(double hue, double whiteness, double blackness) {
    if (whiteness + blackness >= 1) {
        const double grey = whiteness / (whiteness + blackness);
        return {grey, grey, grey};
    }
    Vector rgb = HslToSrgb(hue, 1, 0.5);
    for (double& component : rgb) {
        component = component * (1 - whiteness - blackness) + whiteness;
    }
    return rgb;
}

namespace {

// HSL's and HWB's hue, 0..360; 0 for a grey.
double SrgbHue(const Vector& srgb) {
    const auto [smallest, largest] = std::minmax({srgb[0], srgb[1], srgb[2]});
    const double range = largest - smallest;
    if (range == 0) {
        return 0;
    }
    double hue = 0;
    if (largest == srgb[0]) {
        hue = (srgb[1] - srgb[2]) / range + (srgb[1] < srgb[2] ? 6 : 0);
    } else if (largest == srgb[1]) {
        hue = (srgb[2] - srgb[0]) / range + 2;
    } else {
        hue = (srgb[0] - srgb[1]) / range + 4;
    }
    return hue * 60;
}

}  // namespace

Vector SrgbToHsl(const Vector& srgb) {
    const auto [smallest, largest] = std::minmax({srgb[0], srgb[1], srgb[2]});
    const double lightness = (smallest + largest) / 2;
    double hue = SrgbHue(srgb);
    double saturation = 0;
    if (largest != smallest && lightness != 0 && lightness != 1) {
        saturation = (largest - lightness) / std::min(lightness, 1 - lightness);
    }
    if (saturation < 0) {  // a colour outside sRGB: the same colour from the opposite hue
        hue += 180;
        saturation = -saturation;
    }
    return {hue >= 360 ? hue - 360 : hue, saturation, lightness};
}

Vector SrgbToHwb(const Vector& srgb) {
    const auto [smallest, largest] = std::minmax({srgb[0], srgb[1], srgb[2]});
    return {SrgbHue(srgb), smallest, 1 - largest};
}

}  // namespace huemint::color
