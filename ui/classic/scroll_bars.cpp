#include "ui/classic/scroll_bars.h"

#include "ui/classic/system_colors.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace huemint::classic {
namespace {

bool DrawsArrowButtons(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QStyle* style = bar->style();
    return !style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar).isEmpty() &&
           !style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar).isEmpty();
}

// One for all bars, made only where needed, and gone with the application object.
QStyle* ArrowButtonStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

// Every colour of the bar set from the application's palette: set, so that none comes
// from the window's own palette.
void UseSystemColors(QScrollBar* bar) {
    const QPalette system = QApplication::palette(bar);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(g, r, system.color(g, r));
        }
    }
    bar->setPalette(palette);
}

}  // namespace

void KeepArrowButtons(QScrollBar* bar) {
    if (!DrawsArrowButtons(bar)) {
        bar->setStyle(ArrowButtonStyle());
    }
    UseSystemColors(bar);
    // A widget whose colours are all set hears of no change to the system's.
    FollowSystemColors(bar, [bar] { UseSystemColors(bar); });
}

}  // namespace huemint::classic
