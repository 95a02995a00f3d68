/*
 * Lists the built-in forms and then the saved ones, and edits the selected one in the fields
 * below. Choosing a row runs Selected, which loads the fields, sets the buttons and ends in
 * Edited; Edited checks the name and template, renews the previews and decides whether Save is
 * enabled. Each change to the saved forms goes through store_.Change, then ShowNotices, then a
 * refill of the list, as rows and pointers taken before it may no longer fit. The readout's form
 * and the Copy As choice of built-in forms live in the settings and do not wait for Save.
 */
#include "ui/formats/frm_formats.h"

#include "ui/formats/copy_as_forms.h"
#include "ui/formats/readout_form.h"
#include "ui/store_notices.h"

#include "color/code_forms.h"
#include "color/color_template.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace huemint::ui {
namespace {

// The offset between a row of lstForms and an index into the saved forms; the code that turns one
// into the other goes through it.
std::size_t BuiltInCount() { return color::CodeForms().size(); }

QString FromUtf8(std::string_view text) {
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A button with a mnemonic in its label, a shortcut of its own, and its accessible name.
QPushButton* Button(QWidget* parent, const QString& label, const QString& name, const QKeySequence& key = {}) {
    auto* button = new QPushButton(label, parent);
    // remove() changes the string it is called on, so it works on a copy: "Move Up" gives the
    // object name cmdMoveUp, and the accessible name keeps its space.
    button->setObjectName(QStringLiteral("cmd") + QString(name).remove(QLatin1Char(' ')));
    button->setAccessibleName(name);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter in a text field
    // would then click one of them.
    button->setAutoDefault(false);
    if (!key.isEmpty()) {
        auto* shortcut = new QShortcut(key, parent);
        // Goes through click(), which does nothing on a disabled button, so the key obeys the same
        // enabling as the mouse and needs no check of its own.
        QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(name, key.toString(QKeySequence::NativeText)));
    }
    return button;
}

}  // namespace

// Builds the controls, the layout and the connections before the first Fill, which writes to
// nearly all the controls. `services` is kept by reference and must outlive the window; `current`
// is a copy, so the previews stay with the colour the window was opened with.
frmFormats::frmFormats(platform::Services& services, color::Rgb current, QString path, QWidget* parent)
    : QDialog(parent), current_(current), services_(services), store_(std::move(path)) {
    setWindowTitle(QStringLiteral("Formats"));
    setObjectName(QStringLiteral("frmFormats"));

    lstForms = new QListWidget(this);
    lstForms->setObjectName(QStringLiteral("lstForms"));
    lstForms->setAccessibleName(QStringLiteral("Forms"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(QStringLiteral("Name"));
    txtTemplate = new QLineEdit(this);
    txtTemplate->setObjectName(QStringLiteral("txtTemplate"));
    txtTemplate->setAccessibleName(QStringLiteral("Template"));
    txtTemplate->setMaxLength(static_cast<int>(color::kTemplateLimit) + 1);  // one more, to say it is too long
    lblError = new QLabel(this);
    lblError->setObjectName(QStringLiteral("lblError"));
    lblError->setAccessibleName(QStringLiteral("Error"));
    lblError->setWordWrap(true);
    lblPreview = new QLabel(this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->setAccessibleName(QStringLiteral("Preview"));
    // Selectable by mouse and keyboard, so that the previewed text can be copied straight from the
    // label.
    lblPreview->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblTranslucent = new QLabel(this);
    lblTranslucent->setObjectName(QStringLiteral("lblTranslucent"));
    lblTranslucent->setAccessibleName(QStringLiteral("Preview, translucent"));
    lblTranslucent->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    chkCopyAs = new QCheckBox(QStringLiteral("Show in &Copy As"), this);
    chkCopyAs->setObjectName(QStringLiteral("chkCopyAs"));
    chkCopyAs->setAccessibleName(QStringLiteral("Show in Copy As"));
    chkReadout = new QCheckBox(QStringLiteral("Show in the picker's rea&dout"), this);
    chkReadout->setObjectName(QStringLiteral("chkReadout"));
    chkReadout->setAccessibleName(QStringLiteral("Show in the picker's readout"));

    cmdAdd = Button(this, QStringLiteral("&Add"), QStringLiteral("Add"), QKeySequence(Qt::Key_Insert));
    cmdDuplicate = Button(this, QStringLiteral("D&uplicate"), QStringLiteral("Duplicate"),
                          QKeySequence(Qt::CTRL | Qt::Key_D));
    cmdRename = Button(this, QStringLiteral("Re&name"), QStringLiteral("Rename"), QKeySequence(Qt::Key_F2));
    cmdRemove = Button(this, QStringLiteral("&Remove"), QStringLiteral("Remove"), QKeySequence(Qt::Key_Delete));
    cmdUndo = Button(this, QStringLiteral("Und&o Remove"), QStringLiteral("Undo Remove"),
                     QKeySequence(Qt::CTRL | Qt::Key_Z));
    cmdUp = Button(this, QStringLiteral("Move U&p"), QStringLiteral("Move Up"), QKeySequence(Qt::ALT | Qt::Key_Up));
    cmdDown = Button(this, QStringLiteral("Move Do&wn"), QStringLiteral("Move Down"),
                     QKeySequence(Qt::ALT | Qt::Key_Down));
    cmdSave = Button(this, QStringLiteral("&Save"), QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    auto* cmdClose = Button(this, QStringLiteral("Close"), QStringLiteral("Close"));

    auto* fields = new QFormLayout;
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    nameLabel->setBuddy(txtName);
    auto* templateLabel = new QLabel(QStringLiteral("&Template:"), this);
    templateLabel->setBuddy(txtTemplate);
    fields->addRow(nameLabel, txtName);
    fields->addRow(templateLabel, txtTemplate);
    fields->addRow(QString(), lblError);
    fields->addRow(QStringLiteral("Preview:"), lblPreview);
    fields->addRow(QStringLiteral("Translucent:"), lblTranslucent);
    fields->addRow(QString(), chkCopyAs);
    fields->addRow(QString(), chkReadout);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmdAdd, cmdDuplicate, cmdRename, cmdRemove, cmdUndo, cmdUp, cmdDown}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdClose);

    auto* layout = new QGridLayout(this);
    auto* formsLabel = new QLabel(QStringLiteral("&Forms:"), this);
    formsLabel->setBuddy(lstForms);
    layout->addWidget(formsLabel, 0, 0);
    layout->addWidget(lstForms, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addLayout(fields, 2, 0, 1, 2);
    layout->addLayout(bottom, 3, 0, 1, 2);
    QWidget* const order[] = {lstForms, cmdAdd,      cmdDuplicate, cmdRename,  cmdRemove, cmdUndo, cmdUp,
                              cmdDown,  txtName,     txtTemplate,  chkCopyAs,  chkReadout, cmdSave, cmdClose};
    // Links each control to the one before it. Without this, Tab would follow the order of
    // creation and go from the list to the name field before the buttons.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    connect(lstForms, &QListWidget::currentRowChanged, this, &frmFormats::Selected);
    // textEdited is sent for the user's typing but not for setText, so loading a form in Selected
    // does not run Edited halfway, with the name of one form and the template of another.
    connect(txtName, &QLineEdit::textEdited, this, &frmFormats::Edited);
    connect(txtTemplate, &QLineEdit::textEdited, this, &frmFormats::Edited);
    connect(chkCopyAs, &QCheckBox::toggled, this, &frmFormats::chkCopyAs_Toggled);
    connect(chkReadout, &QCheckBox::toggled, this, &frmFormats::chkReadout_Toggled);
    connect(cmdAdd, &QPushButton::clicked, this, &frmFormats::cmdAdd_Click);
    connect(cmdDuplicate, &QPushButton::clicked, this, &frmFormats::cmdDuplicate_Click);
    // Rename changes nothing by itself: it selects the name for typing, and Save stores the
    // result.
    connect(cmdRename, &QPushButton::clicked, this, [this] {
        txtName->setFocus();
        txtName->selectAll();
    });
    connect(cmdRemove, &QPushButton::clicked, this, &frmFormats::cmdRemove_Click);
    connect(cmdUndo, &QPushButton::clicked, this, &frmFormats::cmdUndo_Click);
    connect(cmdUp, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { Move(1); });
    connect(cmdSave, &QPushButton::clicked, this, &frmFormats::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    // Starts on the first saved form if there is one, else on the first built-in. With 5 built-in
    // forms the first saved one is row 5.
    Fill(store_.Forms().empty() ? 0 : static_cast<int>(BuiltInCount()));
    ShowNotices();
}

void frmFormats::Open(QWidget* parent, platform::Services& services, color::Rgb current) {
    // Shown with show(), so the call returns at once; the window then owns itself, and the
    // attribute deletes it when it closes.
    auto* window = new frmFormats(services, current, SavedFormsPath(services), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// A form for code is shown in Copy As at once, as it has nothing else to save; one of the
// user's with its other edits, by Save.
void frmFormats::chkCopyAs_Toggled(bool shown) {
    const int row = lstForms->currentRow();
    // A saved form falls through to Edited, which compares the box with the stored flag and
    // enables Save if they differ.
    if (SelectedSaved() == nullptr && row >= 0 && row < static_cast<int>(BuiltInCount())) {
        ShowCodeFormInCopyAs(services_.settings, FromUtf8(color::CodeForms()[static_cast<std::size_t>(row)].name), shown);
        return;
    }
    Edited();
}

// At once, as the choice is kept in the settings, not in the saved form: the next pick shows it.
void frmFormats::chkReadout_Toggled(bool shown) {
    if (const color::SavedForm* saved = SelectedSaved()) {
        // The settings hold one name, so checking a form takes the place of the one chosen before,
        // and an empty name means none. The stored name is used, not the text in the name field,
        // which may hold an unsaved edit.
        ChooseReadoutForm(services_.settings, shown ? QString::fromStdString(saved->name) : QString());
    }
}

// Rebuilds the whole list from the two sources and selects `row`, brought into range. It also
// reloads the fields, so text typed but not saved is replaced by what is stored.
void frmFormats::Fill(int row) {
    // clear() and setCurrentRow would each send currentRowChanged, the first with the list half
    // built. They are silenced, and Selected is called once by hand at the end.
    const QSignalBlocker blocker(lstForms);
    lstForms->clear();
    for (const color::CodeForm& form : color::CodeForms()) {
        lstForms->addItem(QStringLiteral("%1 (built in)").arg(FromUtf8(form.label)));
    }
    for (const color::SavedForm& form : store_.Forms()) {
        lstForms->addItem(QString::fromStdString(form.name));
    }
    // Lets a caller pass a row that has just gone. With 5 built-in and 3 saved forms, removing the
    // last at row 7 leaves rows 0 to 6, and 7 becomes 6.
    lstForms->setCurrentRow(std::clamp(row, 0, lstForms->count() - 1));
    Selected();
}

// Maps the row to an index past the built-in forms: with 5 of them, row 7 is saved form 2 and row
// 3 gives null, as does -1, when no row is selected. The pointer goes into the store's own list,
// so copy what is needed from it before calling store_.Change.
const color::SavedForm* frmFormats::SelectedSaved() {
    const int row = lstForms->currentRow();
    const auto& forms = store_.Forms();
    if (row < static_cast<int>(BuiltInCount()) || static_cast<std::size_t>(row) - BuiltInCount() >= forms.size()) {
        return nullptr;
    }
    return &forms[static_cast<std::size_t>(row) - BuiltInCount()];
}

// Loads the selected row into the fields and sets what can be done with it. Fill calls it too, so
// the buttons are also right after each change to the list.
void frmFormats::Selected() {
    const color::SavedForm* saved = SelectedSaved();
    const int row = lstForms->currentRow();
    if (saved != nullptr) {
        txtName->setText(QString::fromStdString(saved->name));
        txtTemplate->setText(QString::fromStdString(saved->text));
        // setChecked sends toggled when the state changes, and chkCopyAs_Toggled would take that
        // for a click by the user. For a built-in form the same slot writes to the settings.
        const QSignalBlocker blocker(chkCopyAs);
        chkCopyAs->setChecked(saved->copyAs);
    } else if (row >= 0) {
        const color::CodeForm& form = color::CodeForms()[static_cast<std::size_t>(row)];
        txtName->setText(FromUtf8(form.name));
        txtTemplate->setText(FromUtf8(form.text));
        const QSignalBlocker blocker(chkCopyAs);
        chkCopyAs->setChecked(CodeFormInCopyAs(services_.settings, FromUtf8(form.name)));
    }
    // A built-in form is read, never changed: Duplicate makes one of the user's from it.
    for (QWidget* field : {static_cast<QWidget*>(txtName), static_cast<QWidget*>(txtTemplate)}) {
        static_cast<QLineEdit*>(field)->setReadOnly(saved == nullptr);
    }
    chkCopyAs->setEnabled(row >= 0);
    {
        // Without this, going from the form chosen for the readout to another saved one would
        // uncheck the box, and chkReadout_Toggled would clear the choice.
        const QSignalBlocker blocker(chkReadout);
        chkReadout->setChecked(saved != nullptr &&
                               ReadoutFormName(services_.settings) == QString::fromStdString(saved->name));
    }
    chkReadout->setEnabled(saved != nullptr);
    cmdRename->setEnabled(saved != nullptr);
    cmdRemove->setEnabled(saved != nullptr);
    // A saved form moves among the saved ones only. With 5 built-in and 3 saved forms, row 5
    // cannot go up, as 5 > 5 is false, and row 7 cannot go down, as 7 + 1 < 8 is false.
    cmdUp->setEnabled(saved != nullptr && row > static_cast<int>(BuiltInCount()));
    cmdDown->setEnabled(saved != nullptr && row + 1 < lstForms->count());
    cmdUndo->setEnabled(!removed_.empty());
    // Needed here because setText and the blocked check boxes did not run it; it renews the error,
    // the previews and Save for the form just loaded.
    Edited();
}

// Gives the first problem found: a missing name, a name already taken, then an error in the
// template. For a built-in form the name is not checked, since it cannot be edited and would be
// found as its own duplicate.
QString frmFormats::Problem() {
    const color::SavedForm* saved = SelectedSaved();
    const std::string name = txtName->text().toStdString();
    if (saved != nullptr && name.empty()) {
        return QStringLiteral("A form needs a name.");
    }
    // An unchanged name is let through first, as the search would find the form itself. A new one
    // must be free among the saved forms, the forms for code and the colour forms, the same three
    // that FreeName looks through.
    if (saved != nullptr && name != saved->name &&
        (color::FindSavedForm(store_.Forms(), name) != nullptr || color::FindCodeForm(name) != nullptr ||
         color::FindColorForm(name) != nullptr)) {
        return QStringLiteral("A form named \"%1\" exists already.").arg(txtName->text());
    }
    const std::string text = txtTemplate->text().toStdString();
    const auto read = color::ColorTemplate::Read(text);
    if (const auto* error = std::get_if<color::TemplateError>(&read)) {
        return QString::fromStdString(error->message);
    }
    return {};
}

// Runs after each edit and each load, and reads the fields, not the store.
void frmFormats::Edited() {
    const QString problem = Problem();
    lblError->setText(problem);
    // Read apart from Problem(), so that a name already taken does not hide the preview of a good
    // template.
    const auto read = color::ColorTemplate::Read(txtTemplate->text().toStdString());
    if (const auto* written = std::get_if<color::ColorTemplate>(&read)) {
        lblPreview->setText(QString::fromStdString(written->Format(color::Rgba{current_})));
        lblTranslucent->setText(QString::fromStdString(written->Format(color::Rgba{current_, 128})));
    } else {
        lblPreview->clear();
        lblTranslucent->clear();
    }
    const color::SavedForm* saved = SelectedSaved();
    // Compared with the stored form instead of noting that something was typed: a letter added and
    // deleted again turns Save off. For a built-in form `saved` is null and Save stays off.
    const bool changed = saved != nullptr && (txtName->text().toStdString() != saved->name ||
                                              txtTemplate->text().toStdString() != saved->text ||
                                              chkCopyAs->isChecked() != saved->copyAs);
    cmdSave->setEnabled(changed && problem.isEmpty());
}

// Tries the base as it is, then with a number from 2 up: if "My form" and "My form 2" are taken,
// the result is "My form 3".
QString frmFormats::FreeName(const QString& base) {
    QString name = base;
    for (int i = 2; color::FindSavedForm(store_.Forms(), name.toStdString()) != nullptr ||
                    color::FindCodeForm(name.toStdString()) != nullptr ||
                    color::FindColorForm(name.toStdString()) != nullptr;
         ++i) {
        name = QStringLiteral("%1 %2").arg(base).arg(i);
    }
    return name;
}

// The form needs a name that is still free, which both callers get from FreeName, because FillAt
// selects the first form of that name.
void frmFormats::Append(const color::SavedForm& form, QLineEdit* focus) {
    store_.Change([&](color::SavedForms& forms) { forms.push_back(form); });
    ShowNotices();
    FillAt(form.name);
    // Comes after the refill, which sets the text anew; the text is then selected, so that typing
    // replaces it.
    focus->setFocus();
    focus->selectAll();
}

void frmFormats::FillAt(const std::string& name) {
    const auto& forms = store_.Forms();
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const auto& form) { return form.name == name; });
    // If no form has the name, `found` is the end and the row is one past the list, which Fill
    // turns into the last row.
    Fill(static_cast<int>(BuiltInCount()) + static_cast<int>(found - forms.begin()));
}

void frmFormats::cmdAdd_Click() {
    // The new form is stored at once with a sample template and shown in Copy As; what the user
    // then types over the sample needs Save.
    Append({FreeName(QStringLiteral("My form")).toStdString(), "{r}, {g}, {b}", true}, txtTemplate);
}

void frmFormats::cmdDuplicate_Click() {
    // Takes the fields and not the stored form, so unsaved edits go into the copy while the
    // original stays as stored. It works for a built-in form too: "X" gives "X copy", and a second
    // time "X copy 2".
    const color::SavedForm form{FreeName(txtName->text() + QStringLiteral(" copy")).toStdString(),
                                txtTemplate->text().toStdString(), true};
    if (!std::holds_alternative<color::TemplateError>(color::ColorTemplate::Read(form.text))) {
        Append(form, txtName);  // else the error shows under the field
    }
}

void frmFormats::cmdRemove_Click() {
    const color::SavedForm* saved = SelectedSaved();
    if (saved == nullptr) {
        return;
    }
    // A copy, because `saved` points into the list that the change below erases from, and the undo
    // entry must outlive it.
    const color::SavedForm form = *saved;
    const int row = lstForms->currentRow();
    const bool readout = ReadoutFormName(services_.settings) == QString::fromStdString(form.name);
    // Recorded before the readout choice is cleared, as that choice is what tells undo whether to
    // give it back. The place is the index among the saved forms: row 7 after 5 built-in ones is
    // 2.
    removed_.push_back({static_cast<std::size_t>(row) - BuiltInCount(), form, readout});
    if (readout) {
        ChooseReadoutForm(services_.settings, {});  // the readout is the hex alone again
    }
    store_.Change([&](color::SavedForms& forms) {
        forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
    });
    ShowNotices();
    // The same row now holds the form that followed the removed one; after the last one, Fill goes
    // to the row before.
    Fill(row);
    // The focus returns to the list, so that Delete can be pressed again for the next form.
    lstForms->setFocus();
}

void frmFormats::cmdUndo_Click() {
    if (removed_.empty()) {
        return;
    }
    // Last removed, first restored, so each index fits the list it was taken from. From A, B, C,
    // removing A and then B notes 0 twice; undo puts B at 0 and then A at 0, which gives A, B, C
    // again.
    Removed removed = removed_.back();
    removed_.pop_back();
    const std::size_t at = removed.at;
    color::SavedForm& form = removed.form;
    // Under a free name, where another form took its own meanwhile.
    form.name = FreeName(QString::fromStdString(form.name)).toStdString();
    store_.Change([&](color::SavedForms& forms) {
        // The list may have become shorter since the removal, so an index past its end becomes the
        // end and the form goes last.
        forms.insert(forms.begin() + static_cast<std::ptrdiff_t>(std::min(at, forms.size())), form);
    });
    // Back in the readout, unless another form was chosen for it meanwhile.
    if (removed.readout && ReadoutFormName(services_.settings).isEmpty()) {
        ChooseReadoutForm(services_.settings, QString::fromStdString(form.name));
    }
    ShowNotices();
    FillAt(form.name);
}

// Checks the problem again before writing, whatever the state of the button, then replaces the
// stored form that has the old name.
void frmFormats::cmdSave_Click() {
    const color::SavedForm* saved = SelectedSaved();
    if (saved == nullptr || !Problem().isEmpty()) {
        return;
    }
    // Copied before the change, for `form = edited` may overwrite the very form that `saved`
    // points to. The old name finds the form in the store and is still needed afterwards for the
    // readout.
    const std::string oldName = saved->name;
    const color::SavedForm edited{txtName->text().toStdString(), txtTemplate->text().toStdString(),
                                  chkCopyAs->isChecked()};
    const int row = lstForms->currentRow();
    store_.Change([&](color::SavedForms& forms) {
        for (color::SavedForm& form : forms) {
            if (form.name == oldName) {
                form = edited;
                // Leaves the lambda only; the rest of cmdSave_Click still runs.
                return;
            }
        }
        forms.push_back(edited);  // removed meanwhile by another Huemint: kept all the same
    });
    ShowNotices();
    // The settings know the readout's form by name alone, so after a rename the old name would
    // lead to no form.
    if (ReadoutFormName(services_.settings) == QString::fromStdString(oldName)) {
        ChooseReadoutForm(services_.settings, QString::fromStdString(edited.name));  // renamed, still chosen
    }
    Fill(row);
}

// Swaps the form with its neighbour, -1 for up and 1 for down. It is looked up by name in the list
// given to Change, not by its row here.
void frmFormats::Move(int by) {
    const color::SavedForm* saved = SelectedSaved();
    if (saved == nullptr) {
        return;
    }
    const std::string name = saved->name;
    store_.Change([&](color::SavedForms& forms) {
        const auto at = std::find_if(forms.begin(), forms.end(), [&](const auto& form) { return form.name == name; });
        const auto to = at + by;
        if (at != forms.end() && to >= forms.begin() && to < forms.end()) {
            std::iter_swap(at, to);
        }
    });
    ShowNotices();
    // Selects the form by name at its new place, so that repeated moves carry the same form along.
    FillAt(name);
}

// Called once the window is first filled and after each store_.Change, so what the store has to
// tell is shown next to the action it belongs to.
void frmFormats::ShowNotices() {
    ShowStoreNotices(store_, services_.messageBoxes, QStringLiteral("your saved forms"));
}

}  // namespace huemint::ui
