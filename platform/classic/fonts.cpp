#include "platform/classic/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace huemint::platform {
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
    // The outline successor first: text is drawn by an outline rasterizer everywhere
    // (ChooseTextRenderer), which draws the bitmap original only at its own sizes.
    QFont font = FontOf({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif"),
                         QStringLiteral("Liberation Sans")},
                        points);
    font.setBold(style == FontStyle::Bold);
    font.setUnderline(style == FontStyle::Underline);
    return font;
}

QFont DefaultDialogFont() {
    // The outline fonts that stand in for the bitmap MS Sans Serif run wider; at 8 pt the
    // longest captions overrun the widths they were laid out for.
    return SansSerifFont(7.5);
}

void ChooseTextRenderer() {
#ifdef _WIN32
    // Through GDI, small outline text lost its thinnest stems ("System  nfo..." at 8 pt);
    // Qt's own FreeType rasterizer, the one Linux uses, draws every glyph whole. A
    // platform the user names still wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    }
#endif
}

}  // namespace huemint::platform
