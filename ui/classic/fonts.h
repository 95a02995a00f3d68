#pragma once
// The fonts the layouts name, or the nearest the platform has.

#include <QFont>

namespace huemint::classic {

enum class FontStyle { Regular, Bold, Underline };

// Arial; Liberation Sans, its metric twin, where Arial is missing.
QFont ArialFont(qreal points);

// MS Sans Serif as its outline successor Microsoft Sans Serif; the bitmap original, then
// Liberation Sans, where that is missing.
QFont SansSerifFont(qreal points, FontStyle style = FontStyle::Regular);

// The font of labels and controls that name none: MS Sans Serif 8 pt, or its nearest
// at a size where the layouts' captions fit the widths they were laid out for.
QFont DefaultDialogFont();

}  // namespace huemint::classic
