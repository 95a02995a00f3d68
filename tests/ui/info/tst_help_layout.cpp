// What the two help windows show: window settings, every control's place, text,
// colours and font, the scale rows, the paragraphs, and how the frames are drawn.

#include "help_fixture.h"

#include "app/app_info.h"
#include "color/contrast.h"
#include "ui/classic/fonts.h"
#include "ui/classic/graphics.h"
#include "ui/classic/system_colors.h"
#include "ui/classic/twips.h"
#include "tests/support/gui_test.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace huemint;
using classic::ColorFromValue;
using classic::TwipsRect;

namespace {

constexpr std::uint32_t kDesktop = classic::system_color::Desktop;
constexpr std::uint32_t kButtonFace = classic::system_color::ButtonFace;
constexpr std::uint32_t kWindowText = classic::system_color::WindowText;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Rendering every icon at 32 by 32 lets two of them be compared pixel by pixel.
QImage IconImage(const QWidget* window) { return window->windowIcon().pixmap(32, 32).toImage(); }

// Shared by the tests that run once for each help window; they fetch the column by the name
// "window".
void AddWindowRows() {
    QTest::addColumn<QString>("window");
    QTest::newRow("frmHow") << "frmHow";
    QTest::newRow("frmColor") << "frmColor";
}

// The pixels of a one-pixel outline drawn inside `rect`.
QList<QPoint> EdgePixels(const QRect& rect) {
    QList<QPoint> pixels;
    // The corners belong to the two horizontal edges, and the vertical loop leaves them out. A
    // rectangle 4 wide and 3 high gives 8 + 2 = 10 pixels, each listed once.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        pixels << QPoint(x, rect.top()) << QPoint(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        pixels << QPoint(rect.left(), y) << QPoint(rect.right(), y);
    }
    return pixels;
}

// A text or outline keeps its layout's colour where that stands out from the background
// enough; elsewhere it is black or white, and stands out.
void VerifyDrawnColor(const QColor& drawn, std::uint32_t laidOut, std::uint32_t background, double minimum) {
    // QColor returns its components as int, from 0 to 255, so narrowing them to bytes loses
    // nothing.
    const auto rgb = [](const QColor& c) {
        return color::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    };
    const QColor behind = ColorFromValue(background);
    // The branch is chosen by the contrast of the laid-out pair and not by what was drawn, so
    // replacing a colour that already stands out fails as well.
    if (color::ContrastRatio(rgb(ColorFromValue(laidOut)), rgb(behind)) >= minimum) {
        // A failing comparison returns only from this helper. The failure is recorded, and the
        // caller may go on with its remaining checks.
        QCOMPARE(drawn, ColorFromValue(laidOut));
    } else {
        QVERIFY2(drawn == Qt::black || drawn == Qt::white, qPrintable(drawn.name()));
        // Being black or white is not enough: black on a dark background passes the check above
        // and fails here.
        QVERIFY2(color::ContrastRatio(rgb(drawn), rgb(behind)) >= minimum, qPrintable(drawn.name()));
    }
}

}  // namespace

class TestHelpLayout : public QObject {
    Q_OBJECT

private slots:
    // Comes before every test, because each of them builds windows that should find the
    // application set up.
    void initTestCase() { app::SetUp(*qApp); }

    void windowSettings_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientTwips");
        QTest::addColumn<std::uint32_t>("background");
        QTest::newRow("frmHow") << "frmHow" << "  How to use this tool." << QSize(6165, 5925) << kDesktop;
        QTest::newRow("frmColor") << "frmColor" << "  About Colors and Number Systems" << QSize(6720, 6585)
                                  << kButtonFace;
    }
    void windowSettings() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, clientTwips);
        QFETCH(std::uint32_t, background);
        // Each data row gets a main window of its own, and the fixture's destructor removes the
        // help window before the next row starts.
        test::HelpWindowsFixture f;
        QWidget* help = f.Open(window);
        QCOMPARE(help->windowTitle(), caption);
        // QWidget::size() leaves out the title bar and the window frame, so it is compared with
        // the client size.
        QCOMPARE(help->size(), QSize(classic::TwipsToPixels(clientTwips.width()),
                                     classic::TwipsToPixels(clientTwips.height())));
        QVERIFY(help->autoFillBackground());
        QCOMPARE(help->palette().color(QPalette::Window), ColorFromValue(background));

        // A window of its own, in the task bar, sizable from its title bar.
        QCOMPARE(help->parentWidget(), nullptr);
        QCOMPARE(help->windowType(), Qt::Window);
        // The hint combines the minimize and maximize flags, and testFlags() is true only when
        // both are set.
        QVERIFY(help->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint));
        // These are Qt's own defaults, so this and the next check show that the window sets no
        // limit in either direction.
        QCOMPARE(help->minimumSize(), QSize(0, 0));
        QCOMPARE(help->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void iconsAreTheirOwn() {
        test::HelpWindowsFixture f;
        // Opening the second window activates the main window again first, and the first help
        // window stays open meanwhile.
        const QImage how = IconImage(f.Open("frmHow"));
        const QImage color = IconImage(f.Open("frmColor"));
        const QImage application = app::ApplicationIcon().pixmap(32, 32).toImage();
        // A null image would differ from the other icons and let the comparisons below pass.
        QVERIFY(!how.isNull());
        QVERIFY(!color.isNull());
        QVERIFY(how != application);
        QVERIFY(color != application);
        QVERIFY(how != color);
    }

    // Paragraph texts are checked by paragraphs(); a null text here means "not checked".
    void controls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::uint32_t>("color");       // text, or a shape's border, as laid out
        QTest::addColumn<std::uint32_t>("background");  // a label's, or the window's under a shape
        QTest::addColumn<qreal>("points");              // 0: the default dialog font
        QTest::addColumn<bool>("centred");

        // Data streamed into a row must have exactly its column's type, and the parameter types
        // see to that. The row's name is built from the window and the control, as in "frmHow
        // Label1".
        const auto row = [](const char* window, const char* name, const char* kind, QRect twips,
                            const QString& text, std::uint32_t color, std::uint32_t background, qreal points,
                            bool centred) {
            QTest::addRow("%s %s", window, name) << QString(window) << QString(name) << QString(kind) << twips
                                                 << text << color << background << points << centred;
        };
        // A null string, unlike "", so that controls() can tell "not checked" from "expected to be
        // empty".
        const QString paragraph;
        row("frmHow", "Shape5", "shape", {120, 120, 5895, 5655}, "", 0x00404040, kDesktop, 0, false);
        // Lies inside Shape5 with the same gap on both sides: 240 - 120 = 120 twips on the left,
        // and 6015 - 5895 = 120 on the right.
        row("frmHow", "Shape1", "shape", {240, 240, 5655, 5415}, "", kWhite, kDesktop, 0, false);
        row("frmHow", "Label2", "label", {1260, 360, 3615, 255}, "RGB and HEX inputs", kWhite, kDesktop, 12, true);
        row("frmHow", "Shape2", "shape", {540, 720, 5055, 975}, "", 0x00E0E0E0, kDesktop, 0, false);
        // Ends at 840 + 975 = 1815 twips, below the lower edge of Shape2 at 720 + 975 = 1695, so
        // it reaches over that edge.
        row("frmHow", "Label1", "label", {660, 840, 4815, 975}, paragraph, kWhite, kDesktop, 0, false);
        row("frmHow", "Label3", "label", {1260, 1920, 3615, 255}, "Color Box", kWhite, kDesktop, 12, true);
        row("frmHow", "Shape3", "shape", {540, 2280, 5055, 975}, "", 0x00E0E0E0, kDesktop, 0, false);
        row("frmHow", "Label4", "label", {660, 2400, 4815, 855}, paragraph, kWhite, kDesktop, 0, false);
        row("frmHow", "Label5", "label", {1260, 3480, 3615, 255}, "Clip N Quit", kWhite, kDesktop, 12, true);
        row("frmHow", "Shape4", "shape", {540, 3840, 5055, 1215}, "", 0x00E0E0E0, kDesktop, 0, false);
        row("frmHow", "Label6", "label", {720, 3960, 4695, 975}, paragraph, kWhite, kDesktop, 0, false);
        // For a button only the place and the text are compared, so the colours, size and
        // alignment in this row are fillers.
        row("frmHow", "cmdClose", "button", {2460, 5160, 1215, 375}, "Close", 0, 0, 0, false);

        // Reaches down to 120 + 495 = 615 twips, past the top edge of Shape2 at 480. This is one
        // of the crossings that framesStayWhole() examines.
        row("frmColor", "Label3", "label", {240, 120, 6135, 495},
            "A background on Number systems and the use of Color.", 0x00800000, kButtonFace, 9.75, true);
        row("frmColor", "Shape2", "shape", {120, 480, 6495, 6015}, "", kWindowText, kButtonFace, 0, false);
        row("frmColor", "Label4", "label", {2460, 720, 1695, 255}, "RGB", kWindowText, kButtonFace, 9.75, true);
        row("frmColor", "Label5", "label", {480, 960, 5655, 735}, paragraph, kWindowText, kButtonFace, 0, false);
        row("frmColor", "Label6", "label", {2700, 1920, 1215, 255}, "BINARY", kWindowText, kButtonFace, 9.75,
            true);
        row("frmColor", "Label7", "label", {480, 2160, 5655, 975}, paragraph, kWindowText, kButtonFace, 0, false);
        row("frmColor", "Label8", "label", {2700, 3360, 1215, 255}, "HEX", kWindowText, kButtonFace, 9.75, true);
        row("frmColor", "Label9", "label", {420, 3600, 5775, 855}, paragraph, kWindowText, kButtonFace, 0, false);
        row("frmColor", "Label10", "label", {600, 4680, 5415, 255},
            "Value scale for Decimal (base 10) vs. Hexidecimal (base 16)", classic::system_color::HighlightText,
            kButtonFace, 8.25, true);
        // Surrounds both scale rows: they lie between 5160 and 5775 twips from the top, the frame
        // between 5040 and 5895.
        row("frmColor", "Shape1", "shape", {540, 5040, 5535, 855}, "", classic::system_color::WindowBackground,
            kButtonFace, 0, false);
        // The scale rows' texts are checked by scaleRows().
        row("frmColor", "Label1", "label", {900, 5160, 5055, 255}, paragraph, kWindowText, kButtonFace, 0, false);
        row("frmColor", "Label2", "label", {900, 5520, 4815, 255}, paragraph, kWindowText, kButtonFace, 0, false);
        row("frmColor", "cmdClose", "button", {2700, 6000, 1215, 375}, "Close", 0, 0, 0, false);
    }
    void controls() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        QFETCH(std::uint32_t, color);
        QFETCH(std::uint32_t, background);
        QFETCH(qreal, points);
        QFETCH(bool, centred);
        test::HelpWindowsFixture f;
        QWidget* help = f.Open(window);
        auto* control = test::Control<QWidget>(help, name);
        // geometry() is relative to the parent, so the layout's coordinates hold only for direct
        // children of the window.
        QCOMPARE(control->parentWidget(), help);
        QCOMPARE(control->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));

        if (kind == "shape") {
            // This cast goes by the C++ type, so it works whether or not the class declares
            // Q_OBJECT.
            auto* shape = dynamic_cast<classic::ShapeOutline*>(control);
            QVERIFY(shape != nullptr);
            // Outlines and texts are held to separate minimum contrasts, so each branch passes its
            // own.
            VerifyDrawnColor(shape->borderColor(), color, background, color::kOutlineContrast);
        } else if (kind == "button") {
            auto* button = qobject_cast<QPushButton*>(control);
            QVERIFY(button != nullptr);
            QCOMPARE(button->text(), text);
            QVERIFY(!button->isDefault());
        } else {
            auto* label = qobject_cast<QLabel*>(control);
            QVERIFY(label != nullptr);
            if (!text.isNull()) {
                QCOMPARE(label->text(), text);
            }
            VerifyDrawnColor(label->palette().color(label->foregroundRole()), color, background,
                             color::kTextContrast);
            // Without this the label's background colour would not be painted, and the contrast
            // just checked would not be the one on the screen.
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->palette().color(label->backgroundRole()), ColorFromValue(background));
            // A size above zero also stands for bold; zero takes the default dialog font with
            // whatever size and weight that has.
            const QFont expected = points > 0 ? classic::SansSerifFont(points, classic::FontStyle::Bold)
                                              : classic::DefaultDialogFont();
            QCOMPARE(label->font().pointSizeF(), expected.pointSizeF());
            QCOMPARE(label->font().bold(), expected.bold());
            // QFontInfo names the family really used after substitution, so the check also holds
            // on a machine without the requested font.
            QCOMPARE(QFontInfo(label->font()).family(), QFontInfo(expected).family());
            QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
    }

    // Each paragraph sits under its heading, opens as it should and wraps within its
    // rectangle; a word of its subject tells the paragraphs apart.
    void paragraphs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QStringList>("subject");
        QTest::newRow("A") << "frmHow" << "Label1" << "  " << QStringList{"RGB", "HEX", "toHEX", "toRGB"};
        QTest::newRow("B") << "frmHow" << "Label4" << "" << QStringList{"preview", "browser"};
        QTest::newRow("C") << "frmHow" << "Label6" << "  " << QStringList{"clipboard", "#000000", "RGB(0,0,0)"};
        QTest::newRow("D") << "frmColor" << "Label5" << "..." << QStringList{"decimal", "255", "additive"};
        QTest::newRow("E") << "frmColor" << "Label7" << "..." << QStringList{"0 or 1", "byte", "8 bits"};
        QTest::newRow("F") << "frmColor" << "Label9" << "..." << QStringList{"HTML", "256", "0 to 255"};
    }
    void paragraphs() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, opening);
        QFETCH(QStringList, subject);
        test::HelpWindowsFixture f;
        auto* label = test::Control<QLabel>(f.Open(window), name);
        const QString text = label->text();
        QVERIFY2(text.startsWith(opening), qPrintable(text));
        // The character after the opening must not be blank, so "  " demands exactly two leading
        // blanks and "" demands none. The text has to be longer than its opening for this to be
        // read.
        QVERIFY2(!text.at(opening.size()).isSpace(), qPrintable(text));
        for (const QString& word : subject) {
            QVERIFY2(text.contains(word), qPrintable(word));
        }
        QVERIFY(label->wordWrap());
        // Asks how high the text gets when wrapped at the label's real width, so a longer wording
        // or a larger font that spills over is caught.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), "the paragraph does not fit");
    }

    // The rows as counted out: every value with the blanks that follow it.
    void scaleRows() {
        // Ten digits with three blanks each make 40 characters, and the tail adds 36, which gives
        // the 76 checked below.
        QString base10;
        for (int value = 0; value <= 9; ++value) {
            base10 += QString::number(value) + "   ";
        }
        base10 += "10   11  12  13  14  15      Base 10";
        QString base16;
        // Stops at 8 because the 9 is followed by four blanks and stands in the tail: 9 * 4 = 36
        // characters here and 44 there make 80.
        for (int value = 0; value <= 8; ++value) {
            base16 += QString::number(value) + "   ";
        }
        base16 += "9    A     B   C    D    E    F      Base 16";
        // Guards the expected texts themselves, since a blank lost from the literals above would
        // be hard to see.
        QCOMPARE(base10.size(), 76);
        QCOMPARE(base16.size(), 80);

        test::HelpWindowsFixture f;
        QWidget* help = f.Open("frmColor");
        for (const auto& [name, text] : {std::pair{"Label1", base10}, std::pair{"Label2", base16}}) {
            auto* label = test::Control<QLabel>(help, name);
            QCOMPARE(label->text(), text);
            QVERIFY(!label->wordWrap());
            // The row does not wrap, so any text wider than the label would be clipped.
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(), "the row is cut off");
        }
    }

    // Wherever a label's rectangle reaches over a frame's edge, the edge is drawn over
    // the label and stays whole.
    void framesStayWhole_data() { AddWindowRows(); }
    void framesStayWhole() {
        QFETCH(QString, window);
        test::HelpWindowsFixture f;
        QWidget* help = f.Open(window);
        // grab() draws the window and its children into one picture, so a pixel shows whichever
        // control ended up on top. The frames are direct children, so their geometry gives
        // positions in this picture.
        const QImage image = help->grab().toImage();
        int crossings = 0;
        for (QWidget* child : help->findChildren<QWidget*>()) {
            const auto* frame = dynamic_cast<const classic::ShapeOutline*>(child);
            if (frame == nullptr) {
                continue;
            }
            for (const QPoint& point : EdgePixels(frame->geometry())) {
                for (const QLabel* label : help->findChildren<QLabel*>()) {
                    if (label->geometry().contains(point)) {
                        ++crossings;
                        // A label drawn over the frame would leave its own background or text
                        // colour at this point.
                        QCOMPARE(image.pixelColor(point), frame->borderColor());
                    }
                }
            }
        }
        // Without a single crossing the loops would have compared nothing and the test would pass
        // emptily.
        QVERIFY(crossings > 0);
    }

    // Controls keep their places at any window size, and the window has no minimum size.
    void resizingMovesNothing_data() { AddWindowRows(); }
    void resizingMovesNothing() {
        QFETCH(QString, window);
        test::HelpWindowsFixture f;
        QWidget* help = f.Open(window);
        // Fetched once, so that index i means the same control before and after the resizing.
        const QList<QWidget*> controls = help->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QList<QRect> before;
        for (const QWidget* control : controls) {
            before.append(control->geometry());
        }
        // The sizes are applied one after the other, and both are compared with the places the
        // controls had at opening.
        for (const QSize size : {help->size() * 2, QSize(40, 30)}) {
            help->resize(size);
            // A minimum size would stop the window from shrinking to 40 by 30, and the places
            // would then be checked at some other size.
            QCOMPARE(help->size(), size);
            for (qsizetype i = 0; i < controls.size(); ++i) {
                QCOMPARE(controls.at(i)->geometry(), before.at(i));
            }
        }
    }
};

// Supplies main() and the application object; the generated include follows because it needs the
// complete class above.
QTEST_MAIN(TestHelpLayout)
#include "tst_help_layout.moc"
