#pragma once
// The layouts' drawn controls (rectangle outlines and lines) and the toolkit settings
// that place and colour controls as the layouts describe them.

#include <QColor>
#include <QWidget>

namespace huemint::classic {

// A rectangle outline, one pixel wide, inside its geometry. It takes no mouse input.
class ShapeOutline final : public QWidget {
public:
    ShapeOutline(QWidget* parent, const QString& name, const QRect& geometry, const QColor& border);
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
};

// A window's background that keeps what is drawn on it and repaints it after being
// covered, below every control.
class PersistentCanvas final : public QWidget {
public:
    explicit PersistentCanvas(QWidget* parent = nullptr) : QWidget(parent) {}

    // An outline box from `from` to `to` with a pen `width` pixels wide, centred on the
    // box's edges.
    void DrawBox(const QPoint& from, const QPoint& to, const QColor& color, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Box {
        QRectF rect;
        QColor color;
        int width;
    };
    QList<Box> boxes_;
};

// Gives a widget its object name and geometry, which is how the layouts name and
// place every control.
template <typename Widget>
Widget* PlaceControl(Widget* widget, const QString& name, const QRect& geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// Colours for a control's text and its background, opaque. Buttons inside take the same
// pair: fixing only one of the two would let a dark desktop palette put light text on a
// light face.
void SetColors(QWidget* widget, const QColor& text, const QColor& background);
void SetBackground(QWidget* widget, const QColor& background);

// Labels and drawn shapes lie below every other control, whatever their order of
// creation, as the layouts assume; their order among themselves is kept.
void SendGraphicalControlsToBack(QWidget* container);

}  // namespace huemint::classic
