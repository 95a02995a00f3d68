// The About box: what it shows, its links, its keys, and System Info over a registry
// and shell that record what was asked of them.

#include "app/app_info.h"
#include "ui/classic/fonts.h"
#include "ui/classic/system_colors.h"
#include "ui/classic/twips.h"
#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "ui/info/frm_about.h"
#include "ui/info/show_window.h"
#include "ui/main/frm_convert.h"

#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace huemint;
using classic::TwipsRect;

namespace {

// What a user sees when System Info finds no viewer: one box, OK only, the program's title.
const QList<platform::Message> kUnavailableOnce = {
    {"Huemint", {"System Information Is Unavailable At This Time"}, platform::MessageIcon::None}};
// System Info looks in these two keys in this order. The first is expected to hold the viewer's
// full path in PATH, the second its folder in MSINFO. startSysInfo compares the recorded key names
// with these strings exactly.
const std::string kViewerKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kViewer = "C:\\Program Files\\Viewer\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Viewer";
// Differs from kViewer only in letter case. The comparison in startSysInfo is case-sensitive, so
// the recorded path tells which of the two locations it came from.
const std::string kFolderViewer = kFolder + "\\MSINFO32.EXE";

// The box as the About menu item opens it.
struct AboutFixture {
    // Owned by the fixture and handed to the box as its services, so it must outlive the box. It
    // also stays readable after the box has gone, which keys() relies on.
    test::RecordingServices recording;
    // Becomes null by itself when the box is deleted. keys() waits for that, and the destructor's
    // delete then does nothing.
    QPointer<ui::frmAbout> box;

    // Waits until the box is active, because QApplication::focusWidget() and the key tests depend
    // on the active window. qFail records the failure but does not leave the test function.
    AboutFixture() {
        ui::ShowSingleInstance(box, recording.services);
        if (!QTest::qWaitForWindowActive(box)) {
            QTest::qFail("the About box did not become active", __FILE__, __LINE__);
        }
    }
    // The body runs before the members are destroyed, so the box is deleted while its services
    // still exist.
    ~AboutFixture() { delete box; }
    AboutFixture(const AboutFixture&) = delete;
    AboutFixture& operator=(const AboutFixture&) = delete;

    QLabel* label(const QString& name) const { return test::Control<QLabel>(box, name); }
    QPushButton* button(const QString& name) const { return test::Control<QPushButton>(box, name); }
    const QList<platform::Message>& messages() const { return recording.messageBoxes.shown; }
};

// Copies by the array's size rather than up to a zero, so the zero bytes in the registry rows are
// kept: the path followed by '\0' gives 37 bytes, without it 36.
std::vector<std::uint8_t> Bytes(const QByteArray& data) { return {data.begin(), data.end()}; }

// topLevelWidgets() also lists hidden windows, so a box that was merely hidden instead of deleted
// would still be counted.
QList<QWidget*> AboutBoxes() {
    QList<QWidget*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmAbout") {
            boxes.append(window);
        }
    }
    return boxes;
}

// Asks for the role the widget really paints its text with, so the check does not depend on which
// palette role carries the color.
QColor TextColor(const QWidget* widget) { return widget->palette().color(widget->foregroundRole()); }

}  // namespace

// A registry location in a row: its value's type and data, or one of these.
constexpr int kNoKey = -1;
// Both markers are negative, so startSysInfo can test for "type >= 0" before writing a value.
// kNoKey leaves the key out altogether; kNoValue creates it with an unrelated value only.
constexpr int kNoValue = -2;

// Qt Test runs initTestCase once before the others, then each remaining slot, repeating a slot for
// every row of its _data partner. Each test builds its own box and recorders, so nothing recorded
// in one test reaches the next.
class TestFrmAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUp(*qApp); }

    void window() {
        AboutFixture f;
        QCOMPARE(f.box->windowTitle(), "About Huemint");
        QCOMPARE(f.box->parentWidget(), nullptr);
        QCOMPARE(f.box->windowType(), Qt::Dialog);
        QVERIFY(!f.box->isModal());
        QVERIFY(!(f.box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // At 96 dots an inch a pixel is 15 twips, which makes this 379 by 298 pixels. Equal
        // minimum and maximum sizes keep the user from resizing the box.
        const QSize client(classic::TwipsToPixels(5685), classic::TwipsToPixels(4470));
        QCOMPARE(f.box->minimumSize(), client);
        QCOMPARE(f.box->maximumSize(), client);
        QCOMPARE(f.box->geometry().topLeft(), classic::TwipsPoint(2340, 1935));

        // Its own icons: the picture is neither the window's icon nor the program's.
        const QImage picture = f.label("picIcon")->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(f.label("picIcon")->geometry(), TwipsRect(240, 240, 510, 510));
        // The label is larger than its 32-pixel picture (510 twips are 34 pixels at 96 dots an
        // inch), so its background color can show around the picture.
        QCOMPARE(f.label("picIcon")->palette().color(QPalette::Window),
                 classic::ColorFromValue(classic::system_color::WindowBackground));
        // QImage comparison also compares the pixel format. Without the conversion two identical
        // icons in different formats would count as different, and the inequality checks below
        // would prove nothing.
        const QImage windowIcon = f.box->windowIcon().pixmap(32, 32).toImage().convertToFormat(picture.format());
        const QImage appIcon = app::ApplicationIcon().pixmap(32, 32).toImage().convertToFormat(picture.format());
        QVERIFY(!windowIcon.isNull());
        QVERIFY(windowIcon != picture);
        QVERIFY(windowIcon != appIcon);
    }

    // An empty text means that the wording is not compared; such a row still checks the label's
    // place and that its text fits.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << "lblTitle" << TwipsRect(1050, 240, 3885, 360) << "Huemint";
        QTest::newRow("version") << "lblVersion" << TwipsRect(1050, 660, 3885, 225) << "Version 1.0.0";
        QTest::newRow("description") << "lblDescription" << TwipsRect(1080, 1005, 3885, 1050) << "";
        QTest::newRow("homepage heading") << "Label1" << TwipsRect(1080, 2160, 1335, 255) << "HOMEPAGE:";
        QTest::newRow("e-mail heading") << "Label2" << TwipsRect(960, 2400, 1695, 255) << "Email Address:";
        QTest::newRow("companion note") << "Label3" << TwipsRect(1080, 2760, 3855, 615) << "";
        QTest::newRow("disclaimer") << "lblDisclaimer" << TwipsRect(255, 3585, 3870, 825) << "";
    }
    // Texts given here are exact; the paragraphs must fit their labels.
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        AboutFixture f;
        QLabel* label = f.label(name);
        QCOMPARE(label->geometry(), geometry);
        if (!text.isEmpty()) {
            QCOMPARE(label->text(), text);
        }
        // The height the text takes when wrapped at the label's width. A larger value than the
        // label's height would mean that the last lines are cut off.
        const int needed = label->heightForWidth(geometry.width());
        QVERIFY2(needed <= geometry.height(), qPrintable(QString("needs %1 pixels").arg(needed)));
    }

    void colorsAndFonts() {
        AboutFixture f;
        for (const QString name : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
            QCOMPARE(TextColor(f.label(name)), QColor(Qt::black));
        }
        QCOMPARE(TextColor(f.label("Label1")), QColor(0, 0x40, 0));
        QCOMPARE(TextColor(f.label("Label2")), QColor(0, 0x40, 0x40));
        for (const QString name : {"Label1", "Label2"}) {
            // alignment() also carries the vertical flags, which would make a plain comparison
            // with AlignRight fail.
            QCOMPARE(f.label(name)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QVERIFY(f.label(name)->font().bold());
            QCOMPARE(f.label(name)->font().pointSizeF(), 9.75);
        }
        QCOMPARE(f.button("cmdOK")->text(), "OK");
        QCOMPARE(f.button("cmdOK")->geometry(), TwipsRect(4245, 3585, 1260, 345));
        QCOMPARE(f.button("cmdSysInfo")->text(), "&System Info...");
        QCOMPARE(f.button("cmdSysInfo")->geometry(), TwipsRect(4260, 4035, 1245, 345));
    }

    // Blue, underlined, as large as their text, with a pointing hand over them.
    void linkStyle() {
        AboutFixture f;
        const QStringList names = {"lblLinks_0", "lblLinks_1"};
        const QList<QPoint> corners = {classic::TwipsPoint(2760, 2160), classic::TwipsPoint(2760, 2400)};
        for (qsizetype i = 0; i < names.size(); ++i) {
            QLabel* link = f.label(names[i]);
            QCOMPARE(link->pos(), corners[i]);
            // A label as large as its size hint has no empty area beside the text that would show
            // the hand or react to a click.
            QCOMPARE(link->size(), link->sizeHint());
            QCOMPARE(TextColor(link), QColor(0, 0, 0xFF));
            QVERIFY(link->font().underline());
            QCOMPARE(link->font().pointSizeF(), 8.25);
            const QCursor cursor = link->cursor();
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.hotSpot(), QPoint(5, 0));
            // A bitmap cursor consists of two one-bit pictures. Where the mask is 1 the bitmap
            // chooses black (1) or white (0); where both are 0 the screen shows through. The
            // corner at 0, 0 is checked as lying outside the mask.
            const QImage hand = cursor.bitmap().toImage();
            const QImage mask = cursor.mask().toImage();
            QCOMPARE(hand.size(), QSize(32, 32));
            // The hot spot is on the fingertip, a black and opaque pixel.
            QCOMPARE(hand.pixelIndex(5, 0), 1);
            QCOMPARE(mask.pixelIndex(5, 0), 1);
            QCOMPARE(mask.pixelIndex(0, 0), 0);
        }
        QVERIFY(!f.label("lblLinks_0")->text().contains('@'));
        QVERIFY(f.label("lblLinks_1")->text().contains('@'));
    }

    // A grey line, and one pixel lower a white line twice as thick.
    void engravedSeparator() {
        AboutFixture f;
        auto* grey = test::Control<QWidget>(f.box, "Line1_1");
        auto* white = test::Control<QWidget>(f.box, "Line1_0");
        // Both lines end at the same right edge: 6 + 371 and 7 + 370 are both 377. Grey takes
        // pixel row 235 and white rows 236 and 237, so they do not overlap.
        QCOMPARE(grey->geometry(), QRect(6, 235, 377 - 6, 1));
        QCOMPARE(white->geometry(), QRect(7, 236, 377 - 7, 2));
        QCOMPARE(grey->palette().color(grey->backgroundRole()), QColor(0x80, 0x80, 0x80));
        QCOMPARE(white->palette().color(white->backgroundRole()), QColor(Qt::white));
        // A plain child widget does not paint its palette background unless this is set; the
        // colors checked above would be right and the lines still invisible.
        QVERIFY(grey->autoFillBackground() && white->autoFillBackground());
    }

    void links_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");  // empty: as the box shows it
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("target");  // empty: nothing handed over
        QTest::newRow("homepage") << 0 << "" << int(Qt::LeftButton) << "www.huemint.org";
        QTest::newRow("e-mail") << 1 << "" << int(Qt::LeftButton) << "mailto:hello@huemint.org";
        // The address is taken from the caption at the time of the click. The e-mail link drops
        // the blanks around it before adding "mailto:", while the homepage row below expects its
        // caption to be passed on unchanged, blanks included.
        QTest::newRow("e-mail with blanks") << 1 << "  ab@example.org " << int(Qt::LeftButton)
                                            << "mailto:ab@example.org";
        QTest::newRow("address with blanks") << 0 << " www.example.org  " << int(Qt::LeftButton)
                                             << " www.example.org  ";
        QTest::newRow("right button") << 0 << "" << int(Qt::RightButton) << "";
    }
    void links() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, button);
        QFETCH(QString, target);
        AboutFixture f;
        f.recording.shell.openResult = 2;  // the shell cannot open it, which shows nothing
        QLabel* link = f.label(QString("lblLinks_%1").arg(index));
        if (!caption.isEmpty()) {
            link->setText(caption);
        }
        QTest::mouseClick(link, Qt::MouseButton(button));
        if (target.isEmpty()) {
            QVERIFY(f.recording.shell.opened.empty());
        } else {
            // Only the file is filled in and the whole request is compared, so any other field
            // that differs from its default fails the test.
            platform::ShellRequest expected;
            expected.file = target.toStdString();
            QCOMPARE(f.recording.shell.opened.size(), std::size_t{1});
            QVERIFY(f.recording.shell.opened.front() == expected);  // no owner, verb or options; normal window
        }
        QVERIFY(f.messages().isEmpty());
    }

    // Two Tabs lead back to OK, which shows that the two buttons are the only stops and that the
    // links are not reached by keyboard.
    void focusAndTabOrder() {
        AboutFixture f;
        QCOMPARE(QApplication::focusWidget(), f.button("cmdOK"));
        QTest::keyClick(f.button("cmdOK"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.button("cmdSysInfo"));
        QTest::keyClick(f.button("cmdSysInfo"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.button("cmdOK"));
    }

    // With an empty registry, starting System Info shows the message and keeps the box.
    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter at opening") << "cmdOK" << int(Qt::Key_Return) << 0 << true;
        // Qt reports the keypad's Enter as a key of its own, with the keypad modifier, so it needs
        // a row beside Return.
        QTest::newRow("keypad Enter at opening") << "cmdOK" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape) << 0 << true;
        // Enter presses the button that has the focus, so here it starts System Info instead of
        // closing the box through OK.
        QTest::newRow("Enter on System Info") << "cmdSysInfo" << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("Alt+S") << "cmdOK" << int(Qt::Key_S) << int(Qt::AltModifier) << false;
    }
    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        AboutFixture f;
        f.button(focus)->setFocus();
        QTest::keyClick(f.button(focus), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (closes) {
            QTRY_VERIFY(f.box.isNull());  // closing unloads it
            // Reads the recorder, not the box, which no longer exists here.
            QVERIFY(f.messages().isEmpty());
        } else {
            QTRY_COMPARE(f.messages(), kUnavailableOnce);  // an access key clicks a moment later
            QVERIFY(f.box->isVisible());
        }
    }

    // Two presses of F4 must give one box, and a press after OK a new one. The main window is
    // activated before each press because the shortcut works from the active window.
    void okUnloadsAndTheMenuLoadsAfresh() {
        test::RecordingServices recording;
        ui::frmConvert mainWindow(recording.services);
        QVERIFY(test::ShowActive(&mainWindow));
        QTest::keyClick(&mainWindow, Qt::Key_F4);
        QVERIFY(test::ShowActive(&mainWindow));
        QTest::keyClick(&mainWindow, Qt::Key_F4);
        const QList<QWidget*> boxes = AboutBoxes();
        QCOMPARE(boxes.size(), 1);
        QPointer<QWidget> box = boxes.first();
        QVERIFY(QTest::qWaitForWindowActive(box));
        QCOMPARE(box->parentWidget(), nullptr);

        // Marks this instance. If OK only hid the box, the next F4 would bring back "changed"
        // instead of "Huemint".
        test::Control<QLabel>(box, "lblTitle")->setText("changed");
        QTest::mouseClick(test::Control<QPushButton>(box, "cmdOK"), Qt::LeftButton);
        QTRY_VERIFY(box.isNull());
        QVERIFY(test::ShowActive(&mainWindow));
        QTest::keyClick(&mainWindow, Qt::Key_F4);
        QCOMPARE(AboutBoxes().size(), 1);
        box = AboutBoxes().first();
        QCOMPARE(test::Control<QLabel>(box, "lblTitle")->text(), "Huemint");
        // The box has no parent, so the main window would not delete it. It has to go before the
        // recorders declared at the top do.
        delete box;
    }

    // The started column lists every path handed to the shell, including those that failed to
    // start. keysOpened counts the locations tried, beginning with the first.
    void startSysInfo_data() {
        QTest::addColumn<int>("type1");  // location 1: the viewer's path
        QTest::addColumn<QByteArray>("data1");
        QTest::addColumn<int>("type2");  // location 2: the viewer's folder
        QTest::addColumn<bool>("folderHasViewer");
        QTest::addColumn<bool>("viewerStarts");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<int>("keysOpened");
        QTest::addColumn<bool>("unavailable");

        const QByteArray path = QByteArray::fromStdString(kViewer);
        const QString viewer = QString::fromStdString(kViewer);
        const QString folderViewer = QString::fromStdString(kFolderViewer);
        const int text = int(platform::RegString);
        QTest::newRow("location 1") << text << path + '\0' << text << true << true << QStringList{viewer} << 1 << false;
        QTest::newRow("location 1 without closing zero")
            << text << path << kNoKey << false << true << QStringList{viewer} << 1 << false;
        // A path found at location 1 settles the matter: when it does not start, location 2 is not
        // tried, even though its folder has the viewer.
        QTest::newRow("location 1 does not start")
            << text << path + '\0' << text << true << false << QStringList{viewer} << 1 << true;
        // The four bytes are a little-endian number, 0x2A = 42, which is turned into the text "42"
        // and started as if it were a path. The explicit length keeps the zero bytes in the array.
        QTest::newRow("location 1 a number")
            << int(platform::RegDword) << QByteArray("\x2A\0\0\0", 4) << text << true << true << QStringList{"42"}
            << 1 << true;
        // A value of a type that is neither text nor number counts as found but gives an empty
        // path, which is still handed to the shell. The list with one empty string says so; the
        // empty list in the next row means that nothing was started.
        QTest::newRow("location 1 another type")
            << 2 << path + '\0' << text << true << true << QStringList{""} << 1 << true;
        QTest::newRow("location 1 empty") << text << QByteArray() << text << true << true << QStringList{} << 1 << true;
        // 1024 characters and the closing zero make 1025 bytes. A value that long counts as not
        // found, so the search goes on to location 2.
        QTest::newRow("location 1 over 1024 bytes")
            << text << QByteArray(1024, 'x') + '\0' << text << true << true << QStringList{folderViewer} << 2 << false;
        QTest::newRow("location 1 key missing")
            << kNoKey << QByteArray() << text << true << true << QStringList{folderViewer} << 2 << false;
        QTest::newRow("location 1 value missing")
            << kNoValue << QByteArray() << text << true << true << QStringList{folderViewer} << 2 << false;
        // The folder from location 2 is used only if the viewer's file is in it; otherwise nothing
        // is started.
        QTest::newRow("location 2 without the viewer")
            << kNoKey << QByteArray() << text << false << true << QStringList{} << 2 << true;
        QTest::newRow("location 2 viewer does not start")
            << kNoKey << QByteArray() << text << true << false << QStringList{folderViewer} << 2 << true;
        QTest::newRow("location 2 value missing")
            << kNoKey << QByteArray() << kNoValue << true << true << QStringList{} << 2 << true;
        QTest::newRow("neither") << kNoKey << QByteArray() << kNoKey << true << true << QStringList{} << 2 << true;
    }
    void startSysInfo() {
        QFETCH(int, type1);
        QFETCH(QByteArray, data1);
        QFETCH(int, type2);
        QFETCH(bool, folderHasViewer);
        QFETCH(bool, viewerStarts);
        QFETCH(QStringList, started);
        QFETCH(int, keysOpened);
        QFETCH(bool, unavailable);
        AboutFixture f;
        test::RecordingRegistry& registry = f.recording.registry;
        test::RecordingShell& shell = f.recording.shell;
        if (type1 != kNoKey) {
            // Writing an unrelated value creates the key, so that a key without the wanted value
            // can be told from a missing key.
            registry.keys[kViewerKey]["Other"] = {platform::RegString, Bytes("x")};
        }
        if (type1 >= 0) {
            registry.keys[kViewerKey]["PATH"] = {std::uint32_t(type1), Bytes(data1)};
        }
        if (type2 != kNoKey) {
            registry.keys[kLocationKey]["Other"] = {platform::RegString, Bytes("x")};
        }
        if (type2 >= 0) {
            registry.keys[kLocationKey]["MSINFO"] = {std::uint32_t(type2), Bytes(QByteArray::fromStdString(kFolder))};
        }
        // Only location 2's file is ever registered here. Location 1's path is started without
        // such a check, as the row without closing zero shows.
        if (folderHasViewer) {
            shell.ordinaryFiles.insert(kFolderViewer);
        }
        if (viewerStarts) {
            // The shell starts just these two paths, so "42" and the empty path fail even in rows
            // where viewerStarts is true.
            shell.programs = {kViewer, kFolderViewer};
        }

        QTest::mouseClick(f.button("cmdSysInfo"), Qt::LeftButton);

        QStringList startedPaths;
        for (const std::string& path : shell.started) {
            startedPaths.append(QString::fromStdString(path));
        }
        QCOMPARE(startedPaths, started);
        QCOMPARE(f.messages(), unavailable ? kUnavailableOnce : QList<platform::Message>{});
        const std::vector<std::string> keys = {kViewerKey, kLocationKey};
        // The expected keys are the first keysOpened entries: 1 gives the viewer key alone, 2
        // gives both in order. Attempts on missing keys count too, as the last row expects 2 with
        // neither key present.
        QCOMPARE(registry.opened, std::vector<std::string>(keys.begin(), keys.begin() + keysOpened));
        QVERIFY(registry.openKeys.empty());  // every key that opened was closed
        for (std::uint32_t access : registry.accessMasks) {
            QCOMPARE(access, platform::KeyRead);
        }
        QVERIFY(f.box->isVisible());
    }

#ifndef _WIN32
    // Without a registry both lookups fail, and the message comes once.
    void systemWithoutRegistry() {
        // The services are put together by hand to exchange only the registry for the system's
        // own; message boxes and shell are still the recorders checked below.
        test::RecordingServices recording;
        platform::SystemRegistry registry;
        platform::Services services{recording.messageBoxes, recording.clipboard, registry, recording.shell,
                                    recording.history.store, recording.settings};
        ui::frmAbout box(services);
        QTest::mouseClick(test::Control<QPushButton>(&box, "cmdSysInfo"), Qt::LeftButton);
        QCOMPARE(recording.messageBoxes.shown, kUnavailableOnce);
        QVERIFY(recording.shell.started.empty());
    }
#endif
};

// Creates the QApplication and runs the tests. The .moc file included after it holds the
// meta-object code for the class, which is needed because the class is defined in a .cpp file.
QTEST_MAIN(TestFrmAbout)
#include "tst_frm_about.moc"
