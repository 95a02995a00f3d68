// The real program's command line, from outside: what it prints, how it exits, and that
// answering needs no display and creates no window.

#include "tests/support/path_from_build.h"
#include "tests/support/program_run.h"
#include "tests/x11/x_display_test.h"

#include <QProcess>
#include <QTest>

using namespace huemint::test;
using huemint::platform::x11::EventType;
using huemint::platform::x11::XcbPtr;

namespace {

// Where the program is started: on the test's virtual display, with no display named at
// all, or with DISPLAY naming a display that does not exist.
enum class Screen { Virtual, None, Missing };

// Start of the usage text. Besides being the expected output of the help rows, it lets
// answersWithoutAWindow tell those rows from the version rows, which share exit code 0.
constexpr char kUsage[] = "Usage: ";

// Watches the virtual display for any window a client creates, the toolkit's hidden ones
// included, which it creates as soon as it connects.
class WindowWatch {
public:
    // Passing a null name makes xcb take the display from this process's DISPLAY, so that has to
    // name the virtual display by now. Substructure events on the root window report each direct
    // child created there, whichever client creates it.
    WindowWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, huemint::platform::x11::DefaultScreen(connection_, 0)->root,
                                     XCB_CW_EVENT_MASK, &mask);
        // Checking a request that does nothing costs a round trip. The server handles one
        // connection's requests in order, so the event mask is in force once this returns, and a
        // program started afterwards cannot create a window unseen. The smart pointer frees an
        // error, if one comes back.
        XcbPtr<xcb_generic_error_t>(xcb_request_check(connection_, xcb_no_operation_checked(connection_)));
    }
    ~WindowWatch() { xcb_disconnect(connection_); }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Drains the event queue while counting, so a second call would count just what was created
    // after the first. The round trip at the start brings in events the server has already sent;
    // without it the poll, which does not wait, could miss them.
    int CreatedWindows() {
        XcbPtr<xcb_generic_error_t>(xcb_request_check(connection_, xcb_no_operation_checked(connection_)));
        int created = 0;
        while (const XcbPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
            // The same mask also delivers map, configure and destroy events, which add 0.
            created += EventType(*event) == XCB_CREATE_NOTIFY ? 1 : 0;
        }
        return created;
    }

private:
    xcb_connection_t* connection_;
};

// Runs the program to its end. For Screen::Virtual it leaves DISPLAY as this process has it; the
// other two values remove or replace it.
ProgramRun RunHuemint(const QStringList& arguments, Screen display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Either of these variables could lead Qt to another platform or display, and the row's
    // DISPLAY would no longer decide the outcome.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display == Screen::None) {
        environment.remove(QStringLiteral("DISPLAY"));
    } else if (display == Screen::Missing) {
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4094"));
    }
    QProcess huemint;
    huemint.setProcessEnvironment(environment);
    huemint.start(PathFromBuild("HUEMINT_PROGRAM"), arguments);
    return Finish(huemint);
}

}  // namespace

// Lets a Screen travel through a test column. The macro has to stand outside any namespace, hence
// its place after the unnamed one.
Q_DECLARE_METATYPE(Screen)

class TestCommandLine : public XDisplayTest {
    Q_OBJECT

private slots:
    // Exit code 0 stands for an answer, 1 for a display that cannot be opened and 2 for a wrong
    // argument; the test body picks its closer checks by these codes. An empty out or err means
    // that the stream must stay empty.
    void answersWithoutAWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Screen>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");  // the start of standard output
        QTest::addColumn<QByteArray>("err");  // the start of standard error

        const QByteArray version = "Huemint 1.0.0\n";
        const QByteArray usage = kUsage;
        QTest::newRow("--help") << QStringList{"--help"} << Screen::Virtual << 0 << usage << QByteArray();
        QTest::newRow("-h, no display") << QStringList{"-h"} << Screen::None << 0 << usage << QByteArray();
        QTest::newRow("--version") << QStringList{"--version"} << Screen::Virtual << 0 << version << QByteArray();
        QTest::newRow("-v, no display") << QStringList{"-v"} << Screen::None << 0 << version << QByteArray();
        // Here "fusion" is the value of -style and no stray argument, and -v is still answered
        // although a platform is named and its display does not exist.
        QTest::newRow("after Qt's options") << QStringList{"-style", "fusion", "-reverse", "-platform=xcb", "-v"}
                                            << Screen::Missing << 0 << version << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--colour", "red"} << Screen::Virtual << 2 << QByteArray()
                                        << QByteArray("huemint: Unknown option 'colour'.\n\nUsage: ");
        QTest::newRow("stray argument") << QStringList{"#FF33AB"} << Screen::Virtual << 2 << QByteArray()
                                        << QByteArray("huemint: unexpected argument '#FF33AB'\n\nUsage: ");
        QTest::newRow("Qt option without its value")
            << QStringList{"-style"} << Screen::Virtual << 2 << QByteArray()
            << QByteArray("huemint: Missing value after '-style'.\n\nUsage: ");
        const QByteArray noDisplay = "huemint: cannot open a display (DISPLAY or WAYLAND_DISPLAY); "
                                     "start it in a desktop session\n";
        QTest::newRow("no display") << QStringList{} << Screen::None << 1 << QByteArray() << noDisplay;
        QTest::newRow("DISPLAY of none") << QStringList{} << Screen::Missing << 1 << QByteArray() << noDisplay;
        // DISPLAY is good in this row and the next, so the failure shows that the option outweighs
        // the variable.
        QTest::newRow("-display of none")
            << QStringList{"-display", ":4094"} << Screen::Virtual << 1 << QByteArray() << noDisplay;
        QTest::newRow("-display of none over TCP")
            << QStringList{"-display", "localhost:4094"} << Screen::Virtual << 1 << QByteArray() << noDisplay;
    }

    void answersWithoutAWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(Screen, display);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);

        // The watch has to exist before the program starts, or early windows would go uncounted.
        WindowWatch watch;
        const ProgramRun run = RunHuemint(arguments, display);
        QCOMPARE(run.exitCode, exitCode);
        // Every text starts with an empty one, so the second half is what demands silence: in a
        // row with an empty out, any output fails.
        QVERIFY2(run.out.startsWith(out) && (!out.isEmpty() || run.out.isEmpty()), run.out.constData());
        QVERIFY2(run.err.startsWith(err) && (!err.isEmpty() || run.err.isEmpty()), run.err.constData());
        // One line for a missing display; the usage, with both options, after a wrong argument.
        if (exitCode == 1) {
            QCOMPARE(run.err, err);
        } else if (out.startsWith(kUsage) || exitCode == 2) {
            // Help prints the usage on standard output, a wrong argument on standard error; the
            // empty out column tells which to read.
            const QByteArray usage = out.isEmpty() ? run.err : run.out;
            QVERIFY(usage.contains("-h, --help") && usage.contains("-v, --version"));
        } else {
            // The version rows are left here, and nothing may follow their one line.
            QCOMPARE(run.out, out);
        }
        QCOMPARE(watch.CreatedWindows(), 0);
    }

    // The same watch sees the window of a plain start, which Esc closes.
    void opensItsWindowOtherwise() {
        WindowWatch watch;
        QProcess huemint;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        huemint.setProcessEnvironment(environment);
        huemint.start(PathFromBuild("HUEMINT_PROGRAM"), {QStringLiteral("-style"), QStringLiteral("fusion")});
        const std::optional<xcb_window_t> window = client_->WaitForWindowOf(huemint.processId());
        QVERIFY(window);
        // The character \x1b is Esc.
        QVERIFY(client_->Type(*window, "\x1b"));
        QVERIFY(huemint.waitForFinished(10000));
        QCOMPARE(huemint.exitCode(), 0);
        // Guards the zero expected in answersWithoutAWindow: a watch that saw nothing at all would
        // pass there but fail here.
        QVERIFY(watch.CreatedWindows() > 0);
    }
};

int main(int argc, char* argv[]) {
    // A core application needs no display, so it can be made before the virtual one is up.
    QCoreApplication application(argc, argv);
    TestCommandLine test;
    return RunWithVirtualDisplay(test, argc, argv);
}

#include "tst_command_line.moc"
