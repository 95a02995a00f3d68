#include "ui/info/help_window.h"

#include "ui/classic/dialog_buttons.h"
#include "ui/classic/fonts.h"
#include "ui/classic/graphics.h"
#include "ui/classic/system_colors.h"
#include "ui/classic/twips.h"
#include "ui/readable_colors.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace huemint::ui::help {

void SetUpWindow(QWidget* window, const QString& name, const QString& caption, int clientWidthTwips,
                 int clientHeightTwips, const QString& iconFile, std::uint32_t background) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowIcon(QIcon(iconFile));
    window->resize(classic::TwipsToPixels(clientWidthTwips), classic::TwipsToPixels(clientHeightTwips));
    SetReadableColors(window, classic::system_color::WindowText, background);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                  std::uint32_t textColor, std::uint32_t background) {
    auto* label = classic::PlaceControl(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    SetReadableColors(label, textColor, background);
    return label;
}

QLabel* MakeHeading(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                    std::uint32_t textColor, std::uint32_t background, qreal points) {
    QLabel* label = MakeLabel(parent, name, geometry, text, textColor, background);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(classic::SansSerifFont(points, classic::FontStyle::Bold));
    return label;
}

QPushButton* MakeCloseButton(QWidget* window, const QRect& geometry, std::uint32_t face) {
    auto* button = classic::PlaceControl(new QPushButton(QStringLiteral("Close"), window),
                                          QStringLiteral("cmdClose"), geometry);
    SetReadableCaption(button, classic::system_color::WindowText, face);
    new classic::DialogButtons(window, nullptr, button);
    return button;
}

void LayFramesOverLabels(QWidget* window) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Top first, so they keep their order among themselves; a reverse iterator, as clang 14
    // cannot instantiate std::views::reverse for a QList with GCC 12's standard library.
    for (auto label = labels.crbegin(); label != labels.crend(); ++label) {
        (*label)->lower();
    }
}

}  // namespace huemint::ui::help
