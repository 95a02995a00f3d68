#pragma once
// The face a style draws for a push button, which a caption must stand out from.

#include <QColor>
#include <QList>

class QPushButton;

namespace huemint::classic {

// The colours of the button's face where its caption goes, in each state the user sees:
// at rest, under the pointer, focused, pressed, and as the default button. A style may
// draw the face from the button's palette (Fusion shades it), or as the system's theme
// draws it, whatever the palette says.
QList<QColor> FaceShades(const QPushButton* button);

}  // namespace huemint::classic
