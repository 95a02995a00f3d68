#include "ui/classic/system_colors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#endif

namespace huemint::classic {
namespace {

QHash<int, QColor>& Overrides() {
    static QHash<int, QColor> overrides;
    return overrides;
}

QColor SystemColor(int index) {
    if (const auto set = Overrides().constFind(index); set != Overrides().cend()) {
        return *set;
    }
#ifdef _WIN32
    const COLORREF rgb = GetSysColor(index);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
#else
    switch (index) {
    case 0x01: return {0x3A, 0x6E, 0xA5};
    case 0x05: return Qt::white;
    case 0x08: return Qt::black;
    case 0x0E: return Qt::white;
    default: return {0xF0, 0xF0, 0xF0};
    }
#endif
}

class SystemColorFollower final : public QObject {
public:
    SystemColorFollower(QWidget* owner, std::function<void()> apply)
        : QObject(owner), owner_(owner), apply_(std::move(apply)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool newPalette = watched == qApp && event->type() == QEvent::ApplicationPaletteChange;
        // A theme change comes to each top-level window: the owner's own is enough.
        if (newPalette || (event->type() == QEvent::ThemeChange && watched == owner_->window())) {
            apply_();
        }
        return false;
    }

private:
    QWidget* owner_;
    std::function<void()> apply_;
};

}  // namespace

QColor ColorFromValue(std::uint32_t value) {
    if ((value & 0x80000000u) != 0) {
        return SystemColor(static_cast<int>(value & 0xFFu));
    }
    return {static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
            static_cast<int>((value >> 16) & 0xFFu)};
}

void OverrideSystemColor(std::uint32_t value, const QColor& color) {
    const int index = static_cast<int>(value & 0xFFu);
    if (color.isValid()) {
        Overrides().insert(index, color);
    } else {
        Overrides().remove(index);
    }
}

void FollowSystemColors(QWidget* owner, std::function<void()> apply) {
    new SystemColorFollower(owner, std::move(apply));
}

}  // namespace huemint::classic
