#include "ui/picker/magnifier.h"

#include "color/area_average.h"
#include "ui/color_reading.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace huemint::ui::magnifier {
namespace {

constexpr int kDefaultZoom = 8;  // logical pixels per cell
constexpr int kMinWidth = kCells * kDefaultZoom;  // room for the readout at any zoom
constexpr int kLineHeight = 16;
constexpr int kTextMargin = 4;
// The widest the readout makes it: a longer form's text is cut with an ellipsis there,
// and the accessible name keeps it whole.
constexpr int kMaxWidth = 4 * kMinWidth;
constexpr QPoint kOffset(16, 16);  // from the pointer, well clear of the pixels read

// The averaged square in `square`'s pixels.
QRect AveragedSquare(const View& view) {
    const int middle = view.square.width() / 2;
    const int half = view.choice.side / 2;
    return QRect(middle - half, middle - half, view.choice.side, view.choice.side);
}

// A ring `width` wide just outside `inner`.
void Ring(QPainter& painter, const QRectF& inner, double width, Qt::GlobalColor color) {
    const QRectF outer = inner.adjusted(-width, -width, width, width);
    painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), width), color);
    painter.fillRect(QRectF(outer.left(), inner.bottom(), outer.width(), width), color);
    painter.fillRect(QRectF(outer.left(), inner.top(), width, inner.height()), color);
    painter.fillRect(QRectF(inner.right(), inner.top(), width, inner.height()), color);
}

// A rectangle framed in white and black outside it, so the frame shows on any colour
// and hides none of the cells it frames, however small.
void Frame(QPainter& painter, const QRectF& around) {
    Ring(painter, around, 1, Qt::white);
    Ring(painter, around.adjusted(-1, -1, 1, 1), 1, Qt::black);
}

double LensSide(const View& view) { return kCells * Zoom(view.choice, view.ratio) / view.ratio; }

// As wide as the lens, and as the readout's lines up to kMaxWidth.
double Width(const View& view, const QStringList& lines) {
    int text = 0;
    if (view.choice.readout) {  // the other lines fit the narrowest
        const QFontMetrics metrics(QGuiApplication::font());
        for (const QString& line : lines) {
            text = std::max(text, metrics.horizontalAdvance(line) + 2 * kTextMargin);
        }
    }
    return std::max({LensSide(view), static_cast<double>(kMinWidth), static_cast<double>(std::min(text, kMaxWidth))});
}

}  // namespace

bool ValidSide(int side) { return side >= 1 && side <= kLargestSide && side % 2 == 1; }

int Zoom(const Choice& choice, double ratio) {
    const int zoom = choice.zoom != 0 ? choice.zoom : static_cast<int>(std::lround(kDefaultZoom * ratio));
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

Choice AfterWheel(Choice choice, int steps, double ratio) {
    // Doubling and halving: the range is five steps, and each shows a clear change.
    int zoom = Zoom(choice, ratio);
    for (; steps > 0; --steps) {
        zoom *= 2;
    }
    for (; steps < 0; ++steps) {
        zoom /= 2;
    }
    choice.zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    return choice;
}

Choice AfterKey(Choice choice, int key, double ratio) {
    switch (key) {
        case Qt::Key_1: choice.side = 1; break;
        case Qt::Key_3: choice.side = 3; break;
        case Qt::Key_5: choice.side = 5; break;
        case Qt::Key_7: choice.side = 7; break;
        case Qt::Key_9: choice.side = 9; break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // + without Shift on most layouts
            return AfterWheel(choice, 1, ratio);
        case Qt::Key_Minus: return AfterWheel(choice, -1, ratio);
        default: break;
    }
    return choice;
}

QSize Averaged(const View& view) { return (AveragedSquare(view) & view.onScreen).size(); }

color::Rgb Color(const View& view) {
    const QRect area = AveragedSquare(view) & view.onScreen;
    color::AreaAverage average;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(view.square.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            average.Add({static_cast<std::uint8_t>(qRed(row[x])), static_cast<std::uint8_t>(qGreen(row[x])),
                         static_cast<std::uint8_t>(qBlue(row[x]))});
        }
    }
    return average.Mean();
}

QStringList Readout(const View& view) {
    const color::Rgb rgb = Color(view);
    QStringList lines{HexText(rgb)};
    if (view.choice.readout) {
        // One line: a form's line breaks show as spaces.
        QString text = QString::fromStdString(view.choice.readout->Format(color::Rgba{rgb}));
        lines << text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    }
    if (view.choice.side > 1) {
        const QSize averaged = Averaged(view);
        lines << QStringLiteral("%1 × %2 average").arg(averaged.width()).arg(averaged.height());
        if (averaged != QSize(view.choice.side, view.choice.side)) {
            lines << QStringLiteral("at the screen's edge");
        }
    }
    return lines;
}

QString AccessibleName(const View& view) { return Readout(view).join(QLatin1Char(' ')); }

QRectF Lens(const View& view) {
    const double side = LensSide(view);
    return {(Width(view, Readout(view)) - side) / 2, 0, side, side};
}

QSize Size(const View& view) {
    const QStringList lines = Readout(view);
    return {static_cast<int>(std::ceil(Width(view, lines))),
            static_cast<int>(std::ceil(LensSide(view))) + static_cast<int>(lines.size()) * kLineHeight + kTextMargin};
}

QPoint Beside(QPoint pointer, const QRect& room, QSize size) {
    QPoint corner = pointer + kOffset;
    if (corner.x() + size.width() > room.right()) {
        corner.rx() = pointer.x() - kOffset.x() - size.width();
    }
    if (corner.y() + size.height() > room.bottom()) {
        corner.ry() = pointer.y() - kOffset.y() - size.height();
    }
    // On a screen too small for either side, as much of it as fits.
    return {std::max(room.left(), std::min(corner.x(), room.right() + 1 - size.width())),
            std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - size.height()))};
}

void Paint(QPainter& painter, QPoint corner, const View& view) {
    painter.save();
    painter.translate(corner);
    const QSize size = Size(view);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const QRectF lens = Lens(view);
    const double cell = lens.width() / kCells;
    // The shown cells are the middle kCells of the square read.
    const int skip = (view.square.width() - kCells) / 2;
    painter.drawImage(lens, view.square, QRect(skip, skip, kCells, kCells));
    painter.setClipRect(lens);
    const QRectF middle(lens.left() + (kCells / 2) * cell, lens.top() + (kCells / 2) * cell, cell, cell);
    Frame(painter, middle);
    if (view.choice.side > 1) {
        const double half = (view.choice.side / 2) * cell;
        Frame(painter, middle.adjusted(-half, -half, half, half));
    }
    painter.setClipping(false);
    painter.setPen(Qt::black);
    QRect line(0, static_cast<int>(std::ceil(lens.height())) + kTextMargin / 2, size.width(), kLineHeight);
    for (const QString& text : Readout(view)) {
        painter.drawText(line, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, kMaxWidth - 2 * kTextMargin));
        line.translate(0, kLineHeight);
    }
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace huemint::ui::magnifier
