#pragma once
// Check Contrast: how well a text colour reads on a background colour, as WCAG 2
// measures it (color/contrast_check.h). Two colours, each typed as any CSS colour, picked
// from the screen, pasted or chosen from Recent Colors; their ratio; the five levels as words and marks; a sample
// in the two colours; the nearest text colours that meet AA and AAA; Copy Result.
// Translucent colours are measured as painted: a translucent background over the colour
// "under the background", shown only then, and the text over the result; the painted
// pair is shown. Simulate draws the sample as a colour-vision deficiency sees it, and a
// table gives the ratio and the AA result under each simulation at once. Contrast Grid
// opens the grid with the pair.
// One instance, non-modal, as the help windows. The background and what lies under it
// are remembered from one use to the next.

#include "color/contrast_check.h"
#include "platform/services.h"
#include "ui/history/color_memory.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace huemint::ui {

class Workspace;

class frmContrast final : public QWidget {
public:
    // Picks from the screen through the workspace's picker, and follows its history.
    frmContrast(Workspace& workspace, color::Rgb textColor);
    ~frmContrast() override;
    frmContrast(const frmContrast&) = delete;
    frmContrast& operator=(const frmContrast&) = delete;

    // A box's text is read at Enter and when the box is left: Enter on a text that is no
    // colour gets the reader's message, and neither changes anything then.
    void txtText_Return();
    void txtBackground_Return();
    void txtUnder_Return();
    void txtText_LostFocus();
    void txtBackground_LostFocus();
    void txtUnder_LostFocus();
    void cmdPickText_Click();
    void cmdPickBackground_Click();
    void cmdPasteText_Click();
    void cmdPasteBackground_Click();
    void mnuRecentText_AboutToShow();
    void mnuRecentBackground_AboutToShow();
    void cmdSwap_Click();
    void cmdNearestAA_Click();
    void cmdNearestAAA_Click();
    void cmdCopy_Click();
    void cmdClose_Click();
    void cboSimulate_Changed();
    void cmdContrastGrid_Click();

private:
    void CreateControls();
    void CreateAddedControls();  // after the first layout's, in rows and tab order
    void CreateSimulationControls(QGridLayout* grid, int row);
    // The box's text as a colour, given to `set`; a text that is none changes nothing.
    void ReadBox(QLineEdit* box, bool sayWhyNot, void (frmContrast::*set)(color::Rgba));
    // The colour in its box and the check made again; the background and what lies under
    // it are remembered too. A translucent colour under the background lies on white.
    void SetTextColor(color::Rgba textColor);
    void SetBackgroundColor(color::Rgba backgroundColor);
    void SetUnderColor(color::Rgba underColor);
    void Check(color::Rgba text, color::Rgba background, color::Rgb under);
    void Update();  // everything shown, from the colours and the simulation chosen
    void ShowSimulations();
    void ShowSuggestion(QPushButton* button, const char* level, const std::optional<color::Suggestion>& suggestion);
    // Recent Colors can be chosen only while the history holds a colour.
    void RecentColorsChanged();

    Workspace& workspace_;
    platform::Services& services_;
    ColorMemory& memory_;
    color::ContrastCheck check_;

    QLabel* lblText = nullptr;
    QLineEdit* txtText = nullptr;
    QPushButton* cmdPickText = nullptr;
    QPushButton* cmdPasteText = nullptr;
    QPushButton* cmdRecentText = nullptr;
    QMenu* mnuRecentText = nullptr;
    QLabel* lblBackground = nullptr;
    QLineEdit* txtBackground = nullptr;
    QPushButton* cmdPickBackground = nullptr;
    QPushButton* cmdPasteBackground = nullptr;
    QPushButton* cmdRecentBackground = nullptr;
    QMenu* mnuRecentBackground = nullptr;
    QPushButton* cmdSwap = nullptr;
    QLabel* lblRatioCaption = nullptr;
    QLabel* lblRatio = nullptr;
    std::array<QLabel*, color::kContrastLevels.size()> lblLevels{};   // what each level asks
    std::array<QLabel*, color::kContrastLevels.size()> lblResults{};  // a mark and a word
    QFrame* fraSample = nullptr;
    QLabel* lblSampleNormal = nullptr;
    QLabel* lblSampleLarge = nullptr;
    QLabel* lblSampleBold = nullptr;
    QLabel* lblNearest = nullptr;
    QPushButton* cmdNearestAA = nullptr;
    QPushButton* cmdNearestAAA = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdClose = nullptr;

    QLabel* lblUnder = nullptr;
    QLineEdit* txtUnder = nullptr;
    QLabel* lblPaintedCaption = nullptr;
    QLabel* lblPainted = nullptr;  // the pair measured, "#333333 on #808080"
    QLabel* lblSimulate = nullptr;
    QComboBox* cboSimulate = nullptr;
    QLabel* lblSimulations = nullptr;
    std::array<QLabel*, color::kSimulations.size()> lblVisions{};         // each simulation's name
    std::array<QLabel*, color::kSimulations.size()> lblVisionRatios{};    // its ratio
    std::array<QLabel*, color::kSimulations.size()> lblVisionResults{};   // AA for normal text, a mark and a word
    QPushButton* cmdContrastGrid = nullptr;
};

}  // namespace huemint::ui
