#pragma once
// A compositor's output with where it lies on the desktop and its name, told by the
// xdg_output protocol: the name is the toolkit's screen name natively, the place its
// screen position through XWayland, whose screens have names of their own.

#include <QPoint>
#include <QString>

#include <optional>

struct wl_output;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace huemint::platform::wayland {

class Output {
public:
    explicit Output(wl_output* output) : output_(output) {}
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Asks for the description; it has come after the next roundtrip.
    void Describe(zxdg_output_manager_v1* manager);

    wl_output* Handle() const { return output_; }
    const QString& Name() const { return name_; }
    std::optional<QPoint> Position() const { return position_; }

private:
    wl_output* output_;
    zxdg_output_v1* description_ = nullptr;
    QString name_;
    std::optional<QPoint> position_;
};

}  // namespace huemint::platform::wayland
