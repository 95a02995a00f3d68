#pragma once
// Reading design tokens (DTCG 2025.10 JSON) for a palette: every colour token, in the
// colour spaces listed below, brought into sRGB; what cannot be read is counted and
// named, and the caller decides whether to take the rest.

#include "color/palette_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace huemint::ui {

// The colour spaces read: srgb, srgb-linear, display-p3, oklch, oklab, hsl, hwb, lab, lch,
// xyz-d65.
QStringList DtcgColorSpaces();

struct DtcgImport {
    // A palette for each group at the top, named as it is, its colours named by their paths
    // below it joined with "-" ("brand" > "primary" > "500" is "primary-500" in "brand");
    // tokens at the top go to a palette with an empty name, for the caller to name. In
    // the file's order.
    std::vector<color::NamedColors> palettes;
    int skipped = 0;          // colour tokens that could not be read
    QStringList skippedPaths;  // the first few, "brand.500 (no $value)"
    bool refused = false;      // larger than 1 MiB or not JSON: nothing read
    QString message;           // for the user where something was skipped or refused; else empty
};

// The tokens of `bytes`. A colour token is one whose $type, or the nearest group's, is
// "color", or whose $value is an object with a colorSpace. Its $value is an object
// with colorSpace, components (numbers or "none") and an optional alpha 0..1, a reference
// "{group.token}" to another colour token of the file, or a CSS colour as a string. A
// token is skipped where that $value is missing, its colour space is not read, its
// components are not three, or one is out of its range.
DtcgImport ReadDtcg(const QByteArray& bytes);

}  // namespace huemint::ui
