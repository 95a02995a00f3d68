#pragma once
// The magnifier both pickers show: the pixels around the one picked, enlarged, that one
// framed, and its #RRGGBB below.

#include "color/hex_color.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace huemint::ui::magnifier {

// The pixels shown across and down; the middle one is the one picked.
inline constexpr int kCells = 11;

// Its size in logical pixels.
QSize Size();

// The middle cell's colour.
color::Rgb Middle(const QImage& cells);

// Its top-left corner beside `pointer`, on the side where `room` has space, within `room`.
QPoint Beside(QPoint pointer, const QRect& room);

// Draws `cells` (kCells × kCells) enlarged at `corner`.
void Paint(QPainter& painter, QPoint corner, const QImage& cells);

}  // namespace huemint::ui::magnifier
