#pragma once
// The main window: the hexadecimal entry, the three component entries with their
// scroll bars, the colour swatch, the three command buttons and the menu bar.

#include "color/hex_color.h"
#include "platform/services.h"
#include "ui/workspace/workspace.h"

#include <QMainWindow>

#include <cstdint>

class QAction;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace huemint::classic {
class PersistentCanvas;
class ShapeOutline;
}

namespace huemint::ui {

class frmConvert final : public QMainWindow {
public:
    explicit frmConvert(platform::Services& services);

    // Key-release handlers of the component boxes; the key and modifiers do not matter.
    void txtRgbRed_KeyUp();
    void txtRgbGreen_KeyUp();
    void txtRgbBlue_KeyUp();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void cmdToHEX_Click();
    void cmdToRGB_Click();
    void cmdClip_Click();
    void mnuHelpHow_Click();
    void mnuHelpColor_Click();
    void mnuAboutHuemint_Click();
    // Picking a colour off the screen: F3, or the swatch's context menu.
    void mnuPickFromScreen_Click();
    // Reading a CSS colour from the clipboard: Ctrl+Shift+V, or the swatch's context menu.
    void mnuPasteColor_Click();
    void txtColor_ContextMenu(const QPoint& position);
    // Copy As in the swatch's context menu: `text` is the item's own.
    void mnuCopyAs_Click(const QString& text);
    // The colour history: Recent Colors in the swatch's context menu does what a pick
    // does; History opens its window (F5, or the swatch's context menu); Remember Colors
    // turns the remembering of results on and off.
    void mnuRecentColor_Click(color::Rgb rgb);
    void mnuHistory_Click();
    void mnuRememberColors_Click(bool on);
    // Check Contrast for the swatch's colour: F6, or the swatch's context menu.
    void mnuCheckContrast_Click();
    // The palettes: Palettes opens their window (F7, or the swatch's context menu); Add
    // to Palette adds the swatch's colour to the palette chosen, or to a new one.
    void mnuPalettes_Click();
    void mnuAddToPalette_Click(const QString& path);
    void mnuAddToNewPalette_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls(QWidget* client);
    void CreateMenus();
    // An item of the swatch's menu whose key works in the whole window.
    QAction* AddShortcut(const QString& text, const char* name, const QKeySequence& key, void (frmConvert::*handler)());
    void CreatePicking();
    void CreatePasting();
    void CreateHistory();
    void AddHistoryItems(QMenu* menu);
    void RefreshRecentColors();
    void CreateSwatchMenu();
    void CreateContrastCheck();
    void CreatePalettes();
    void AddPaletteItems(QMenu* menu);
    void RefreshAddToPalette();
    void BuildSwatchMenu();
    void Form_Load();

    void ComponentKeyUp(QLineEdit* box, QScrollBar* bar);
    void ScrollBarChange(QScrollBar* bar, QLineEdit* box);
    void WriteComponent(QLineEdit* box, QScrollBar* bar, std::uint8_t value);
    // A colour from elsewhere (a pick, a paste, a recent colour, the History window's
    // Use): written as To RGB writes the components, then as To HEX's result.
    void ShowColor(color::Rgb rgb);
    // To HEX's result: the text in the hexadecimal box, the colour in the swatch, the text
    // on the clipboard and the colour in the history.
    void ShowHexResult(const QString& hex, color::Rgb rgb);
    void PaintSwatch(color::Rgb rgb);
    bool CopyHexColor(const QString& hex);  // as To HEX does, with its message when refused
    void DescribeSwatch();

    platform::Services& services_;
    Workspace workspace_;
    color::Rgb swatchColor_{0x00, 0x00, 0x40};  // the colour the swatch shows
    classic::PersistentCanvas* client_ = nullptr;  // the client area, below the menu bar

    QLabel* lblRGB = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtRgbRed = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtRgbGreen = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtRgbBlue = nullptr;
    QScrollBar* HScroll3 = nullptr;
    classic::ShapeOutline* Shape1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtHex = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtColor = nullptr;
    classic::ShapeOutline* Shape2 = nullptr;
    QLabel* Label6 = nullptr;
    classic::ShapeOutline* Shape3 = nullptr;
    QPushButton* cmdToHEX = nullptr;
    QPushButton* cmdClip = nullptr;
    QPushButton* cmdToRGB = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpHow = nullptr;
    QAction* mnuHelpColor = nullptr;
    QMenu* mnuAbout = nullptr;
    QAction* mnuAboutHuemint = nullptr;
    QAction* mnuPickFromScreen = nullptr;  // in the swatch's context menu only, and F3
    QAction* mnuPasteColor = nullptr;      // in the swatch's context menu only, and Ctrl+Shift+V
    QMenu* mnuSwatch = nullptr;            // the swatch's context menu, made at its first open
    QMenu* mnuCopyAs = nullptr;
    QAction* mnuCheckContrast = nullptr;   // in the swatch's context menu only, and F6
    QMenu* mnuRecentColors = nullptr;      // in the swatch's context menu
    QAction* mnuHistory = nullptr;         // in the swatch's context menu, and F5
    QAction* mnuRememberColors = nullptr;  // in the swatch's context menu
    QAction* mnuPalettes = nullptr;        // in the swatch's context menu, and F7
    QMenu* mnuAddToPalette = nullptr;      // in the swatch's context menu
};

}  // namespace huemint::ui
