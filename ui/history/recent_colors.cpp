#include "ui/history/recent_colors.h"

#include "ui/color_reading.h"
#include "ui/history/swatch_icon.h"

#include <QAction>
#include <QMenu>

namespace huemint::ui {
namespace {

constexpr std::size_t kRecentColors = 10;

}  // namespace

void FillRecentColors(QMenu* menu, ColorMemory& memory, const std::function<void(color::Rgb)>& chosen) {
    menu->clear();
    for (const color::Rgb rgb : memory.History().Recent(kRecentColors)) {
        QAction* item = menu->addAction(SwatchIcon(rgb), HexText(rgb));
        QObject::connect(item, &QAction::triggered, menu, [chosen, rgb] { chosen(rgb); });
    }
}

}  // namespace huemint::ui
