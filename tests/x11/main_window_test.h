#pragma once
// The fixture of the tests of the main window on a real X server: the real window, with
// the toolkit's clipboard and message boxes that are recorded, not shown; its controls by
// name; and the clipboard as another program, xclip, reads it.

#include "platform/clipboard.h"
#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "tests/x11/x_client.h"
#include "ui/main/frm_convert.h"

#include <QLineEdit>
#include <QObject>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include <optional>

namespace huemint::test {

class MainWindowTest : public QObject {
protected:
    explicit MainWindowTest(XClient& client) : client_(client) {}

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

    XClient& client_;
    RecordingServices recording_;
    platform::QtClipboard clipboard_;
    platform::Services services_{recording_.messageBoxes, clipboard_, recording_.registry, recording_.shell,
                                        recording_.history.store};
    std::optional<ui::frmConvert> window_;
};

}  // namespace huemint::test
