#pragma once
// Modal message boxes and questions. The windows say what to show or ask through
// MessageBoxes; the real boxes are QtMessageBoxes, and tests put a recorder in their place.

#include <QString>
#include <QStringList>

namespace huemint::platform {

enum class MessageIcon { None, Warning, Question };

// What a user sees of one message box: a message has the single button OK, a question
// Yes and No.
struct Message {
    QString title;
    QStringList lines;
    MessageIcon icon = MessageIcon::None;
    friend bool operator==(const Message&, const Message&) = default;
};

class MessageBoxes {
public:
    explicit MessageBoxes(QString applicationTitle) : applicationTitle_(std::move(applicationTitle)) {}
    virtual ~MessageBoxes() = default;
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    // Shows `text`, whose lines are joined by carriage return and line feed, and
    // returns once the box is closed. An empty title shows the application title.
    void Show(const QString& text, const QString& title = {}, MessageIcon icon = MessageIcon::None);
    // Asks `text`, its lines joined so, under `title` with Yes and No, No the default and
    // what Esc answers; true for Yes.
    bool Ask(const QString& text, const QString& title);

protected:
    virtual void ShowModal(const Message& message) = 0;
    virtual bool AskModal(const Message& message) = 0;

private:
    QString applicationTitle_;
};

// QMessageBox, modal to the whole application, over the active window.
class QtMessageBoxes final : public MessageBoxes {
public:
    using MessageBoxes::MessageBoxes;

protected:
    void ShowModal(const Message& message) override;
    bool AskModal(const Message& message) override;
};

}  // namespace huemint::platform
