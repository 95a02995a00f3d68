#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace huemint::platform {

void MessageBoxes::Show(const QString& text, const QString& title, MessageIcon icon) {
    ShowModal({title.isEmpty() ? applicationTitle_ : title, text.split(QStringLiteral("\r\n")), icon});
}

void QtMessageBoxes::ShowModal(const Message& message) {
    QMessageBox box(message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    message.title, message.lines.join(u'\n'), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace huemint::platform
