#pragma once
// The Formats window: the built-in forms for code and the user's own, each a template.
// The user's can be added, edited, duplicated, renamed, removed (and brought back while the
// window is open) and reordered, chosen for Copy As, and one of them for the picker's
// readout; a built-in one can be duplicated to start from. The template's text and a live
// preview, of the current colour and of it translucent, show under it; an error names the
// placeholder and its column, and a form with an error is not saved. Every change is
// written at once to the saved forms' store.

#include "color/hex_color.h"
#include "color/saved_forms.h"
#include "platform/saved_forms_store.h"
#include "platform/services.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace huemint::ui {

class frmFormats : public QDialog {
    Q_OBJECT

public:
    // What its store has to tell goes to the message boxes of `services`; which forms for
    // code Copy As shows, and the form the picker's readout shows, to its settings.
    frmFormats(platform::Services& services, color::Rgb current, QString path, QWidget* parent = nullptr);

    // Opened on its own, closed and deleted by the user, with the saved forms beside the
    // history of `services`; from the swatch's menu and the Copy As of the list windows.
    static void Open(QWidget* parent, platform::Services& services, color::Rgb current);

private:
    void Fill(int row);
    // Filled again with the row of the saved form of that name selected.
    void FillAt(const std::string& name);
    // Adds the form to the saved ones, selects it and puts the focus in `focus`.
    void Append(const color::SavedForm& form, QLineEdit* focus);
    void Selected();
    void Edited();
    void chkCopyAs_Toggled(bool shown);
    void chkReadout_Toggled(bool shown);
    void cmdAdd_Click();
    void cmdDuplicate_Click();
    void cmdRemove_Click();
    void cmdUndo_Click();
    void cmdSave_Click();
    void Move(int by);

    // The saved form of the selected row; nothing for a built-in one.
    const color::SavedForm* SelectedSaved();
    // A name no form has yet, from `base`.
    QString FreeName(const QString& base);
    // What is wrong with the name and template in the fields, or nothing.
    QString Problem();
    void ShowNotices();

    color::Rgb current_;
    platform::Services& services_;
    platform::SavedFormsStore store_;
    // Removed while the window is open, with where each stood and whether the picker's
    // readout showed it, the last one last.
    struct Removed {
        std::size_t at;
        color::SavedForm form;
        bool readout;
    };
    std::vector<Removed> removed_;

    QListWidget* lstForms = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtTemplate = nullptr;
    QLabel* lblError = nullptr;
    QLabel* lblPreview = nullptr;
    QLabel* lblTranslucent = nullptr;
    QCheckBox* chkCopyAs = nullptr;
    QCheckBox* chkReadout = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDuplicate = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdUndo = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
};

}  // namespace huemint::ui
