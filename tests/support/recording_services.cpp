#include "tests/support/recording_services.h"

#include "app/app_info.h"

namespace huemint::test {

RecordingMessageBoxes::RecordingMessageBoxes() : MessageBoxes(QString::fromLatin1(app::Title)) {}

void RecordingMessageBoxes::ShowModal(const platform::Message& message) {
    shown.append(message);
    if (whileOpen) {
        whileOpen();
    }
}

bool RecordingClipboard::SetText(const QString& text) {
    written.append(text);
    return !refuses;
}

}  // namespace huemint::test
