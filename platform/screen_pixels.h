#pragma once
// Reading pixels off the screen, in the screen's own device pixels, for picking a colour.
// Where the screen cannot be read (Wayland, where an X11 program sees only X11 windows),
// the picker works on the compositor's copy of the screens (platform/screen_capture.h),
// or the desktop portal picks (platform/color_portal.h).

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

class QScreen;

namespace huemint::platform {

// False on Wayland sessions, for native Wayland clients and for X11 clients under
// XWayland alike.
bool CanReadScreen();

// A device pixel of one screen, counted from the screen's top-left corner.
struct ScreenPixel {
    QScreen* screen = nullptr;
    QPoint pixel;
    friend bool operator==(const ScreenPixel&, const ScreenPixel&) = default;
};

// The device pixel under a position in the toolkit's logical coordinates, which at
// scale factors above 1 fall between device pixels; nothing when no screen is there.
ScreenPixel PixelAt(const QPointF& logical);

// The device pixel under the pointer: where the windowing system tells the pointer's
// own position (X11), that one; elsewhere the pixel at the toolkit's `logical` position.
ScreenPixel PixelUnderPointer(const QPointF& logical);

// The logical position of a device pixel, rounded down to a whole logical pixel.
QPoint LogicalPosition(const ScreenPixel& at);

// Puts the pointer on the device pixel, or as near as the toolkit's logical positions
// allow where the windowing system cannot be asked.
void PutPointerOn(const ScreenPixel& at);

// The pixel `offset` device pixels away: on the same screen, or on the screen next to it
// when that screen reaches there; at the desktop's edge it stays on the edge.
ScreenPixel Moved(const ScreenPixel& from, QPoint offset);

// The square of `size` device pixels centred on `centre` (size odd), one image pixel to a
// device pixel; what lies beyond the screen is black. Reads only these pixels. A null
// image where the windowing system gave none (the screen cannot be read).
QImage ReadAround(const ScreenPixel& centre, int size);

// Whether the whole screen reads as nothing but black, or gives no pixels: an X server
// that keeps the pixels from the program, never a screen of black, where at least our own
// windows show. Reads the whole screen, so only for a square that read nothing but black.
bool ReadsOnlyBlack(QScreen* screen);

// Whether every pixel of `image` within `part` (all of it where none is given) is black.
bool AllBlack(const QImage& image, QRect part = {});

// The part of that square on the screen, in the square's own pixels.
QRect OnScreenPart(const ScreenPixel& centre, int size);

// The part of the square of `size` pixels centred on `centre` that lies within `bounds`,
// in the square's own pixels (its top-left corner is 0, 0).
QRect SquarePart(QPoint centre, int size, const QRect& bounds);

}  // namespace huemint::platform
