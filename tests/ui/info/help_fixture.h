#pragma once
// A main window as after the program starts, and the help windows opened from its menu.

#include "tests/support/recording_services.h"
#include "ui/main/frm_convert.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace huemint::test {

struct HelpWindowsFixture {
    RecordingServices recording;
    ui::frmConvert mainWindow{recording.services};

    HelpWindowsFixture();
    // Help windows outlive the main window; they are closed here so that every test
    // starts without them.
    ~HelpWindowsFixture();
    HelpWindowsFixture(const HelpWindowsFixture&) = delete;
    HelpWindowsFixture& operator=(const HelpWindowsFixture&) = delete;

    // Activates the main window, as a click on it would, and presses the shortcut of the
    // menu item that opens the named help window (F1 "frmHow", F2 "frmColor").
    void PressShortcutFor(const QString& windowName);
    // As above; returns the window that is open afterwards, or fails the test.
    QWidget* Open(const QString& windowName);
};

// The windows with this object name that are still there, open or hidden.
QList<QWidget*> WindowsNamed(const QString& name);

}  // namespace huemint::test
