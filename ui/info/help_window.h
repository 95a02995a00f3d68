#pragma once
// What the two help windows share: their window settings, their labels and their one
// button, which closes the window.

#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace huemint::ui::help {

// A sizable top-level window with its own icon, laid out at fixed positions: resizing
// moves nothing and there is no minimum size.
void SetUpWindow(QWidget* window, const QString& name, const QString& caption, int clientWidthTwips,
                 int clientHeightTwips, const QString& iconFile, std::uint32_t background);

// An opaque label whose text wraps within its rectangle.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                  std::uint32_t textColor, std::uint32_t background);

// A label as above with its text centred, in bold MS Sans Serif.
QLabel* MakeHeading(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                    std::uint32_t textColor, std::uint32_t background, qreal points);

// The Close button, its face drawn in `face`: Esc chooses it, and it is the only control
// that takes the focus.
QPushButton* MakeCloseButton(QWidget* window, const QRect& geometry, std::uint32_t face);

// Puts the labels under the frames, so that a frame stays whole where a label's
// rectangle reaches over its edge.
void LayFramesOverLabels(QWidget* window);

}  // namespace huemint::ui::help
