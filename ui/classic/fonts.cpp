#include "ui/classic/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace huemint::classic {
namespace {

// The first of `families` that is installed, or all of them when none is.
QStringList FirstInstalled(const QStringList& families) {
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return {family};
        }
    }
    return families;
}

QFont FontOf(const QStringList& families, qreal points) {
    QFont font;
    // One family that is there: for each missing one, Qt has fontconfig sort every font
    // for substitutes, which took a fifteenth of the start.
    font.setFamilies(FirstInstalled(families));
    font.setPointSizeF(points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont ArialFont(qreal points) {
    return FontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, points);
}

QFont SansSerifFont(qreal points, FontStyle style) {
    // The outline successor first, which Windows draws at every size and smooths.
    QFont font = FontOf({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif"),
                         QStringLiteral("Liberation Sans")},
                        points);
    font.setBold(style == FontStyle::Bold);
    font.setUnderline(style == FontStyle::Underline);
    return font;
}

QFont DefaultDialogFont() {
    // Every Windows since 2000 has Microsoft Sans Serif, with the original's metrics.
    QFont font = SansSerifFont(8);
#ifndef _WIN32
    // Liberation Sans, the stand-in where neither is installed, runs wider. Measured at
    // 96 dpi: the main window's longest line, "Enter values: Click toRGB or toHEX to
    // convert", takes 226 pixels at 8 pt in its 225-pixel label, and 205 at 7.5 pt.
    if (font.families().constFirst() == QStringLiteral("Liberation Sans")) {
        font.setPointSizeF(7.5);
    }
#endif
    return font;
}

}  // namespace huemint::classic
