#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace huemint::platform {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return QMessageBox::NoIcon;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Modal to the whole application, over the active window, each line on a line of its own.
int Run(const Message& message, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(BoxIcon(message.icon), message.title, message.lines.join(u'\n'), buttons,
                    QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

}  // namespace

void MessageBoxes::Show(const QString& text, const QString& title, MessageIcon icon) {
    ShowModal({title.isEmpty() ? applicationTitle_ : title, text.split(QStringLiteral("\r\n")), icon});
}

bool MessageBoxes::Ask(const QString& text, const QString& title) {
    return AskModal({title, text.split(QStringLiteral("\r\n")), MessageIcon::Question});
}

void QtMessageBoxes::ShowModal(const Message& message) { Run(message, QMessageBox::Ok, QMessageBox::Ok); }

bool QtMessageBoxes::AskModal(const Message& message) {
    return Run(message, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace huemint::platform
