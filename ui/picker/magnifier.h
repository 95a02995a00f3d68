#pragma once
// The magnifier both pickers show: the pixels around the one picked, enlarged, that one
// framed, the square averaged outlined, and below them the colour a pick takes: its
// #RRGGBB, the saved form chosen for the readout where there is one, and, where an area is
// averaged, how large it is.

#include "color/color_template.h"
#include "color/hex_color.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

namespace huemint::ui::magnifier {

// The pixels shown across and down; the middle one is the one picked.
inline constexpr int kCells = 11;
// Device pixels per cell.
inline constexpr int kMinZoom = 2;
inline constexpr int kMaxZoom = 32;
// Device pixels an arrow key moves with Shift.
inline constexpr int kLongStep = 10;
// The wheel's angle a notch, in eighths of a degree.
inline constexpr int kWheelNotch = 120;
// The largest square averaged (`huemint --pick --average`); the keys choose up to 9.
inline constexpr int kLargestSide = 15;

// What the user chose, and keeps from one pick to the next.
struct Choice {
    int side = 1;  // of the square averaged, odd; 1 is one pixel
    int zoom = 0;  // device pixels per cell; 0 is 8 logical pixels
    std::optional<color::ColorTemplate> readout;  // the saved form shown under the hex
};

// A side of the square the command line or the settings give: odd, 1 to kLargestSide.
bool ValidSide(int side);

// The choice after `key`: 1, 3, 5, 7 or 9 the side, + and - the zoom; unchanged by others.
Choice AfterKey(Choice choice, int key, double ratio);
// The choice after a wheel turn of `steps` notches, up zooming in.
Choice AfterWheel(Choice choice, int steps, double ratio);
int Zoom(const Choice& choice, double ratio);

// What the magnifier shows at one place.
struct View {
    QImage square;    // the pixels around the one picked, at least kCells across
    QRect onScreen;   // the part of `square` that lies on the screen
    Choice choice;
    double ratio = 1;  // device pixels per logical pixel where it is painted
};

// The part of the averaged square on the screen, in device pixels.
QSize Averaged(const View& view);
// The colour a pick takes: the mean of the averaged square's pixels on the screen
// (color/area_average.h).
color::Rgb Color(const View& view);
// The lines below the lens, and those in one line for a screen reader.
QStringList Readout(const View& view);
QString AccessibleName(const View& view);

// Its size in logical pixels.
QSize Size(const View& view);
// Where the lens's cells are drawn, in logical pixels from its top-left corner.
QRectF Lens(const View& view);

// Its top-left corner beside `pointer`, on the side where `room` has space, within `room`.
QPoint Beside(QPoint pointer, const QRect& room, QSize size);

// Draws the magnifier at `corner`.
void Paint(QPainter& painter, QPoint corner, const View& view);

}  // namespace huemint::ui::magnifier
