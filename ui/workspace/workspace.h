#pragma once
// What the windows share about the colour: the colour memory (the history and Remember
// Colors), the one picker, the windows there is one of (the help windows, About, History
// and Check Contrast), and the news that the history changed or that a colour was
// chosen for the main window.

#include "color/hex_color.h"
#include "platform/services.h"
#include "ui/history/color_memory.h"
#include "ui/palettes/palette_memory.h"
#include "ui/workspace/picker.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace huemint::ui {

class frmAbout;
class frmColor;
class frmContrast;
class frmHistory;
class frmHow;
class frmPalettes;
class frmScale;

class Workspace final : public QObject {
    Q_OBJECT

public:
    // `home` is the main window: pickers open over it and it owns the About box. Tests
    // hand in a picker of their own.
    Workspace(platform::Services& services, QWidget* home, std::unique_ptr<Picker> picker = nullptr);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    platform::Services& Services() { return services_; }
    ColorMemory& Memory() { return memory_; }
    PaletteMemory& Palettes() { return palettes_; }

    // The colour the main window shows, which the Palettes window adds.
    color::Rgb CurrentColor() const { return current_; }
    void SetCurrentColor(color::Rgb rgb) { current_ = rgb; }

    // Picks a colour off the screen for `receiver`, which gets it through `apply` unless
    // it was closed meanwhile; nothing while a pick is under way.
    void PickFor(QObject* receiver, std::function<void(color::Rgb)> apply);

    // A colour chosen elsewhere (the History window's Use) for the main window.
    void UseColor(color::Rgb rgb) { emit ColorUsed(rgb); }

    void ShowHowToUse();
    void ShowAboutColor();
    void ShowAbout();
    void ShowHistory();
    void ShowPalettes();
    // The Scale window for the colour the main window shows, unless it is open: it keeps its own.
    void ShowScale();
    // Check Contrast with `textColor` for its text, unless it is open: it keeps its own.
    void ShowContrast(color::Rgb textColor);

signals:
    void HistoryChanged();
    void PalettesChanged();
    void ColorUsed(color::Rgb rgb);

private:
    platform::Services& services_;
    QWidget* home_;
    ColorMemory memory_;
    PaletteMemory palettes_;
    color::Rgb current_;
    std::unique_ptr<Picker> picker_;
    QPointer<QObject> pickReceiver_;  // the window the pick under way is for
    std::function<void(color::Rgb)> pickApply_;
    QPointer<frmHow> howWindow_;
    QPointer<frmColor> colorWindow_;
    QPointer<frmAbout> aboutBox_;
    QPointer<frmHistory> historyWindow_;
    QPointer<frmPalettes> palettesWindow_;
    QPointer<frmScale> scaleWindow_;
    QPointer<frmContrast> contrastWindow_;
};

}  // namespace huemint::ui
