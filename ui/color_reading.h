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

// `text` read as one CSS colour, opaque as the windows show colours; nothing when it is
// not one.
std::optional<color::Rgb> ReadOpaqueColor(const QString& text);

// The same; nothing, after the reader's message under `title`
// that says why, when it is not one.
std::optional<color::Rgb> ReadColorOrSay(const QString& text, color::ColorSource source,
                                         platform::MessageBoxes& messageBoxes, const QString& title);

// The clipboard's text read so, under Paste Color's title.
std::optional<color::Rgb> ReadPastedColor(platform::Services& services);

}  // namespace huemint::ui
