#include "ui/classic/dialog_buttons.h"

#include <QApplication>
#include <QKeyEvent>

namespace huemint::classic {

DialogButtons::DialogButtons(QWidget* window, QPushButton* defaultButton, QPushButton* cancelButton)
    : QObject(window), window_(window), defaultButton_(defaultButton), cancelButton_(cancelButton) {
    if (defaultButton != nullptr) {
        defaultButton->setDefault(true);
    }
    // Key presses that the focused control leaves unused travel up to the window, as
    // they do to a dialog; text boxes leave Enter and Esc unused.
    window->installEventFilter(this);
}

bool DialogButtons::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    QPushButton* chosen = nullptr;
    switch (keyEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        chosen = focused != nullptr && focused->window() == window_ ? focused : defaultButton_.data();
        break;
    }
    case Qt::Key_Escape:
        chosen = cancelButton_.data();
        break;
    default:
        return false;
    }
    if (chosen == nullptr || !chosen->isEnabled()) {
        return false;
    }
    chosen->click();
    return true;
}

}  // namespace huemint::classic
