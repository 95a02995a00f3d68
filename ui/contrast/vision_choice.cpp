/*
 * Turns visions into the captions of a combo box, and a chosen row back into a vision. Row 0 is
 * None, so row i stands for kSimulations[i - 1]; VisionChoices and ChosenVision must keep that
 * same offset.
 */
#include "ui/contrast/vision_choice.h"

#include "ui/text.h"

#include <string>

namespace huemint::ui {

QString VisionCaption(color::Vision vision) {
    if (vision == color::Vision::Typical) {
        return QStringLiteral("None");
    }
    QString name = ToQString(std::string(color::VisionName(vision)));
    name[0] = name[0].toUpper();
    return name;
}

QStringList VisionChoices() {
    QStringList choices{VisionCaption(color::Vision::Typical)};
    for (const color::Vision vision : color::kSimulations) {
        choices << VisionCaption(vision);
    }
    return choices;
}

color::Vision ChosenVision(int index) {
    // Row 1 gives kSimulations[0]; -1, a combo box with nothing chosen, gives Typical.
    return index >= 1 && index <= static_cast<int>(color::kSimulations.size())
               ? color::kSimulations[static_cast<std::size_t>(index - 1)]
               : color::Vision::Typical;
}

}  // namespace huemint::ui
