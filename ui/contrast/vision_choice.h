#pragma once
// The Simulate choice of Check Contrast and the Contrast Grid: None, then the four
// simulated visions in the order color/vision.h shows them.

#include "color/vision.h"

#include <QString>
#include <QStringList>

namespace huemint::ui {

// "None", "Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia".
QString VisionCaption(color::Vision vision);
QStringList VisionChoices();
// The vision of the choice at `index`; None, and anything out of range, is the typical.
color::Vision ChosenVision(int index);

}  // namespace huemint::ui
