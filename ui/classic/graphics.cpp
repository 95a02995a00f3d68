#include "ui/classic/graphics.h"

#include <QLabel>
#include <QPainter>

namespace huemint::classic {

ShapeOutline::ShapeOutline(QWidget* parent, const QString& name, const QRect& geometry,
                           const QColor& border)
    : QWidget(parent), border_(border) {
    PlaceControl(this, name, geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::setBorderColor(const QColor& border) {
    border_ = border;
    update();
}

// The edges are filled, not stroked: a pen is centred on its line, and on a scaled
// screen half of it would fall outside the widget and half into the next pixel.
void ShapeOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    for (const QRect& edge : {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                              QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())}) {
        painter.fillRect(edge, border_);
    }
}

void PersistentCanvas::DrawBox(const QPoint& from, const QPoint& to, const QColor& color, int width) {
    boxes_.append({QRectF(from, to), color, width});
    update();
}

void PersistentCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const Box& box : boxes_) {
        QPen pen(box.color, box.width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(box.rect);
    }
}

void SetColors(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), text);
    palette.setColor(widget->backgroundRole(), background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetBackground(QWidget* widget, const QColor& background) {
    SetColors(widget, widget->palette().color(widget->foregroundRole()), background);
}

void SendGraphicalControlsToBack(QWidget* container) {
    QList<QWidget*> graphical;
    for (QObject* child : container->children()) {  // bottom of the stack first
        if (qobject_cast<QLabel*>(child) != nullptr || dynamic_cast<ShapeOutline*>(child) != nullptr) {
            graphical.append(static_cast<QWidget*>(child));
        }
    }
    // A reverse iterator, not std::views::reverse, which clang 14 cannot instantiate for a
    // QList with GCC 12's standard library.
    for (auto widget = graphical.crbegin(); widget != graphical.crend(); ++widget) {
        (*widget)->lower();
    }
}

}  // namespace huemint::classic
