#pragma once
// Contrast Grid: every colour of a palette as text on every other as background
// (color/contrast_grid.h). The colours are typed or pasted as any text of CSS colours;
// each cell shows its ratio and its mark in words, drawn in its two colours; a filter
// shows only the pairs that pass AA or AA large, a simulation shows the grid as a
// colour-vision deficiency sees it; the grid is copied as Markdown, CSV or an HTML page.

#include "color/contrast_grid.h"
#include "platform/services.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace huemint::ui {

class frmContrastGrid final : public QWidget {
public:
    frmContrastGrid(platform::Services& services, const std::vector<color::Rgba>& colors);

    // The box's text is read at Enter: a text that holds no colour, or more than the grid
    // takes, is said in the summary and changes nothing.
    void txtColors_Return();
    void cboFilter_Changed();
    void cboSimulate_Changed();
    void cmdCopyMarkdown_Click();
    void cmdCopyCsv_Click();
    void cmdCopyHtml_Click();
    void cmdClose_Click();

private:
    void CreateControls();
    void Update();  // the grid and the summary, from the colours and the choices
    void Copy(const std::string& text);

    platform::Services& services_;
    color::ContrastGrid grid_;

    QLineEdit* txtColors = nullptr;
    QComboBox* cboFilter = nullptr;
    QComboBox* cboSimulate = nullptr;
    QLabel* lblSummary = nullptr;
    QTableView* grdContrast = nullptr;
    QStandardItemModel* cells_ = nullptr;  // what grdContrast shows
    QPushButton* cmdCopyMarkdown = nullptr;
    QPushButton* cmdCopyCsv = nullptr;
    QPushButton* cmdCopyHtml = nullptr;
    QPushButton* cmdClose = nullptr;
};

// A new Contrast Grid of `colors`, the first kGridColorLimit of them, shown at once and
// deleted when closed; there may be several.
frmContrastGrid* OpenContrastGrid(platform::Services& services, std::vector<color::Rgba> colors);

}  // namespace huemint::ui
