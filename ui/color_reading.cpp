#include "ui/color_reading.h"

#include "ui/text.h"

namespace huemint::ui {

color::Rgb ToRgb(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

QColor ToQColor(color::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

std::optional<color::Rgb> ReadOpaqueColor(const QString& text) {
    const std::optional<color::Rgba> rgba = color::ReadCssColor(ToU16(text));
    return rgba ? std::optional<color::Rgb>(rgba->rgb) : std::nullopt;
}

std::optional<color::Rgb> ReadColorOrSay(const QString& text, color::ColorSource source,
                                         platform::MessageBoxes& messageBoxes, const QString& title) {
    const std::optional<color::Rgb> rgb = ReadOpaqueColor(text);
    if (!rgb) {
        messageBoxes.Show(QString::fromStdU16String(color::NotAColorMessage(ToU16(text), source)), title);
    }
    return rgb;
}

std::optional<color::Rgb> ReadPastedColor(platform::Services& services) {
    return ReadColorOrSay(services.clipboard.Text(), color::ColorSource::Clipboard, services.messageBoxes,
                          ToQString(color::PasteColorTitle));
}

}  // namespace huemint::ui
