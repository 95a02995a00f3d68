// Check Contrast's Simulate choice, the sample as the simulation chosen sees it, and the
// table of the ratio and the AA result under each simulation.

#include "ui/classic/graphics.h"
#include "ui/color_reading.h"
#include "ui/contrast/contrast_controls.h"
#include "ui/contrast/frm_contrast.h"
#include "ui/contrast/vision_choice.h"
#include "ui/text.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace huemint::ui {

using namespace contrast_controls;

// Takes the rows from `row` down: the choice, the heading at row + 1, then one row per simulation
// from row + 2. With row 6 and four simulations the heading is at 7 and the table at 8 to 11, so
// whatever the caller places next in the grid must start below that.
void frmContrast::CreateSimulationControls(QGridLayout* grid, int row) {
    lblSimulate = MakeLabel(this, "lblSimulate", "Si&mulate:");
    cboSimulate = new QComboBox(this);
    cboSimulate->setObjectName("cboSimulate");
    cboSimulate->addItems(VisionChoices());
    cboSimulate->setAccessibleName(QStringLiteral("Simulate"));
    cboSimulate->setAccessibleDescription(QStringLiteral("Draws the sample as a color-vision deficiency sees it"));
    lblSimulate->setBuddy(cboSimulate);
    grid->addWidget(lblSimulate, row, 0);
    grid->addWidget(cboSimulate, row, 1);
    lblSimulations = MakeLabel(this, "lblSimulations", "Normal text AA under each simulation:");
    grid->addWidget(lblSimulations, row + 1, 0, 1, 5);
    // The three label arrays are filled by position in kSimulations, and ShowSimulations later
    // writes to the same positions. The ratio and result labels stay empty until it runs.
    for (std::size_t i = 0; i < color::kSimulations.size(); ++i) {
        const QString name = VisionCaption(color::kSimulations[i]);
        lblVisions[i] = MakeLabel(this, "lblVision" + name, name + ":");
        lblVisionRatios[i] = MakeLabel(this, "lblVisionRatio" + name, QString());
        lblVisionResults[i] = MakeLabel(this, "lblVisionResult" + name, QString());
        const int at = row + 2 + static_cast<int>(i);
        grid->addWidget(lblVisions[i], at, 0);
        grid->addWidget(lblVisionRatios[i], at, 1);
        grid->addWidget(lblVisionResults[i], at, 2, 1, 3);
    }
}

// The simulated colours and ratios are held in check_ already, so a new choice only needs the
// labels and the sample drawn again.
void frmContrast::cboSimulate_Changed() { ShowSimulations(); }

// Reads check_ and the combo box and computes no contrast itself, so check_ must be up to date
// before the call.
void frmContrast::ShowSimulations() {
    for (std::size_t i = 0; i < color::kSimulations.size(); ++i) {
        // The caption at the left of the row came from kSimulations[i], so check_.simulated has to
        // keep that order, or a ratio would stand beside the wrong name.
        const color::SimulatedContrast& seen = check_.simulated[i];
        const QString name = VisionCaption(seen.vision);
        const QString ratio = ToQString(color::FormatRatio(seen.ratio));
        lblVisionRatios[i]->setText(ratio);
        // The accessible name repeats the caption, as a screen reader that lands on this label
        // would otherwise read a bare number.
        lblVisionRatios[i]->setAccessibleName(QStringLiteral("%1: contrast ratio %2").arg(name, ratio));
        lblVisionResults[i]->setText(ResultText(seen.passesAA));
        lblVisionResults[i]->setAccessibleName(QStringLiteral("%1: normal text AA (4.5:1)").arg(name) +
                                               SpokenResult(seen.passesAA));
    }
    const color::Vision vision = ChosenVision(cboSimulate->currentIndex());
    // Starts from the colours as they are and replaces them only when a simulated entry matches
    // the choice. With None chosen nothing matches, and the sample keeps its own colours.
    color::Rgb text = check_.text;
    color::Rgb background = check_.background;
    for (const color::SimulatedContrast& seen : check_.simulated) {
        if (seen.vision == vision) {
            text = seen.text;
            background = seen.background;
        }
    }
    classic::SetColors(fraSample, ToQColor(text), ToQColor(background));
    // The hex values spoken are those drawn, so under a simulation they are the simulated colours
    // and not the ones the user entered.
    fraSample->setAccessibleName(
        vision == color::Vision::Typical
            ? QStringLiteral("Sample: %1 on %2").arg(HexText(text), HexText(background))
            : QStringLiteral("Sample as %1 sees it: %2 on %3")
                  .arg(ToQString(std::string(color::VisionName(vision))), HexText(text), HexText(background)));
}

}  // namespace huemint::ui
