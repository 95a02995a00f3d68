#pragma once
// Scroll bars of which the user sees and clicks only the arrow buttons.

class QScrollBar;

namespace huemint::classic {

// Where the application's style draws no arrow buttons on the bar (Adwaita leaves them
// out, as GNOME does), gives the bar Fusion, which is built into the toolkit and draws
// them; elsewhere the bar keeps the desktop's own look. Either way the buttons keep the
// system's colours, not the window's background (the user's desktop colour), which may
// be as dark as their arrows. Call once the bar has its size.
void KeepArrowButtons(QScrollBar* bar);

}  // namespace huemint::classic
