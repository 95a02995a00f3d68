#include "ui/color_reading.h"

#include "ui/text.h"

namespace huemint::ui {

color::Rgb ToRgb(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

QColor ToQColor(color::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

namespace {

std::optional<color::Rgb> Opaque(const std::optional<color::Rgba>& rgba) {
    return rgba ? std::optional<color::Rgb>(rgba->rgb) : std::nullopt;
}

}  // namespace

std::optional<color::Rgba> ReadColor(const QString& text) { return color::ReadCssColor(ToU16(text)); }

std::optional<color::Rgb> ReadOpaqueColor(const QString& text) { return Opaque(ReadColor(text)); }

QString HexText(color::Rgb rgb) { return ToQString(color::FormatHexColor(rgb.red, rgb.green, rgb.blue)); }

QString HexText(color::Rgba rgba) { return ToQString(color::FormatHexRgba(rgba)); }

std::optional<color::Rgba> ReadColorOrSay(const QString& text, color::ColorSource source,
                                          platform::MessageBoxes& messageBoxes, const QString& title) {
    const std::optional<color::Rgba> rgba = ReadColor(text);
    if (!rgba) {
        messageBoxes.Show(QString::fromStdU16String(color::NotAColorMessage(ToU16(text), source)), title);
    }
    return rgba;
}

std::optional<color::Rgba> ReadPastedRgba(platform::Services& services) {
    return ReadColorOrSay(services.clipboard.Text(), color::ColorSource::Clipboard, services.messageBoxes,
                          ToQString(color::PasteColorTitle));
}

std::optional<color::Rgb> ReadPastedColor(platform::Services& services) { return Opaque(ReadPastedRgba(services)); }

}  // namespace huemint::ui
