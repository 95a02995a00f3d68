#pragma once
// A user who does random things to the real windows: types, deletes, moves the caret
// and pastes in every box, clicks into boxes, scroll-bar arrows and buttons, opens and
// closes the help windows and the About box, and quits now and then. After each action
// it tells what a user would see that breaks the program's rules.

#include "tests/support/recording_services.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <QString>

#include <array>
#include <map>

class QLineEdit;
class QScrollBar;
class QWidget;

namespace huemint::ui {
class frmConvert;
}

namespace huemint::test {

// How often each kind of action was done.
struct SessionCounts {
    qint64 keys = 0;
    qint64 pastes = 0;
    qint64 clicksIntoBoxes = 0;
    qint64 arrowClicks = 0;
    qint64 conversions = 0;
    qint64 quits = 0;  // Clip N Quit, Enter or Esc closed the main window, which came back
    qint64 windowsOpened = 0;
    qint64 windowsClosed = 0;
    qint64 messages = 0;
};

class RandomUser {
public:
    // `main` is shown and active; its services are `recording`.
    RandomUser(ui::frmConvert& main, RecordingServices& recording, quint32 seed);

    // Does one action and says what it was.
    QString Act();
    // What breaks the rules after the last action, or an empty text.
    QString Check() const;
    // Closes the information windows still open, as the last user action would.
    void CloseInformationWindows();

    const SessionCounts& counts() const { return counts_; }

private:
    struct Pair {
        QLineEdit* box;
        QScrollBar* bar;
    };

    QString PressKey();
    QString PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);
    QString Paste();
    QString ClickIntoBox();
    QString ClickArrow();
    QString TypeHexColor();
    QString ClickButton(const QString& name);
    QString OpenInformationWindow();
    QString CloseInformationWindow(QString name);  // a copy, as the name may be a key of open_
    QString ClickSysInfo();

    void TakeRecordings();
    void ActivateMain();
    QString CheckPairs() const;
    QString CheckMessages() const;
    QString CheckWindows() const;

    ui::frmConvert& main_;
    RecordingServices& recording_;
    QRandomGenerator random_;
    std::array<Pair, 3> pairs_;
    QLineEdit* hex_;
    QLineEdit* swatch_;

    // What the last action left to check.
    bool quit_ = false;                        // it closed the main window
    QLineEdit* releasedIn_ = nullptr;          // the component box a key was released in
    QList<platform::Message> messages_;        // boxes it showed, answered with OK
    QString clipboardText_;                    // the last text it put on the clipboard
    QList<QPointer<QWidget>> closedWindows_;   // windows it closed
    QString failure_;                          // what went wrong while acting

    QColor expectedSwatch_{0, 0, 0x40};        // the colour of the last conversion
    std::map<QString, QPointer<QWidget>> open_;  // information windows by object name
    SessionCounts counts_;
};

}  // namespace huemint::test
