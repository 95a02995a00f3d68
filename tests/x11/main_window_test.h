#pragma once
// The fixture of the tests of the main window on a real X server: the real window, with
// the toolkit's clipboard and message boxes that are recorded, not shown; its controls by
// name; and the clipboard as another program, xclip, reads it. One virtual display serves
// all of a test's functions, since the toolkit connects to a display once.

#include "platform/clipboard.h"
#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "tests/x11/virtual_display.h"
#include "tests/x11/x_client.h"
#include "ui/main/frm_convert.h"

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include <optional>
#include <vector>

namespace huemint::test {

class MainWindowTest : public QObject {
protected:
    MainWindowTest(const VirtualDisplay& display, XClient& client) : display_(display), client_(client) {}

    QLineEdit* Box(const char* name) const { return Control<QLineEdit>(&*window_, name); }
    QScrollBar* Bar(const char* name) const { return Control<QScrollBar>(&*window_, name); }

    // The clipboard as xclip reads it; this process serves it meanwhile.
    static QByteArray Paste() {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-o"});
        if (!QTest::qWaitFor([&xclip] { return xclip.state() == QProcess::NotRunning; }, 10000)) {
            xclip.kill();
            xclip.waitForFinished();
        }
        return xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
    }

    const VirtualDisplay& display_;
    XClient& client_;
    RecordingServices recording_;
    platform::QtClipboard clipboard_;
    platform::Services services_{recording_.messageBoxes, clipboard_, recording_.registry, recording_.shell,
                                        recording_.history.store, recording_.settings};
    std::optional<ui::frmConvert> window_;
};

// The display a test of the main window runs on.
struct TestDisplay {
    QString screen = QStringLiteral("640x480x24");  // as Xvfb takes it
    std::vector<const char*> tools = {"Xvfb", "xclip"};
    bool (*ready)(XClient& client) = nullptr;  // readies the screen before the toolkit starts
};

// Starts the display and a client on it, then the toolkit, and runs `Test`. Reports the
// test skipped where one of the tools is missing.
template <typename Test>
int RunMainWindowTest(int argc, char* argv[], const TestDisplay& testDisplay = {}) {
    if (!ToolsInstalled(testDisplay.tools)) {
        return kSkipped;
    }
    VirtualDisplay display(testDisplay.screen);
    if (!display.IsRunning()) {
        qWarning("the virtual display did not start");
        return 1;
    }
    XClient client;
    if (!client.IsConnected() || (testDisplay.ready != nullptr && !testDisplay.ready(client))) {
        qWarning("the virtual display could not be readied");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    Test test(display, client);
    return QTest::qExec(&test, argc, argv);
}

}  // namespace huemint::test
