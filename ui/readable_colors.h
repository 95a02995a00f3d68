#pragma once
// Texts and outlines that stay readable on the colours behind them, whatever system
// colours the user has: the layouts put them on the desktop colour, which may be as dark
// or as light as they are. Each keeps its layout's colour where that stands out enough
// (4.5:1 for a text, 3:1 for an outline), and is black or white otherwise, whichever
// stands out more. Backgrounds and faces keep their layout's colours. All of it is made
// again whenever the system's colours change.
//
// Colours are written as the layouts write them (see ui/classic/system_colors.h).

#include <cstdint>

class QColor;
class QPushButton;
class QRect;
class QString;
class QWidget;

namespace huemint::classic {
class ShapeOutline;
}

namespace huemint::ui {

// A control's text and background, as classic::SetColors sets them.
void SetReadableColors(QWidget* control, std::uint32_t text, std::uint32_t background);

// A button whose face is drawn from `face`, with a caption that reads on the face in every
// state the style draws it in.
void SetReadableCaption(QPushButton* button, std::uint32_t text, std::uint32_t face);

// An outline's colour on `background`, made once: a caller that draws with it draws
// again when the system's colours change.
QColor ReadableOutline(std::uint32_t border, std::uint32_t background);

// A rectangle outline drawn on `background`, named and placed as the layouts place it.
classic::ShapeOutline* MakeOutline(QWidget* parent, const QString& name, const QRect& geometry,
                                    std::uint32_t border, std::uint32_t background);

}  // namespace huemint::ui
