#pragma once
// What the windows do with the colour history: the results a user gets are remembered
// while Remember Colors is on, and what the store has to tell (a file set aside, a folder
// that cannot be written) is shown once, in a message box.

#include "color/history.h"
#include "platform/services.h"

#include <QString>

#include <functional>
#include <optional>

namespace huemint::ui {

class ColorMemory {
public:
    // `changed` is called after each change to the history.
    ColorMemory(platform::Services& services, std::function<void()> changed)
        : services_(services), changed_(std::move(changed)) {}

    // Remember Colors, on unless the user turned it off; the setting is read at first use,
    // not while the window starts.
    bool Remembering();
    void SetRemembering(bool on);

    // The history, loaded from its file at the first call.
    const color::History& History();
    // A result the user got: to the top of the history, unless Remember Colors is off,
    // in which case nothing is added and nothing is written.
    void Remember(color::Rgb rgb);
    // Copy As: `text`, one of the colour's forms, to the clipboard, and the colour to the
    // history; where another program holds the clipboard, a message and nothing else.
    void CopyAs(color::Rgb rgb, const QString& text);
    // What the user does to the history itself (pin, remove, clear, import), written
    // at once.
    void Change(const std::function<void(color::History&)>& change);

private:
    void ShowNotices();

    platform::Services& services_;
    std::function<void()> changed_;
    std::optional<bool> remembering_;
};

}  // namespace huemint::ui
