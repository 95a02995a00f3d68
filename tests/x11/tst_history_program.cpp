// The colour history of the real program, typed at from outside: To HEX and a Paste
// Color, then Clip N Quit, leave both in the history file; started again, Recent Colors
// lists them newest first and choosing one puts it on the clipboard; the History window
// pins, removes and clears from the keyboard. A form saved in the Formats window is in
// Copy As after a restart, and a palette made in the Palettes window is there to use. The
// program's data and settings go to a folder of the test's own.

#include "color/palette_file.h"
#include "platform/palette_folder.h"
#include "tests/support/path_from_build.h"
#include "tests/support/program_run.h"
#include "tests/x11/x_display_test.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace huemint;
using namespace huemint::test;

namespace {

using color::HistoryEntry;

constexpr char kToHex[] = "255\t51\t171\t ";  // the components, then To HEX: #FF33AB
constexpr char kEsc[] = "\x1b";
// The swatch lies from 160, 112 to 241, 201 in the client area, which begins below the
// menu bar: its middle, for any menu bar up to 40 pixels high.
constexpr int kSwatchX = 200;
constexpr int kSwatchY = 180;

}  // namespace

class TestHistoryProgram : public XDisplayTest {
    Q_OBJECT

    QTemporaryDir home_;
    QProcess huemint_;
    xcb_window_t window_ = XCB_WINDOW_NONE;

    QString HistoryFile() const { return home_.filePath(QStringLiteral("data/huemint/history.gpl")); }

    std::vector<HistoryEntry> OnDisk() const {
        QFile file(HistoryFile());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return color::ReadPalette(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
            .value_or(std::vector<HistoryEntry>{});
    }

    static QByteArray FileOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool Start() {
        huemint_.setProcessEnvironment(ProgramEnvironment(QStringLiteral("xcb"), home_.path()));
        huemint_.setProcessChannelMode(QProcess::ForwardedChannels);
        huemint_.start(PathFromBuild("HUEMINT_PROGRAM"), {});
        if (!huemint_.waitForStarted()) {
            return false;
        }
        const std::optional<xcb_window_t> window = client_->WaitForWindowOf(huemint_.processId());
        window_ = window.value_or(XCB_WINDOW_NONE);
        return window.has_value();
    }

    // Esc in the main window is Clip N Quit; the program must end by itself, and well.
    bool ClipNQuit() {
        if (!client_->Type(window_, kEsc) || !huemint_.waitForFinished(10000)) {
            return false;
        }
        return huemint_.exitStatus() == QProcess::NormalExit && huemint_.exitCode() == 0;
    }

    // The swatch's menu by a right click, then the keyboard: Up from the top reaches
    // Formats, the last item, Check Contrast, Copy As, and five more Recent Colors; Right
    // opens it at its first colour.
    bool ChooseRecentColor(int index) {
        const std::optional<std::pair<int, int>> corner = client_->PositionOf(window_);
        if (!corner || !client_->MovePointer(corner->first + kSwatchX, corner->second + kSwatchY) ||
            !client_->Click(3)) {
            return false;
        }
        QTest::qWait(300);  // the menu opens
        for (int i = 0; i < 8; ++i) {
            client_->PressKey(keysym::kUp);
        }
        client_->PressKey(keysym::kRight);
        QTest::qWait(300);  // the submenu opens
        for (int i = 0; i < index; ++i) {
            client_->PressKey(keysym::kDown);
        }
        return client_->PressKey(keysym::kReturn);
    }

    // The swatch's menu by a right click: Up from the top reaches `ups` items from the bottom.
    bool SwatchMenuUp(int ups) {
        const std::optional<std::pair<int, int>> corner = client_->PositionOf(window_);
        if (!corner || !client_->MovePointer(corner->first + kSwatchX, corner->second + kSwatchY) ||
            !client_->Click(3)) {
            return false;
        }
        QTest::qWait(300);  // the menu opens
        for (int i = 0; i < ups; ++i) {
            client_->PressKey(keysym::kUp);
        }
        return true;
    }

    // F5 in the main window; the History window, with the keyboard in its list.
    std::optional<xcb_window_t> OpenHistory() {
        if (!client_->Type(window_, "") || !client_->PressKey(keysym::kF5)) {
            return std::nullopt;
        }
        return client_->WaitForWindowOf(huemint_.processId(), window_);
    }

    bool HistoryIs(const std::vector<HistoryEntry>& expected) {
        return QTest::qWaitFor([&] { return OnDisk() == expected; }, 5000);
    }

private slots:
    void remembersAcrossRuns() {
        const HistoryEntry pink{{255, 51, 171}, false};
        const HistoryEntry green{{0, 128, 0}, false};

        // To HEX, a Paste Color, Clip N Quit: both written before the program ended.
        QVERIFY(Start());
        QVERIFY(client_->Type(window_, kToHex));
        QTRY_COMPARE(display_->Paste(), QByteArray("#FF33AB"));
        QVERIFY(display_->Copy("rgb(0 128 0)"));
        QTRY_COMPARE(display_->Paste(), QByteArray("rgb(0 128 0)"));  // xclip serves it
        QVERIFY(client_->Type(window_, ""));
        QVERIFY(client_->PressKeys({keysym::kControl, keysym::kShift, keysym::kV}));
        QTRY_COMPARE(display_->Paste(), QByteArray("#008000"));
        QVERIFY(ClipNQuit());
        QCOMPARE(OnDisk(), (std::vector<HistoryEntry>{green, pink}));

        // Started again: Recent Colors lists the newest first, and each one chosen is
        // copied; the one chosen goes to the top.
        QVERIFY(Start());
        QVERIFY(display_->Copy("from another program"));
        QVERIFY(ChooseRecentColor(0));
        QTRY_COMPARE(display_->Paste(), QByteArray("#008000"));
        QVERIFY(ChooseRecentColor(1));
        QTRY_COMPARE(display_->Paste(), QByteArray("#FF33AB"));
        QVERIFY(HistoryIs({pink, green}));

        // The History window: P pins the first colour, Down and Delete remove the next.
        std::optional<xcb_window_t> history = OpenHistory();
        QVERIFY(history);
        QVERIFY(client_->Type(*history, "p"));
        QVERIFY(HistoryIs({{pink.color, true}, green}));
        QVERIFY(client_->PressKey(keysym::kDown));
        QVERIFY(client_->PressKey(keysym::kDelete));
        QVERIFY(HistoryIs({{pink.color, true}}));

        // Another result, and Alt+L with Y clears all but the pinned colour.
        QVERIFY(client_->Type(*history, kEsc));  // closes it
        QVERIFY(display_->Copy("#0000ff"));
        QTRY_COMPARE(display_->Paste(), QByteArray("#0000ff"));
        QVERIFY(client_->Type(window_, ""));
        QVERIFY(client_->PressKeys({keysym::kControl, keysym::kShift, keysym::kV}));
        QVERIFY(HistoryIs({{{0, 0, 255}, false}, {pink.color, true}}));  // a pinned colour stays where it is
        history = OpenHistory();
        QVERIFY(history);
        QVERIFY(client_->Type(*history, ""));
        QVERIFY(client_->PressKeys({keysym::kAlt, keysym::kL}));
        QTest::qWait(500);  // the confirmation opens
        QVERIFY(client_->PressKey(keysym::kY));
        QVERIFY(HistoryIs({{pink.color, true}}));
        QVERIFY(client_->Type(*history, kEsc));
        QVERIFY(ClipNQuit());
    }

    // The Formats window from the swatch's menu: Insert adds a form, its template typed
    // over and saved with Ctrl+S; after a restart, the form is the last item of Copy As and
    // copies the swatch's colour in it.
    void savedFormsAcrossRuns() {
        QVERIFY(Start());
        QVERIFY(SwatchMenuUp(1));  // Formats, the last item
        QVERIFY(client_->PressKey(keysym::kReturn));
        QTest::qWait(500);  // until the menu is unmapped, so that the window found is the new one
        const std::optional<xcb_window_t> formats = client_->WaitForWindowOf(huemint_.processId(), window_);
        QVERIFY(formats);
        QVERIFY(client_->Type(*formats, ""));
        QVERIFY(client_->PressKey(keysym::kInsert));
        QVERIFY(client_->PressKeys({keysym::kControl, keysym::kA}));
        QVERIFY(client_->Type(*formats, "<{HEX}|{a}>"));
        QVERIFY(client_->PressKeys({keysym::kControl, keysym::kS}));
        const QString forms = home_.filePath(QStringLiteral("data/huemint/forms.txt"));
        QTRY_COMPARE(FileOf(forms), QByteArray("# Huemint forms 1\nMy form\t1\t<{HEX}|{a}>\n"));
        QVERIFY(client_->Type(*formats, kEsc));  // closes it
        QVERIFY(ClipNQuit());

        QVERIFY(Start());
        QVERIFY(client_->Type(window_, kToHex));
        QTRY_COMPARE(display_->Paste(), QByteArray("#FF33AB"));
        QVERIFY(SwatchMenuUp(3));  // Copy As, above Check Contrast and Formats
        QVERIFY(client_->PressKey(keysym::kRight));
        QTest::qWait(300);  // the submenu opens at its first form
        QVERIFY(client_->PressKey(keysym::kUp));  // and wraps to its last
        QVERIFY(client_->PressKey(keysym::kReturn));
        QTRY_COMPARE(display_->Paste(), QByteArray("<FF33AB|1>"));
        QVERIFY(ClipNQuit());
    }

    void palettesAcrossRuns() {
        QVERIFY(Start());
        QVERIFY(client_->Type(window_, kToHex));
        QTRY_COMPARE(display_->Paste(), QByteArray("#FF33AB"));
        QVERIFY(client_->PressKey(keysym::kF7));
        const std::optional<xcb_window_t> palettes = client_->WaitForWindowOf(huemint_.processId(), window_);
        QVERIFY(palettes);
        QVERIFY(client_->Type(*palettes, ""));
        QVERIFY(client_->PressKeys({keysym::kAlt, keysym::kN}));  // New, named as it opens
        QTest::qWait(300);
        QVERIFY(client_->PressKeys({keysym::kControl, keysym::kA}));
        QVERIFY(client_->Type(*palettes, "Brand"));
        QVERIFY(client_->PressKey(keysym::kReturn));
        QVERIFY(client_->PressKeys({keysym::kAlt, keysym::kT}));  // Add Current
        const QString file = home_.filePath(QStringLiteral("data/huemint/palettes/New Palette.gpl"));
        QVERIFY(QTest::qWaitFor([&] {
            const std::optional<color::NamedPalette> palette = platform::PaletteFolder::Read(file);
            return palette && palette->Name() == "Brand" &&
                   palette->Colors() == std::vector<color::PaletteColor>{{{255, 51, 171}, ""}};
        }, 5000));
        QVERIFY(client_->Type(*palettes, kEsc));  // closes it
        QVERIFY(ClipNQuit());

        // Started again: the palette is there, and Enter on its colour uses it.
        QVERIFY(Start());
        QVERIFY(client_->Type(window_, "0\t0\t0\t "));
        QTRY_COMPARE(display_->Paste(), QByteArray("#000000"));
        QVERIFY(client_->PressKey(keysym::kF7));
        const std::optional<xcb_window_t> again = client_->WaitForWindowOf(huemint_.processId(), window_);
        QVERIFY(again);
        QVERIFY(client_->Type(*again, ""));
        QVERIFY(client_->PressKeys({keysym::kAlt, keysym::kC}));  // the colours of the first palette
        QVERIFY(client_->PressKey(keysym::kReturn));
        QTRY_COMPARE(display_->Paste(), QByteArray("#FF33AB"));
        QVERIFY(client_->Type(*again, kEsc));
        QVERIFY(ClipNQuit());
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    TestHistoryProgram test;
    return RunWithVirtualDisplay(test, argc, argv);
}

#include "tst_history_program.moc"
