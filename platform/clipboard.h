#pragma once
// The system clipboard, text only. The windows write through Clipboard; the real one is
// QtClipboard, and tests put a recorder in its place.

#include <QString>

namespace huemint::platform {

class Clipboard {
public:
    Clipboard() = default;
    virtual ~Clipboard() = default;
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    // False when the clipboard refused the text, for instance while another program
    // holds it open.
    virtual bool SetText(const QString& text) = 0;
    // The clipboard's text; empty when it holds none, or while another program holds
    // it open.
    virtual QString Text() const = 0;
};

class QtClipboard final : public Clipboard {
public:
    bool SetText(const QString& text) override;
    QString Text() const override;
};

}  // namespace huemint::platform
