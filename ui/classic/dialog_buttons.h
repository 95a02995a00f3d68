#pragma once
// The keys a dialog gives its buttons, for any top-level window: Enter chooses the
// focused push button, or the default button when the focus is on anything else, and
// Esc chooses the cancel button. Either button may be absent.

#include <QObject>
#include <QPointer>
#include <QPushButton>

namespace huemint::classic {

class DialogButtons final : public QObject {
public:
    DialogButtons(QWidget* window, QPushButton* defaultButton, QPushButton* cancelButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
};

}  // namespace huemint::classic
