// What users add to Qt through plugins works after start-up, as in a plain Qt program: a
// style plugin (Adwaita), SVG icons of the icon theme that GTK's settings name under the
// GTK platform theme, and input through a platform input context (compose: a dead key
// and a letter make one character). The program runs on an X display of its own
// (xvfb-run), as under a desktop.

#include "app/app_info.h"
#include "platform/message_boxes.h"
#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "ui/main/frm_convert.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace huemint;

namespace {

constexpr QRgb kIconColor = qRgb(0xFF, 0x00, 0xFF);
constexpr xcb_keysym_t kDeadAcute = 0xFE51;

bool WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// An icon theme of SVG icons only, as GNOME's are, named in GTK's settings.
bool MakeDesktop(const QString& home) {
    return WriteFile(home + "/icons/HuemintSvg/index.theme",
                     "[Icon Theme]\nName=HuemintSvg\nDirectories=scalable\n\n"
                     "[scalable]\nSize=48\nMinSize=8\nMaxSize=512\nType=Scalable\n") &&
           WriteFile(home + "/icons/HuemintSvg/scalable/dialog-warning.svg",
                     "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>"
                     "<rect width='48' height='48' fill='#FF00FF'/></svg>\n") &&
           WriteFile(home + "/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=HuemintSvg\n");
}

xcb_connection_t* Connection() { return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

struct Free {
    void operator()(void* pointer) const { std::free(pointer); }
};

// The keycodes of the keysyms, in order; 0 for one not on the keyboard. A keysym of 0
// asks for a keycode without any keysym.
std::vector<xcb_keycode_t> FindKeys(const std::vector<xcb_keysym_t>& wanted) {
    const xcb_setup_t* setup = xcb_get_setup(Connection());
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, Free> map(xcb_get_keyboard_mapping_reply(
        Connection(), xcb_get_keyboard_mapping(Connection(), setup->min_keycode, count), nullptr));
    std::vector<xcb_keycode_t> found(wanted.size(), 0);
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int key = count - 1; key >= 0; --key) {
        const xcb_keysym_t* row = keysyms + key * map->keysyms_per_keycode;
        const bool empty = std::all_of(row, row + map->keysyms_per_keycode, [](xcb_keysym_t k) { return k == 0; });
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (wanted[i] == 0 ? empty : row[0] == wanted[i]) {
                found[i] = static_cast<xcb_keycode_t>(setup->min_keycode + key);
            }
        }
    }
    return found;
}

void Tap(xcb_keycode_t key) {
    xcb_test_fake_input(Connection(), XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(Connection(), XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(Connection());
}

}  // namespace

class TestStartUpPlugins : public QObject {
    Q_OBJECT

private slots:
    void styleOfTheDesktop() {
        QCOMPARE(QApplication::style()->name(), QStringLiteral("adwaita"));
        const std::unique_ptr<QStyle> dark(QStyleFactory::create(QStringLiteral("Adwaita-Dark")));
        QVERIFY(dark);
    }

    void svgIconOfTheIconTheme() {
        QCOMPARE(QIcon::themeName(), QStringLiteral("HuemintSvg"));
        // The program's own message box, with the warning icon, as the user sees it.
        QImage icon;
        QTimer::singleShot(0, [&icon] {
            QWidget* box = QApplication::activeModalWidget();
            if (box != nullptr && QTest::qWaitForWindowExposed(box)) {
                icon = test::Control<QLabel>(box, "qt_msgboxex_icon_label")->grab().toImage();
            }
            if (box != nullptr) {
                box->close();
            }
        });
        platform::QtMessageBoxes(QStringLiteral("Huemint"))
            .Show(QStringLiteral("Warning"), {}, platform::MessageIcon::Warning);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixelColor(icon.width() / 2, icon.height() / 2).rgb(), kIconColor);
    }

    void typingThroughAnInputContext() {
        test::RecordingServices recording;
        ui::frmConvert window(recording.services);
        QVERIFY(test::ShowActive(&window));
        auto* hex = test::Control<QLineEdit>(&window, "txtHex");
        hex->setFocus();
        hex->clear();

        // A dead acute on a spare key; the X server tells every client of the new map.
        const std::vector<xcb_keycode_t> keys = FindKeys({0, 'e'});
        QVERIFY(keys[0] != 0 && keys[1] != 0);
        xcb_change_keyboard_mapping(Connection(), 1, keys[0], 1, &kDeadAcute);
        xcb_flush(Connection());
        QTRY_COMPARE(FindKeys({kDeadAcute})[0], keys[0]);
        QTest::qWait(200);

        Tap(keys[0]);
        Tap(keys[1]);
        QTRY_COMPARE(hex->text(), QStringLiteral("\u00E9"));
    }
};

int main(int argc, char* argv[]) {
    const QTemporaryDir home;
    if (!home.isValid() || !MakeDesktop(home.path())) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", (home.path() + ":/usr/share").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    qputenv("QT_STYLE_OVERRIDE", "Adwaita");
    qputenv("QT_IM_MODULE", "compose");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication application(argc, argv);
    app::SetUp(application);
    {
        // As the program makes its main window: the plugins below load afterwards all the same.
        const app::BuiltInImageFormatsOnly builtInImageFormats;
        test::RecordingServices recording;
        const ui::frmConvert window(recording.services);
    }
    TestStartUpPlugins test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_start_up_plugins.moc"
