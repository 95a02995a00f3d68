// Every window at the scale factor this run was started with (QT_SCALE_FACTOR): the
// layout keeps its size in device-independent pixels, every caption fits its control,
// the drawn frames and lines land whole on device pixels, without blending, and the
// About box's picture and link cursor stay sharp.

#include "tests/ui/window_fixture.h"

#include "app/app_info.h"
#include "ui/classic/graphics.h"
#include "ui/classic/twips.h"
#include "tests/support/gui_test.h"

#include <QApplication>
#include <QBitmap>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

using namespace huemint;

namespace {

qreal Factor() { return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(); }

// The device pixel at the centre of the device-independent pixel `p`: one that lies
// wholly inside it at any factor.
QPoint DevicePixel(QPoint p, qreal factor) {
    return {int(std::floor((p.x() + 0.5) * factor)), int(std::floor((p.y() + 0.5) * factor))};
}

// A stripe of one colour drawn on the client area by `drawn`, as a frame's edge or a line.
struct Stripe {
    const QWidget* drawn;
    QRect rect;  // client-area pixels
    Qt::Orientation orientation;
    QColor color;
};

// The four edges of an outline `thickness` pixels wide inside `rect`, without the
// corners, where the edges meet.
void AddOutline(QList<Stripe>& stripes, const QWidget* drawn, QRect rect, int thickness, QColor color) {
    const QRect along = rect.adjusted(thickness, thickness, -thickness, -thickness);
    stripes.append({drawn, {along.left(), rect.top(), along.width(), thickness}, Qt::Horizontal, color});
    stripes.append({drawn, {along.left(), rect.bottom() - thickness + 1, along.width(), thickness}, Qt::Horizontal,
                    color});
    stripes.append({drawn, {rect.left(), along.top(), thickness, along.height()}, Qt::Vertical, color});
    stripes.append({drawn, {rect.right() - thickness + 1, along.top(), thickness, along.height()}, Qt::Vertical,
                    color});
}

// What each window draws: the frames, the main window's frame along its client area
// (4 pixels wide, centred on the edge, so 2 show) and the About box's separator lines.
QList<Stripe> StripesOf(const QWidget* client) {
    QList<Stripe> stripes;
    if (dynamic_cast<const classic::PersistentCanvas*>(client) != nullptr) {
        AddOutline(stripes, client, client->rect(), 2, QColor(0, 0, 153));
    }
    for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (const auto* shape = dynamic_cast<const classic::ShapeOutline*>(child)) {
            AddOutline(stripes, shape, shape->geometry(), 1, shape->borderColor());
        } else if (child->objectName().startsWith("Line1_")) {
            stripes.append({child, child->geometry(), Qt::Horizontal, child->palette().color(child->backgroundRole())});
        }
    }
    return stripes;
}

// Whether a control stacked above `drawn` covers the client-area point `p`.
bool Covered(const QWidget* client, const QWidget* drawn, QPoint p) {
    const QObjectList& stack = client->children();  // bottom first
    for (qsizetype i = drawn == client ? 0 : stack.indexOf(drawn) + 1; i < stack.size(); ++i) {
        const auto* control = qobject_cast<const QWidget*>(stack.at(i));
        if (control != nullptr && control->isVisible() && control->geometry().contains(p)) {
            return true;
        }
    }
    return false;
}

QString Where(const Stripe& stripe, QPoint p) {
    return QStringLiteral("%1 at %2,%3").arg(stripe.drawn->objectName()).arg(p.x()).arg(p.y());
}

// Across the stripe at every place along it that nothing covers: its own pixels have its
// colour, the pixels either side of it do not, and every device pixel in between has one
// of those colours, none blended from them.
void CheckStripe(const QImage& image, const QWidget* client, const Stripe& stripe, qreal factor) {
    const bool horizontal = stripe.orientation == Qt::Horizontal;
    const int alongFirst = horizontal ? stripe.rect.left() : stripe.rect.top();
    const int alongLast = horizontal ? stripe.rect.right() : stripe.rect.bottom();
    const int acrossFirst = (horizontal ? stripe.rect.top() : stripe.rect.left()) - 1;
    const int acrossLast = (horizontal ? stripe.rect.bottom() : stripe.rect.right()) + 1;
    const auto point = [&](int along, int across) {
        return horizontal ? QPoint(along, across) : QPoint(across, along);
    };
    int checked = 0;
    for (int along = alongFirst; along <= alongLast; ++along) {
        bool covered = false;
        for (int across = acrossFirst; across <= acrossLast; ++across) {
            covered = covered || Covered(client, stripe.drawn, point(along, across));
        }
        if (covered) {
            continue;
        }
        ++checked;
        std::set<QRgb> seen;
        for (int across = acrossFirst; across <= acrossLast; ++across) {
            const QPoint p = point(along, across);
            if (!client->rect().contains(p)) {
                continue;
            }
            const QColor color = image.pixelColor(DevicePixel(p, factor));
            seen.insert(color.rgb());
            const bool inside = across != acrossFirst && across != acrossLast;
            QVERIFY2((color == stripe.color) == inside, qPrintable(Where(stripe, p) + " " + color.name()));
        }
        const QPoint first = DevicePixel(point(along, std::max(acrossFirst, 0)), factor);
        const QPoint last = DevicePixel(point(along, acrossLast), factor);
        const QPoint step = horizontal ? QPoint(0, 1) : QPoint(1, 0);
        for (QPoint d = first; d.x() <= last.x() && d.y() <= last.y() && image.rect().contains(d); d += step) {
            QVERIFY2(seen.contains(image.pixel(d)),
                     qPrintable(Where(stripe, point(along, acrossFirst)) +
                                QStringLiteral(" blended at device pixel %1,%2").arg(d.x()).arg(d.y())));
        }
    }
    QVERIFY2(checked > 0, qPrintable(stripe.drawn->objectName() + " is covered everywhere"));
}

// Where a label lays out its text: inside its margin, and its indent on the sides it
// aligns the text to.
QRect TextRoom(const QLabel* label) {
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int indent = label->indent() >= 0 || label->frameWidth() == 0
                           ? std::max(label->indent(), 0)
                           : label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    const Qt::Alignment alignment = label->alignment();
    return room.adjusted(alignment & Qt::AlignLeft ? indent : 0, alignment & Qt::AlignTop ? indent : 0,
                         alignment & Qt::AlignRight ? -indent : 0, alignment & Qt::AlignBottom ? -indent : 0);
}

// The device pixels, counted from the label's top-left corner, that its text covers when
// drawn as the label draws it at `factor`, but with nothing clipped.
QRect TextInk(const QLabel* label, qreal factor) {
    const QRect room = TextRoom(label);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetrics metrics(label->font());
    const QRect canvas = metrics.boundingRect(room, flags, label->text())
                             .united(label->rect())
                             .adjusted(-metrics.height(), -metrics.height(), metrics.height(), metrics.height());
    QImage image(canvas.size() * factor, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(factor);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.translate(-canvas.topLeft());
    painter.drawText(room, flags | Qt::TextDontClip, label->text());
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.translated(canvas.topLeft() * factor);
}

}  // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        app::SetUp(*qApp);
        QCOMPARE(qApp->devicePixelRatio(), Factor());
    }

    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("clientTwips");
        QTest::newRow("frmConvert") << "frmConvert" << QSize(4155, 4665);
        QTest::newRow("frmHow") << "frmHow" << QSize(6165, 5925);
        QTest::newRow("frmColor") << "frmColor" << QSize(6720, 6585);
        QTest::newRow("frmAbout") << "frmAbout" << QSize(5685, 4470);
    }

    // The layout keeps its size in device-independent pixels, with every control inside
    // it, and a grab of it has the factor's device pixels.
    void geometry_data() { windows_data(); }
    void geometry() {
        QFETCH(QString, window);
        QFETCH(QSize, clientTwips);
        test::AllWindowsFixture f;
        QWidget* client = test::ClientArea(f.Open(window));
        QVERIFY(client);
        QCOMPARE(client->devicePixelRatio(), Factor());
        QCOMPARE(client->size(),
                 QSize(classic::TwipsToPixels(clientTwips.width()), classic::TwipsToPixels(clientTwips.height())));
        for (const QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(client->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
        const QPixmap grab = client->grab();
        QCOMPARE(grab.devicePixelRatio(), Factor());
        QCOMPARE(grab.size(), client->size() * Factor());
    }

    // Windows draws the dialog font as MS Sans Serif 8 pt, in the font that stands for it
    // there, which textFits then measures.
    void dialogFontOnWindows() {
#ifdef _WIN32
        const QFontInfo shown(QApplication::font());
        QVERIFY2(shown.family() == QStringLiteral("Microsoft Sans Serif") ||
                     shown.family() == QStringLiteral("MS Sans Serif"),
                 qPrintable(shown.family()));
        QCOMPARE(QApplication::font().pointSizeF(), 8.0);
#else
        QSKIP("Windows only: elsewhere the dialog font is a stand-in's");
#endif
    }

    // Every label's text and every button's caption fits in full, wrapped where the
    // label wraps.
    void textFits_data() { windows_data(); }
    void textFits() {
        QFETCH(QString, window);
        test::AllWindowsFixture f;
        QWidget* opened = f.Open(window);
        QVERIFY(opened);
        int labels = 0;
        for (const QLabel* label : opened->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisible()) {
                continue;
            }
            ++labels;
            // Glyphs may stray sideways past their advance by a fraction of a pixel, as
            // every label flush with an edge clips them, but by no more.
            const int sideways = int(std::ceil(Factor())) - 1;
            const QRect shown = QRect(QPoint(0, 0), label->size() * Factor()).adjusted(-sideways, 0, sideways, 0);
            const QRect ink = TextInk(label, Factor());
            QVERIFY2(shown.contains(ink),
                     qPrintable(QStringLiteral("%1 is cut off: its text covers device pixels %2,%3 to %4,%5")
                                    .arg(label->objectName())
                                    .arg(ink.left())
                                    .arg(ink.top())
                                    .arg(ink.right())
                                    .arg(ink.bottom())));
        }
        QVERIFY(labels > 0);
        for (QPushButton* button : opened->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QString caption = QString(button->text()).remove('&');
            QVERIFY2(button->fontMetrics().horizontalAdvance(caption) <= room.width(),
                     qPrintable(button->objectName()));
        }
    }

    // Frames and lines stay where the layout puts them, whole device pixels wide.
    void framesAndLines_data() { windows_data(); }
    void framesAndLines() {
        QFETCH(QString, window);
        test::AllWindowsFixture f;
        QWidget* client = test::ClientArea(f.Open(window));
        QVERIFY(client);
        const QImage image = client->grab().toImage();
        const QList<Stripe> stripes = StripesOf(client);
        QVERIFY(!stripes.isEmpty());
        for (const Stripe& stripe : stripes) {
            CheckStripe(image, client, stripe, Factor());
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    // The About box's picture is enlarged pixel for pixel, not smoothed: the device pixels
    // it covers show exactly the colours of its pixels, none blended from them.
    void aboutPicture() {
        test::AllWindowsFixture f;
        QWidget* about = f.Open("frmAbout");
        QVERIFY(about);
        auto* picture = test::Control<QLabel>(about, "picIcon");
        QImage expected(QImage(":/info/about-picture.xpm").size(), QImage::Format_RGB32);
        expected.fill(picture->palette().color(picture->backgroundRole()));
        QPainter(&expected).drawImage(0, 0, QImage(":/info/about-picture.xpm"));
        std::set<QRgb> colors;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                colors.insert(expected.pixel(x, y));
            }
        }
        const QImage shown = picture->grab().toImage();
        const QRect inside = picture->contentsRect();  // within the box's frame
        const QPoint first = DevicePixel(inside.topLeft(), Factor());
        const QPoint last = DevicePixel(inside.bottomRight(), Factor());
        std::set<QRgb> shownColors;
        for (int y = first.y(); y <= last.y(); ++y) {
            for (int x = first.x(); x <= last.x(); ++x) {
                shownColors.insert(shown.pixel(x, y));
            }
        }
        QVERIFY2(shownColors == colors, qPrintable(QStringLiteral("%1 colours shown, %2 in the picture")
                                                       .arg(shownColors.size())
                                                       .arg(colors.size())));
    }

    // The link cursor is drawn at the factor pixel for pixel: every pixel of the hand
    // is there, whole, and the hot spot is still on the fingertip.
    void linkCursor() {
        test::AllWindowsFixture f;
        QWidget* about = f.Open("frmAbout");
        QVERIFY(about);
        const qreal factor = Factor();
        const QImage hand = QBitmap(":/info/hand-cursor.xbm").toImage();
        const QImage mask = QBitmap(":/info/hand-cursor-mask.xbm").toImage();
        for (const QString name : {"lblLinks_0", "lblLinks_1"}) {
            const QCursor cursor = test::Control<QLabel>(about, name)->cursor();
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            const QImage scaledHand = cursor.bitmap().toImage();
            const QImage scaledMask = cursor.mask().toImage();
            QCOMPARE(scaledHand.size(), hand.size() * factor);
            QCOMPARE(scaledHand.devicePixelRatio(), factor);
            for (int y = 0; y < hand.height(); ++y) {
                for (int x = 0; x < hand.width(); ++x) {
                    const QPoint d = DevicePixel({x, y}, factor);
                    QCOMPARE(scaledHand.pixelIndex(d), hand.pixelIndex(x, y));
                    QCOMPARE(scaledMask.pixelIndex(d), mask.pixelIndex(x, y));
                }
            }
            QCOMPARE(cursor.hotSpot(), (QPointF(5, 0) * factor).toPoint());
            QCOMPARE(scaledMask.pixelIndex(cursor.hotSpot()), 1);
        }
    }
};

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"
