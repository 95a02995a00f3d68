#include "ui/frame/title_bar.h"

#include "ui/classic/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace huemint::ui {
namespace {

// The classic active caption: white bold text on navy.
constexpr QRgb kCaptionColor = qRgb(0x00, 0x00, 0x80);
constexpr int kHeight = 20;
constexpr int kTextIndent = 5;
constexpr int kButtonMargin = 2;

bool NeedsFrame(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
           !widget->windowFlags().testFlag(Qt::FramelessWindowHint) &&
           !widget->windowFlags().testFlag(Qt::BypassWindowManagerHint) && widget->findChild<TitleBar*>() == nullptr;
}

// Makes room above what the window holds: a layout keeps out of the window's top margin;
// controls placed by hand move down by the bar.
void MakeRoomAbove(QWidget* window, const TitleBar* bar) {
    const QSize room(0, TitleBar::Height());
    if (window->layout() != nullptr) {
        const QMargins margins = window->contentsMargins();
        window->setContentsMargins(margins + QMargins(0, room.height(), 0, 0));
    } else {
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child != bar && !child->isWindow()) {
                child->move(child->pos() + QPoint(0, room.height()));
            }
        }
    }
    if (window->minimumSize() == window->maximumSize()) {
        window->setFixedSize(window->size() + room);
    } else {
        window->setMinimumSize(window->minimumSize() + room);
        window->resize(window->size() + room);
    }
}

}  // namespace

int TitleBar::Height() { return kHeight; }

TitleBar::TitleBar(QWidget* window)
    : QWidget(window), lblTitle_(new QLabel(window->windowTitle(), this)), cmdClose_(new QPushButton(QStringLiteral("X"), this)) {
    setObjectName("titleBar");
    setFont(classic::SansSerifFont(8, classic::FontStyle::Bold));
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor(kCaptionColor));
    colors.setColor(QPalette::WindowText, Qt::white);
    setPalette(colors);
    lblTitle_->setObjectName("lblTitle");
    lblTitle_->setIndent(kTextIndent);
    lblTitle_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cmdClose_->setObjectName("cmdClose");
    cmdClose_->setAccessibleName(tr("Close"));
    cmdClose_->setFocusPolicy(Qt::NoFocus);  // the window's tab order stays its own
    cmdClose_->setPalette(QApplication::palette(cmdClose_));  // a button's face, not the bar's
    connect(cmdClose_, &QPushButton::clicked, this, &TitleBar::cmdClose_Click);
    window->installEventFilter(this);
    setGeometry(0, 0, window->width(), kHeight);
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange) {
        lblTitle_->setText(window()->windowTitle());
    } else if (event->type() == QEvent::Resize) {
        resize(window()->width(), kHeight);
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    // The compositor moves the window while the button is held.
    if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr &&
        window()->windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TitleBar::resizeEvent(QResizeEvent*) {
    const int side = height() - 2 * kButtonMargin;
    const int buttonWidth = side + 2;  // classic caption buttons are a little wider than tall
    cmdClose_->setGeometry(width() - kButtonMargin - buttonWidth, kButtonMargin, buttonWidth, side);
    lblTitle_->setGeometry(0, 0, cmdClose_->x(), height());
}

void TitleBar::cmdClose_Click() {
    // As the close box: the window is asked, and its own close handling decides.
    if (QWindow* handle = window()->windowHandle()) {
        handle->close();
    }
}

OwnFrames::OwnFrames(QCoreApplication* application) : QObject(application) {
    application->installEventFilter(this);
}

bool OwnFrames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (NeedsFrame(widget)) {
            auto* bar = new TitleBar(widget);
            MakeRoomAbove(widget, bar);
            bar->show();
            bar->raise();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace huemint::ui
