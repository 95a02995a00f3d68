#pragma once
// Stand-ins for the platform services that record what the program showed and wrote,
// so tests can check what a user would have seen.

#include "platform/services.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace huemint::test {

class RecordingMessageBoxes final : public platform::MessageBoxes {
public:
    RecordingMessageBoxes();
    QList<platform::Message> shown;
    // Runs while the box is "open", as a user's reaction would.
    std::function<void()> whileOpen;

protected:
    void ShowModal(const platform::Message& message) override;
};

class RecordingClipboard final : public platform::Clipboard {
public:
    bool SetText(const QString& text) override;
    QStringList written;     // every text offered, refused ones included
    bool refuses = false;    // behave as if another program held the clipboard
};

struct RecordingServices {
    RecordingMessageBoxes messageBoxes;
    RecordingClipboard clipboard;
    platform::Services services{messageBoxes, clipboard};
};

}  // namespace huemint::test
