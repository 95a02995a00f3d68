// The real program in a headless Sway session, natively and through XWayland, typed at
// and clicked at as a user does, read back through the clipboard, Sway's tree and
// screenshots.

#include "tests/support/path_from_build.h"
#include "tests/wayland/wayland_session_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace huemint::test;

namespace {

// The red box has the focus at start; Tab visits green, blue, To HEX, the hex box, To RGB.
constexpr char kComponents[] = "255\t51\t171";
constexpr char kToHex[] = "255\t51\t171\t ";     // the components, then To HEX
constexpr char kToRgb[] = "\t\t\t\t#ff33ab\t ";  // the hex box, then To RGB
constexpr char kWrongHex[] = "\t\t\t\t12\t ";     // To RGB on a hex of the wrong form

// The main window's client area is 4155 x 4665 twips at the bottom of the window, under
// the menu bar; these are its parts in logical pixels, at 15 twips a pixel.
constexpr QSize kClientSize(277, 311);
constexpr QRect kHintLabel(24, 232, 225, 17);  // "Enter values: ...", the widest text
constexpr QRect kToHexButton(32, 264, 57, 25);
constexpr QRect kClipButton(104, 264, 65, 25);  // the widest caption of a button

QPoint ClientOrigin(const SwayWindow& window) {
    return {window.rect.x(), window.rect.bottom() + 1 - kClientSize.height()};
}

int Difference(QRgb one, QRgb other) {
    return std::abs(qRed(one) - qRed(other)) + std::abs(qGreen(one) - qGreen(other)) +
           std::abs(qBlue(one) - qBlue(other));
}

// The bounds of the pixels in `area` that stand out from `background`: the text there.
QRect InkBounds(const QImage& image, const QRect& area, QRgb background) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Difference(image.pixel(x, y), background) > 150) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// A logical rectangle of the layout in the device pixels of a screenshot.
QRect ToDevice(const QRect& logical, double scale) {
    return QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toAlignedRect();
}

// A Qt whose plugins are the system's but for those of qt6-wayland: a copy of the program
// beside a qt.conf that names such a plugin folder. QT_QPA_PLATFORM_PLUGIN_PATH or
// QT_PLUGIN_PATH would not do: Qt looks in its own folder after them.
bool MakeQtWithoutWayland(const QTemporaryDir& folder) {
    const QDir system(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    QDir plugins(folder.filePath(QStringLiteral("plugins")));
    if (!plugins.mkpath(QStringLiteral("platforms"))) {
        return false;
    }
    for (const QString& kind : system.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (kind.startsWith(QStringLiteral("wayland-"))) {
            continue;
        }
        if (kind != QStringLiteral("platforms")) {
            QFile::link(system.filePath(kind), plugins.filePath(kind));
            continue;
        }
        const QDir platforms(system.filePath(kind));
        for (const QString& plugin : platforms.entryList(QDir::Files)) {
            if (!plugin.contains(QStringLiteral("wayland"))) {
                QFile::link(platforms.filePath(plugin), plugins.filePath(kind + u'/' + plugin));
            }
        }
    }
    QFile conf(folder.filePath(QStringLiteral("qt.conf")));
    const QString library = PathFromBuild("HUEMINT_PROGRAM_LIBRARY");  // the program, loaded from beside the launcher
    return QFile::copy(PathFromBuild("HUEMINT_PROGRAM"), folder.filePath(QStringLiteral("huemint"))) &&
           QFile::link(library, folder.filePath(QFileInfo(library).fileName())) &&
           conf.open(QIODevice::WriteOnly) &&
           conf.write("[Paths]\nPlugins = " + plugins.absolutePath().toUtf8() + '\n') > 0;
}

}  // namespace

class TestWaylandWindow : public WaylandSessionTest {
    Q_OBJECT

    // Starts the program natively and waits for its window.
    std::optional<SwayWindow> ShowHuemint(qint64* pid = nullptr) {
        const QProcess& huemint = StartHuemint(session_->NativeEnvironment());
        if (pid != nullptr) {
            *pid = huemint.processId();
        }
        return session_->WaitForWindow(huemint.processId());
    }

private slots:
    void showsItsWindow_data() {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QString>("appId");
        QTest::newRow("native") << true << "xdg_shell" << "org.huemint.Huemint";
        QTest::newRow("XWayland") << false << "xwayland" << "";
    }

    void showsItsWindow() {
        QFETCH(bool, native);
        QVERIFY(StartSession());
        const QProcess& huemint =
            StartHuemint(native ? session_->NativeEnvironment() : session_->XWaylandEnvironment());
        const std::optional<SwayWindow> window = session_->WaitForWindow(huemint.processId());
        QVERIFY(window);
        QCOMPARE(window->title, QStringLiteral("Huemint"));
        QTEST(window->shell, "shell");
        QTEST(window->appId, "appId");
        QVERIFY(window->focused);
    }

    void convertsThroughTheClipboard_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("click");  // To HEX by the pointer after the keys
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("To HEX by keys") << kToHex << false << QByteArray("#FF33AB");
        QTest::newRow("To RGB by keys") << kToRgb << false << QByteArray("RGB(255,51,171)");
        QTest::newRow("To HEX by a click") << kComponents << true << QByteArray("#FF33AB");
    }

    void convertsThroughTheClipboard() {
        QFETCH(QString, keys);
        QFETCH(bool, click);
        QVERIFY(StartSession());
        const std::optional<SwayWindow> window = ShowHuemint();
        QVERIFY(window);
        QVERIFY(session_->Copy("before"));

        QVERIFY(session_->Type(keys));
        if (click) {
            const QPoint button = ClientOrigin(*window) + kToHexButton.center();
            QVERIFY(session_->Pointer().MoveTo(button.x(), button.y()));
            QVERIFY(session_->Pointer().Click());
        }
        QFETCH(QByteArray, result);
        QTRY_COMPARE_WITH_TIMEOUT(session_->Paste(), result, 10000);
    }

    void opensItsOtherWindowsNatively_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("key");   // a key to press, or
        QTest::addColumn<QString>("keys");  // keys to type
        QTest::addColumn<QString>("title");
        for (const double scale : {1.0, 1.5, 2.0}) {
            QTest::addRow("How to Use at %g", scale) << scale << "F1" << "" << "  How to use this tool.";
            QTest::addRow("About Color at %g", scale) << scale << "F2" << "" << "  About Colors and Number Systems";
            QTest::addRow("About at %g", scale) << scale << "F4" << "" << "About Huemint";
            QTest::addRow("message box at %g", scale) << scale << "" << kWrongHex << "Huemint Tip...";
        }
    }

    void opensItsOtherWindowsNatively() {
        QFETCH(double, scale);
        QFETCH(QString, key);
        QFETCH(QString, keys);
        QVERIFY(StartSession(SessionOptions::Scaled(scale)));
        qint64 pid = 0;
        QVERIFY(ShowHuemint(&pid));

        QVERIFY(key.isEmpty() ? session_->Type(keys) : session_->Key(key));
        QFETCH(QString, title);
        const std::optional<SwayWindow> window = session_->WaitForWindow(title, std::chrono::seconds(10));
        QVERIFY(window);
        QCOMPARE(window->pid, pid);
        QCOMPARE(window->shell, QStringLiteral("xdg_shell"));
        QVERIFY(window->focused);
    }

    // Qt draws at the outputs' scale in device pixels; the window keeps its size in the
    // layout, and its text fits: the widest caption ends before its label and button do.
    void textFitsAtEachScale_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    void textFitsAtEachScale() {
        QFETCH(double, scale);
        QVERIFY(StartSession(SessionOptions::Scaled(scale)));
        const std::optional<SwayWindow> window = ShowHuemint();
        QVERIFY(window);
        QCOMPARE(window->rect.width(), kClientSize.width());
        QVERIFY(window->rect.height() > kClientSize.height());  // the menu bar on top

        const QImage screen = session_->Screenshot();
        QCOMPARE(screen.size(), session_->LayoutExtent() * scale);
        const QPoint origin = ClientOrigin(*window);

        const QRect label = ToDevice(kHintLabel.translated(origin), scale);
        const QRect beside(origin + QPoint(kHintLabel.left() - 4, kHintLabel.center().y()), QSize(1, 1));
        const QRect hint = InkBounds(screen, label, screen.pixel(ToDevice(beside, scale).topLeft()));
        QVERIFY2(hint.width() > label.width() / 2, "the hint is not drawn in its label");
        QVERIFY2(hint.right() < label.right() - 2 && hint.top() > label.top(), "the hint is cut off");

        const QRect face = ToDevice(kClipButton.translated(origin).adjusted(4, 4, -4, -4), scale);
        const QRect caption = InkBounds(screen, face, screen.pixel(face.topLeft()));
        QVERIFY2(caption.width() > face.width() / 2, "Clip N Quit is not drawn on its button");
        QVERIFY2(caption.left() > face.left() + 1 && caption.right() < face.right() - 1, "Clip N Quit is cut off");
    }

    // A Wayland session whose Qt lacks qt6-wayland, with no DISPLAY: Qt can start no
    // platform. The program says so in one line and ends with status 1; it never aborts.
    void endsWithOneLineWithoutQtsWaylandPlatform() {
        QVERIFY(StartSession({.xwayland = false}));
        const QTemporaryDir qt;
        QVERIFY(MakeQtWithoutWayland(qt));

        QProcess huemint;
        QProcessEnvironment environment = session_->Environment();  // no QT_QPA_PLATFORM, as a user has
        huemint.setProcessEnvironment(environment);
        huemint.start(qt.filePath(QStringLiteral("huemint")));
        QVERIFY(huemint.waitForFinished(20000));
        QCOMPARE(huemint.exitStatus(), QProcess::NormalExit);
        const QByteArray output = huemint.readAllStandardError() + huemint.readAllStandardOutput();
        QCOMPARE(huemint.exitCode(), 1);
        QCOMPARE(output.count('\n'), 1);
        QVERIFY2(output.startsWith("huemint: ") && output.endsWith('\n'), output.constData());
        QVERIFY2(output.contains("qt6-wayland"), output.constData());
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    TestWaylandWindow test;
    return RunWithWaylandSession(test, argc, argv);
}

#include "tst_wayland_window.moc"
