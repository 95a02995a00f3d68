// Faults from outside the program: the clipboard refusing the text, a message box closed
// by the window manager instead of OK, the registry failing at any one call. Each time
// the program says what the user needs to know, keeps what it wrote before the fault,
// and answers the next key and click as before.

#include "app/app_info.h"
#include "platform/message_boxes.h"
#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "ui/info/frm_about.h"
#include "ui/info/show_window.h"
#include "ui/main/frm_convert.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <functional>

using namespace huemint;

namespace {

const std::string kViewerKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kViewer = "C:\\Tools\\msinfo32.exe";
const std::string kFolder = "C:\\Tools";
const std::string kFolderViewer = kFolder + "\\MSINFO32.EXE";
const QString kUnavailable = "System Information Is Unavailable At This Time";

enum class ClosedBy { OkButton, Escape, WindowManager };

// What the real message box showed, and whether it went away the way it was told to.
struct AnsweredBox {
    bool shown = false;
    bool closed = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next message box, once it is up, as `how` says: the window manager's
// close reaches the box as the platform's close event, not as a click. A box that
// stays open is closed with OK after all, so that the test reports it instead of
// hanging.
void AnswerNextBox(ClosedBy how, AnsweredBox& answered) {
    QTimer::singleShot(0, [how, &answered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        answered = {true, false, box->windowTitle(), box->text(), box->icon()};
        switch (how) {
        case ClosedBy::OkButton:
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            break;
        case ClosedBy::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case ClosedBy::WindowManager:
            box->windowHandle()->close();
            break;
        }
        answered.closed = !box->isVisible();
        if (!answered.closed) {
            box->done(QMessageBox::Ok);
        }
    });
}

void AddClosedByRows(const char* situation, const std::function<void(QTestData&)>& columns) {
    const std::array<std::pair<const char*, ClosedBy>, 3> ways = {{
        {"OK", ClosedBy::OkButton},
        {"Esc", ClosedBy::Escape},
        {"window manager", ClosedBy::WindowManager},
    }};
    for (const auto& [name, how] : ways) {
        QTestData& row = QTest::addRow("%s, closed with %s", situation, name) << int(how);
        columns(row);
    }
}

// A key released in the box runs its handler, as a user's typing does.
void Retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The windows over real message boxes, so that a box can be closed as a user or the
// window manager closes it; clipboard, registry and shell record.
struct RealBoxes {
    test::RecordingServices recording;
    platform::QtMessageBoxes messageBoxes{QString::fromLatin1(app::Title)};
    platform::Services services{messageBoxes, recording.clipboard, recording.registry, recording.shell,
                                recording.history.store, recording.settings};
};

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

QStringList Started(const test::RecordingShell& shell) {
    QStringList started;
    for (const std::string& path : shell.started) {
        started.append(QString::fromStdString(path));
    }
    return started;
}

}  // namespace

class TestFaultInjection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUp(*qApp); }

    // The clipboard refusing the only write of each conversion, and the one message of
    // To HEX that moves the focus; each box closed in each way.
    void conversionFaults_data() {
        QTest::addColumn<int>("closedBy");
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<bool>("clipboardRefuses");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("hexAfter");
        QTest::addColumn<QColor>("swatch");
        QTest::addColumn<QString>("typedNext");
        QTest::addColumn<QString>("clipboardNext");

        AddClosedByRows("To HEX, clipboard held", [](QTestData& row) {
            row << "255" << "#000000" << true << "cmdToHEX" << "Huemint Tip..."
                << "Another program is holding the clipboard.\nClick To HEX again to copy the value." << true
                << "cmdToHEX" << QStringList{" 255", "0", "0"} << "#FF0000" << QColor(255, 0, 0) << ""
                << "#FF0000";
        });
        AddClosedByRows("To RGB, clipboard held", [](QTestData& row) {
            row << "0" << "#FF33ab" << true << "cmdToRGB" << "Huemint Tip..."
                << "There is a conversion problem...\nCould you check if your HEX entry is correct?" << true
                << "cmdToRGB" << QStringList{" 255", " 51", " 171"} << "#FF33ab" << QColor(255, 51, 171) << ""
                << "RGB(255,51,171)";
        });
        AddClosedByRows("To HEX, red empty", [](QTestData& row) {
            row << "" << "#000000" << false << "cmdToHEX" << "Huemint"
                << "You must enter a vlalue between 0 and 255 for RED." << false << "txtRgbRed"
                << QStringList{"", "0", "0"} << "#000000" << QColor(0, 0, 0x40) << "12" << "#0C0000";
        });
    }
    void conversionFaults() {
        QFETCH(int, closedBy);
        QFETCH(QString, red);
        QFETCH(QString, hex);
        QFETCH(bool, clipboardRefuses);
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(bool, warning);
        QFETCH(QString, focus);
        QFETCH(QStringList, boxes);
        QFETCH(QString, hexAfter);
        QFETCH(QColor, swatch);
        QFETCH(QString, typedNext);
        QFETCH(QString, clipboardNext);
        RealBoxes real;
        ui::frmConvert window(real.services);
        QVERIFY(test::ShowActive(&window));
        const auto box = [&](const char* name) { return test::Control<QLineEdit>(&window, name); };
        Retype(box("txtRgbRed"), red);
        Retype(box("txtHex"), hex);
        real.recording.clipboard.refuses = clipboardRefuses;

        AnsweredBox answered;
        AnswerNextBox(ClosedBy(closedBy), answered);
        QTest::mouseClick(test::Control<QPushButton>(&window, button), Qt::LeftButton);

        // The handler has returned, with the box shown as it should be and gone.
        QVERIFY(answered.shown);
        QVERIFY(answered.closed);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(answered.title, title);
        QCOMPARE(answered.text, message);
        QCOMPARE(answered.icon, warning ? QMessageBox::Warning : QMessageBox::NoIcon);
        // What was written before the fault stays.
        QCOMPARE((QStringList{box("txtRgbRed")->text(), box("txtRgbGreen")->text(), box("txtRgbBlue")->text()}),
                 boxes);
        QCOMPARE(box("txtHex")->text(), hexAfter);
        QCOMPARE(box("txtColor")->palette().color(QPalette::Base), swatch);
        // The window manager gives the main window back the activation that the
        // offscreen platform leaves with no window; the focus is where it was put.
        QCOMPARE(window.focusWidget()->objectName(), focus);
        QVERIFY(test::ShowActive(&window));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);

        // The next keys and click come through the window system, which would hold them
        // back from a window still blocked by a box; the clipboard is free again.
        real.recording.clipboard.refuses = false;
        real.recording.clipboard.written.clear();
        for (const QChar character : typedNext) {
            QTest::keyClick(window.windowHandle(), character.toLatin1());
        }
        const auto* again = test::Control<QPushButton>(&window, button);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, again->mapTo(&window, again->rect().center()));
        QCOMPARE(real.recording.clipboard.written, QStringList{clipboardNext});
    }

    // System Info with no viewer registered, its message closed in each way.
    void sysInfoMessageClosed_data() {
        QTest::addColumn<int>("closedBy");
        AddClosedByRows("System Info unavailable", [](QTestData&) {});
    }
    void sysInfoMessageClosed() {
        QFETCH(int, closedBy);
        RealBoxes real;
        QPointer<ui::frmAbout> about;
        ui::ShowSingleInstance(about, real.services);
        const auto closeAbout = qScopeGuard([&] { delete about; });
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* sysInfo = test::Control<QPushButton>(about, "cmdSysInfo");

        AnsweredBox answered;
        AnswerNextBox(ClosedBy(closedBy), answered);
        QTest::mouseClick(sysInfo, Qt::LeftButton);

        QVERIFY(answered.shown);
        QVERIFY(answered.closed);
        QCOMPARE(answered.title, "Huemint");
        QCOMPARE(answered.text, kUnavailable);
        QVERIFY(about->isVisible());
        QCOMPARE(about->focusWidget(), sysInfo);

        // Once a viewer is registered, the next click starts it.
        real.recording.registry.keys[kViewerKey]["PATH"] = {platform::RegString, Bytes(kViewer + '\0')};
        real.recording.shell.programs.insert(kViewer);
        QVERIFY(test::ShowActive(about));
        QTest::keyClick(about->windowHandle(), Qt::Key_Space);
        QCOMPARE(Started(real.recording.shell), QStringList{QString::fromStdString(kViewer)});
    }

    // Each registry call failing in turn, counted from the first. A failing open or
    // query makes that location unreadable; a failing close changes nothing, since the
    // value was read by then.
    void registryFails_data() {
        QTest::addColumn<bool>("pathRegistered");  // else only the folder is
        QTest::addColumn<int>("failingCall");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<int>("leftOpen");
        const QString viewer = QString::fromStdString(kViewer);
        const QString folderViewer = QString::fromStdString(kFolderViewer);
        QTest::newRow("path: opening it") << true << 1 << QStringList{} << true << 0;
        QTest::newRow("path: reading it") << true << 2 << QStringList{} << true << 0;
        QTest::newRow("path: closing it") << true << 3 << QStringList{viewer} << false << 1;
        QTest::newRow("folder: opening the path's key") << false << 1 << QStringList{folderViewer} << false << 0;
        QTest::newRow("folder: closing no key") << false << 2 << QStringList{folderViewer} << false << 0;
        QTest::newRow("folder: opening it") << false << 3 << QStringList{} << true << 0;
        QTest::newRow("folder: reading it") << false << 4 << QStringList{} << true << 0;
        QTest::newRow("folder: closing it") << false << 5 << QStringList{folderViewer} << false << 1;
    }
    void registryFails() {
        QFETCH(bool, pathRegistered);
        QFETCH(int, failingCall);
        QFETCH(QStringList, started);
        QFETCH(bool, unavailable);
        QFETCH(int, leftOpen);
        test::RecordingServices recording;
        test::RecordingRegistry& registry = recording.registry;
        if (pathRegistered) {
            registry.keys[kViewerKey]["PATH"] = {platform::RegString, Bytes(kViewer + '\0')};
        } else {
            registry.keys[kLocationKey]["MSINFO"] = {platform::RegString, Bytes(kFolder + '\0')};
            recording.shell.ordinaryFiles.insert(kFolderViewer);
        }
        recording.shell.programs = {kViewer, kFolderViewer};
        registry.failingCall = failingCall;
        ui::frmAbout about(recording.services);
        auto* sysInfo = test::Control<QPushButton>(&about, "cmdSysInfo");

        QTest::mouseClick(sysInfo, Qt::LeftButton);
        QCOMPARE(Started(recording.shell), started);
        const QList<platform::Message> message = {{"Huemint", {kUnavailable}, platform::MessageIcon::None}};
        QCOMPARE(recording.messageBoxes.shown, unavailable ? message : QList<platform::Message>{});
        QCOMPARE(int(registry.openKeys.size()), leftOpen);

        // With the registry well again, the next click finds the viewer.
        registry.failingCall = 0;
        recording.messageBoxes.shown.clear();
        QTest::mouseClick(sysInfo, Qt::LeftButton);
        QCOMPARE(Started(recording.shell).size(), started.size() + 1);
        QVERIFY(recording.messageBoxes.shown.isEmpty());
    }
};

QTEST_MAIN(TestFaultInjection)
#include "tst_fault_injection.moc"
