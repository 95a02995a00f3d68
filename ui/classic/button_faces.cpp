#include "ui/classic/button_faces.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace huemint::classic {
namespace {

QList<QColor> DrawnShades(const QPushButton* button, const QColor& underneath) {
    const QSize size = button->size();
    const QStyle* style = button->style();
    QList<QColor> shades;
    for (const auto features : {QStyleOptionButton::None, QStyleOptionButton::DefaultButton}) {
        for (const QStyle::State state : {QStyle::State(QStyle::State_None), QStyle::State(QStyle::State_MouseOver),
                                          QStyle::State(QStyle::State_HasFocus),
                                          QStyle::State_Sunken | QStyle::State_HasFocus}) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.rect = QRect(QPoint(0, 0), size);
            option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus | QStyle::State_Sunken);
            option.state |= state | QStyle::State_Raised;
            option.features = features;
            QImage face(size, QImage::Format_RGB32);
            face.fill(underneath);
            QPainter painter(&face);
            style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
            painter.end();
            // Down the middle of where the caption goes: a face may be shaded from top to bottom.
            const QRect caption = style->subElementRect(QStyle::SE_PushButtonContents, &option, button) & face.rect();
            for (int y = caption.top(); y <= caption.bottom(); ++y) {
                const QColor shade = face.pixelColor(caption.center().x(), y);
                if (!shades.contains(shade)) {
                    shades.append(shade);
                }
            }
        }
    }
    return shades;
}

}  // namespace

QList<QColor> FaceShades(const QPushButton* button) {
    const QSize size = button->size();
    if (size.isEmpty()) {
        return {};
    }
    // The face is drawn over what lies behind the button, which shows where it is not opaque.
    const QWidget* behind = button->parentWidget() != nullptr ? button->parentWidget() : button;
    const QColor underneath = behind->palette().color(behind->backgroundRole());
    // Drawn once for each look: windows open again and again with the same buttons, and a
    // style keeps what it draws in the pixmap cache under the palette's serial number.
    const QPalette& palette = button->palette();
    const QString look = QStringLiteral("%1/%2 %3x%4 %5 %6 %7")
                             .arg(button->style()->name())
                             .arg(quintptr(button->style()))
                             .arg(size.width())
                             .arg(size.height())
                             .arg(palette.color(QPalette::Button).rgba())
                             .arg(palette.color(QPalette::Highlight).rgba())
                             .arg(underneath.rgba());
    static QHash<QString, QList<QColor>> drawn;
    auto shades = drawn.find(look);
    if (shades == drawn.end()) {
        shades = drawn.insert(look, DrawnShades(button, underneath));
    }
    return *shades;
}

}  // namespace huemint::classic
