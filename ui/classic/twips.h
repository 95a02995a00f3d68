#pragma once
// Layouts are written in twips, 15 to a device-independent pixel; the toolkit's own
// scaling maps those pixels onto the screen.

#include <QPoint>
#include <QRect>

namespace huemint::classic {

constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }

// Edges are rounded, not the width, so controls that touch in twips touch on screen.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
    const int x = TwipsToPixels(left);
    const int y = TwipsToPixels(top);
    return {x, y, TwipsToPixels(left + width) - x, TwipsToPixels(top + height) - y};
}

constexpr QPoint TwipsPoint(int x, int y) { return {TwipsToPixels(x), TwipsToPixels(y)}; }

}  // namespace huemint::classic
