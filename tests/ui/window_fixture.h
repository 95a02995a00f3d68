#pragma once
// The main window as after the program starts, and the information windows opened
// from its menu, for tests that go through every window alike.

#include "tests/support/recording_services.h"
#include "ui/main/frm_convert.h"

#include <QString>
#include <QWidget>

namespace huemint::test {

struct AllWindowsFixture {
    RecordingServices recording;
    ui::frmConvert mainWindow{recording.services};

    AllWindowsFixture();
    // The information windows outlive the main window; they go here, so that every
    // test starts without them.
    ~AllWindowsFixture();
    AllWindowsFixture(const AllWindowsFixture&) = delete;
    AllWindowsFixture& operator=(const AllWindowsFixture&) = delete;

    // The window with this object name, opened by its menu item unless it is the
    // main window, or null when it did not open.
    QWidget* Open(const QString& windowName);
};

// The part of a window that its layout fills: the main window's client area below the
// menu bar, or the whole of any other window.
QWidget* ClientArea(QWidget* window);

}  // namespace huemint::test
