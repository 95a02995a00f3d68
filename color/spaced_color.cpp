/*
 * Converts colours between the CSS colour spaces and brings them down to 8-bit sRGB for showing.
 * Convert does the arithmetic, by a short route between close relatives and through D65 XYZ
 * otherwise. ConvertColor adds the handling of missing components, which either become 0 or stay
 * missing for mixing. ToRgba ends in bytes and maps into the gamut what sRGB can't hold. HSL and
 * HWB percentages are held as 0..100, while the RGB spaces use 0..1.
 */
#include "color/spaced_color.h"

#include "color/gamut_map.h"

#include <algorithm>
#include <cmath>

namespace huemint::color {
namespace {

struct SpaceName {
    std::string_view name;
    CssSpace space;
};

// "xyz" and "xyz-d65" are two names of one space. Names are in lower case because FindCssSpace
// compares them exactly.
constexpr SpaceName kSpaceNames[] = {
    {"srgb", CssSpace::Srgb},           {"srgb-linear", CssSpace::SrgbLinear}, {"display-p3", CssSpace::DisplayP3},
    {"a98-rgb", CssSpace::A98Rgb},      {"prophoto-rgb", CssSpace::ProPhotoRgb}, {"rec2020", CssSpace::Rec2020},
    {"xyz", CssSpace::XyzD65},          {"xyz-d65", CssSpace::XyzD65},         {"xyz-d50", CssSpace::XyzD50},
    {"lab", CssSpace::Lab},             {"lch", CssSpace::Lch},                {"oklab", CssSpace::Oklab},
    {"oklch", CssSpace::Oklch},         {"hsl", CssSpace::Hsl},                {"hwb", CssSpace::Hwb},
};

// What a component stands for, so that a missing one stays missing in another space.
enum class Role { Red, Green, Blue, Lightness, Colorfulness, Hue, OpponentA, OpponentB, Other };

// Gives the roles in component order, so that ConvertColor can match places between spaces: hue is
// first in HSL and HWB but third in LCh and OKLCh. HWB's whiteness and blackness match nothing
// elsewhere, hence Other.
std::array<Role, 3> Roles(CssSpace space) {
    switch (space) {
    case CssSpace::Lab:
    case CssSpace::Oklab:
        return {Role::Lightness, Role::OpponentA, Role::OpponentB};
    case CssSpace::Lch:
    case CssSpace::Oklch:
        return {Role::Lightness, Role::Colorfulness, Role::Hue};
    case CssSpace::Hsl:
        return {Role::Hue, Role::Colorfulness, Role::Lightness};
    case CssSpace::Hwb:
        return {Role::Hue, Role::Other, Role::Other};
    default:
        return {Role::Red, Role::Green, Role::Blue};  // the RGB spaces, and X, Y and Z
    }
}

// Rests on the order of the enum: the RGB spaces must come first, with Rec2020 the last of them.
bool IsRgb(CssSpace space) { return space <= CssSpace::Rec2020; }
bool IsSrgbBased(CssSpace space) { return space == CssSpace::Srgb || space == CssSpace::Hsl || space == CssSpace::Hwb; }
// Only for spaces that pass IsRgb; both enums must give those spaces the same numbers.
RgbSpace ToRgbSpace(CssSpace space) { return static_cast<RgbSpace>(static_cast<int>(space)); }

Vector Scaled(const Vector& v, double first, double second, double third) {
    return {v[0] * first, v[1] * second, v[2] * third};
}

// sRGB 0..1 from sRGB, HSL or HWB.
Vector ToSrgb(CssSpace space, const Vector& c) {
    // The helpers work with fractions, so percentages are divided first: a saturation of 50 goes
    // in as 0.5. FromSrgbTo multiplies them back and leaves the hue alone.
    switch (space) {
    case CssSpace::Hsl:
        return HslToSrgb(c[0], c[1] / 100, c[2] / 100);
    case CssSpace::Hwb:
        return HwbToSrgb(c[0], c[1] / 100, c[2] / 100);
    default:
        return c;
    }
}

Vector FromSrgbTo(CssSpace space, const Vector& srgb) {
    switch (space) {
    case CssSpace::Hsl:
        return Scaled(SrgbToHsl(srgb), 1, 100, 100);
    case CssSpace::Hwb:
        return Scaled(SrgbToHwb(srgb), 1, 100, 100);
    default:
        return srgb;
    }
}

// XYZ here is relative to D65, so the D50 form is adapted on the way. Polar spaces are first
// unrolled into their Cartesian partners. FromXyz mirrors this, and a space added to one needs its
// case in the other.
Vector ToXyz(CssSpace space, const Vector& c) {
    if (IsRgb(space)) {
        return RgbToXyz(ToRgbSpace(space), c);
    }
    switch (space) {
    case CssSpace::XyzD65:
        return c;
    case CssSpace::XyzD50:
        return XyzD50ToXyz(c);
    case CssSpace::Lab:
        return LabToXyz(c);
    case CssSpace::Lch:
        return LabToXyz(PolarToCartesian(c));
    case CssSpace::Oklab:
        return OklabToXyz(c);
    case CssSpace::Oklch:
        return OklabToXyz(PolarToCartesian(c));
    default:
        // Only HSL and HWB get here; sRGB itself has left through IsRgb.
        return RgbToXyz(RgbSpace::Srgb, ToSrgb(space, c));
    }
}

Vector FromXyz(CssSpace space, const Vector& xyz) {
    if (IsRgb(space)) {
        return XyzToRgb(ToRgbSpace(space), xyz);
    }
    switch (space) {
    case CssSpace::XyzD65:
        return xyz;
    case CssSpace::XyzD50:
        return XyzToXyzD50(xyz);
    case CssSpace::Lab:
        return XyzToLab(xyz);
    case CssSpace::Lch:
        return CartesianToPolar(XyzToLab(xyz));
    case CssSpace::Oklab:
        return XyzToOklab(xyz);
    case CssSpace::Oklch:
        return CartesianToPolar(XyzToOklab(xyz));
    default:
        return FromSrgbTo(space, XyzToRgb(RgbSpace::Srgb, xyz));
    }
}

Vector Convert(CssSpace from, const Vector& c, CssSpace to) {
    if (from == to) {
        return c;
    }
    // Staying within sRGB spares these conversions the rounding of a trip through XYZ and back.
    if (IsSrgbBased(from) && IsSrgbBased(to)) {
        return FromSrgbTo(to, ToSrgb(from, c));
    }
    const bool labs = (from == CssSpace::Lab && to == CssSpace::Lch) || (from == CssSpace::Lch && to == CssSpace::Lab);
    const bool oklabs =
        (from == CssSpace::Oklab && to == CssSpace::Oklch) || (from == CssSpace::Oklch && to == CssSpace::Oklab);
    if (labs || oklabs) {
        // Lab and LCh, like OKLab and OKLCh, differ only in how they write the same point. One of
        // each pair is polar, so the source alone tells the direction.
        return IsPolar(from) ? PolarToCartesian(c) : CartesianToPolar(c);
    }
    return FromXyz(to, ToXyz(from, c));
}

// Whether a colour converted into a polar space has a hue. Chromium's rule: a grey's
// (saturation 0, or whiteness and blackness making 100%) has none, nor has a chroma up to
// 0.02, in LCh as in OKLCh. The margin of HSL's is for the rounding of conversions.
bool HueCounts(CssSpace space, const Vector& c) {
    constexpr double kNoSaturation = 1e-6;
    constexpr double kNoChroma = 0.02;
    switch (space) {
    case CssSpace::Hsl:
        return std::abs(c[1]) > kNoSaturation;
    case CssSpace::Hwb:
        // Whiteness 40 with blackness 60 makes 100 and is a grey without a hue; 40 with 59 still
        // has one.
        return c[1] + c[2] < 100 - kNoSaturation;
    case CssSpace::Lch:
    case CssSpace::Oklch:
        return c[1] > kNoChroma;
    default:
        return true;
    }
}

// There is no margin, so a component only just past 1 from rounding goes the way of the gamut
// mapping.
bool Inside(const Vector& srgb) {
    return std::all_of(srgb.begin(), srgb.end(), [](double c) { return c >= 0 && c <= 1; });
}

// A colour that fits goes straight to bytes and isn't touched by the mapping. Others are taken to
// OKLab, which MapToRgb works in.
Rgb ShownSrgb(const Vector& srgb) {
    if (Inside(srgb)) {
        return {EncodedToByte(srgb[0]), EncodedToByte(srgb[1]), EncodedToByte(srgb[2])};
    }
    return MapToRgb(XyzToOklab(RgbToXyz(RgbSpace::Srgb, srgb)));
}

// Like ShownSrgb, but the mapping starts from the XYZ given and not from its sRGB conversion,
// which saves a trip back.
Rgb ShownXyz(const Vector& xyz) {
    const Vector srgb = XyzToRgb(RgbSpace::Srgb, xyz);
    if (Inside(srgb)) {
        return {EncodedToByte(srgb[0]), EncodedToByte(srgb[1]), EncodedToByte(srgb[2])};
    }
    return MapToRgb(XyzToOklab(xyz));
}

}  // namespace

std::optional<CssSpace> FindCssSpace(std::string_view lowerCaseName) {
    const auto* found = std::find_if(std::begin(kSpaceNames), std::end(kSpaceNames),
                                     [lowerCaseName](const SpaceName& s) { return s.name == lowerCaseName; });
    return found == std::end(kSpaceNames) ? std::nullopt : std::optional<CssSpace>(found->space);
}

bool IsPolar(CssSpace space) {
    return space == CssSpace::Lch || space == CssSpace::Oklch || space == CssSpace::Hsl || space == CssSpace::Hwb;
}

// Means something only where IsPolar holds; the other spaces get 2 as well.
std::size_t HueIndex(CssSpace space) { return space == CssSpace::Hsl || space == CssSpace::Hwb ? 0 : 2; }

// With `forMixing`, missing components stay marked, since CSS interpolation fills them from the
// other colour. Without it the result has no missing parts: each becomes 0, alpha included.
SpacedColor ConvertColor(const SpacedColor& color, CssSpace to, bool forMixing) {
    SpacedColor converted = color;
    converted.space = to;
    if (color.space == to) {
        // When mixing in the colour's own space there is nothing to do, and the components and
        // their marks stay as they are.
        if (!forMixing) {
            for (std::size_t i = 0; i < 3; ++i) {
                converted.components[i] = color.missing[i] ? 0 : color.components[i];
            }
            converted.missing = {};
        }
    } else {
        Vector known = color.components;
        for (std::size_t i = 0; i < 3; ++i) {
            // The arithmetic needs a number even where the component is marked missing again
            // afterwards.
            known[i] = color.missing[i] ? 0 : known[i];
        }
        converted.components = Convert(color.space, known, to);
        converted.missing = {};
        if (forMixing) {
            const std::array<Role, 3> before = Roles(color.space);
            const std::array<Role, 3> after = Roles(to);
            for (std::size_t i = 0; i < 3; ++i) {
                for (std::size_t j = 0; j < 3; ++j) {
                    // Carries a mark over by role: a hue missing from OKLCh, at 2, marks HSL's
                    // hue, at 0. The "or" keeps a mark set in an earlier round.
                    converted.missing[j] = converted.missing[j] ||
                                           (color.missing[i] && before[i] == after[j] && before[i] != Role::Other);
                }
            }
        }
    }
    // The hue's partner: HSL's saturation, LCh's chroma (HWB's whiteness stands in).
    constexpr std::size_t partner = 1;
    // A converted grey still has some number as its hue, and mixing would swing towards it; marked
    // missing, it takes the other colour's hue instead. This applies only after a real conversion,
    // so a hue given in the target space itself is kept. Where the partner is missing, its value
    // is a mere placeholder and says nothing about greyness.
    if (forMixing && color.space != to && IsPolar(to) && !converted.missing[partner] &&
        !HueCounts(to, converted.components)) {
        converted.missing[HueIndex(to)] = true;
    }
    if (!forMixing && converted.alphaMissing) {
        converted.alpha = 0;
        converted.alphaMissing = false;
    }
    return converted;
}

Rgba ToRgba(const SpacedColor& color) {
    Vector c = color.components;
    for (std::size_t i = 0; i < 3; ++i) {
        c[i] = color.missing[i] ? 0 : c[i];
    }
    const double alpha = color.alphaMissing ? 0 : std::clamp(color.alpha, 0.0, 1.0);
    // Rounds to the nearest byte, halves up: 0.5 gives 127.5 and so 128. The clamp before it keeps
    // the cast within 0..255.
    const auto alphaByte = static_cast<std::uint8_t>(std::floor(alpha * 255.0 + 0.5));
    Rgb rgb;
    // Each group takes the shortest way to bytes: the sRGB family is tested for fit as it is, and
    // the OK spaces are already in, or one step from, what MapToRgb takes. The rest go through
    // XYZ.
    switch (color.space) {
    case CssSpace::Srgb:
    case CssSpace::Hsl:
    case CssSpace::Hwb:
        rgb = ShownSrgb(ToSrgb(color.space, c));
        break;
    case CssSpace::Oklab:
        rgb = MapToRgb(c);
        break;
    case CssSpace::Oklch:
        rgb = MapToRgb(PolarToCartesian(c));
        break;
    default:
        rgb = ShownXyz(ToXyz(color.space, c));
        break;
    }
    return {rgb, alphaByte};
}

}  // namespace huemint::color
