#pragma once
// Paste Color's reader for every window that reads a CSS colour from a text: the main
// window's Paste Color, and Check Contrast's boxes and Paste buttons; and colours between
// the toolkit and the rules.

#include "color/css_color_parser.h"
#include "color/hex_color.h"
#include "platform/message_boxes.h"
#include "platform/services.h"

#include <QColor>
#include <QString>

#include <optional>

namespace huemint::ui {

// The colour's red, green and blue; the toolkit's colours are 8-bit sRGB as drawn.
color::Rgb ToRgb(const QColor& color);
QColor ToQColor(color::Rgb rgb);
// "#FF33AB", as the hexadecimal box writes it; "#FF33AB80" for a translucent colour.
QString HexText(color::Rgb rgb);
QString HexText(color::Rgba rgba);

// `text` read as one CSS colour, with its alpha; nothing when it is not one.
std::optional<color::Rgba> ReadColor(const QString& text);
// The same, opaque as most windows show colours.
std::optional<color::Rgb> ReadOpaqueColor(const QString& text);

// The colour with its alpha; nothing, after the reader's message under `title`
// that says why, when it is not one.
std::optional<color::Rgba> ReadColorOrSay(const QString& text, color::ColorSource source,
                                          platform::MessageBoxes& messageBoxes, const QString& title);

// The clipboard's text read so, under Paste Color's title: with its alpha, or opaque.
std::optional<color::Rgba> ReadPastedRgba(platform::Services& services);
std::optional<color::Rgb> ReadPastedColor(platform::Services& services);

}  // namespace huemint::ui
