#pragma once
// A plain X client of the test: it owns and asks for selections as other programs do,
// and types on the keyboard as a user does.

#include "platform/x11/xcb_helpers.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace huemint::test {

// Keysyms of the keys the tests press, from X11/keysymdef.h.
namespace keysym {
constexpr xcb_keysym_t kA = 0x0061;
constexpr xcb_keysym_t kC = 0x0063;
constexpr xcb_keysym_t kL = 0x006C;
constexpr xcb_keysym_t kN = 0x006E;
constexpr xcb_keysym_t kP = 0x0070;
constexpr xcb_keysym_t kS = 0x0073;
constexpr xcb_keysym_t kT = 0x0074;
constexpr xcb_keysym_t kV = 0x0076;
constexpr xcb_keysym_t kY = 0x0079;
constexpr xcb_keysym_t kHome = 0xFF50;
constexpr xcb_keysym_t kInsert = 0xFF63;
constexpr xcb_keysym_t kDelete = 0xFFFF;
constexpr xcb_keysym_t kF5 = 0xFFC2;
constexpr xcb_keysym_t kF7 = 0xFFC4;
constexpr xcb_keysym_t kAlt = 0xFFE9;
constexpr xcb_keysym_t kReturn = 0xFF0D;
constexpr xcb_keysym_t kEscape = 0xFF1B;
constexpr xcb_keysym_t kLeft = 0xFF51;
constexpr xcb_keysym_t kUp = 0xFF52;
constexpr xcb_keysym_t kRight = 0xFF53;
constexpr xcb_keysym_t kDown = 0xFF54;
constexpr xcb_keysym_t kMenu = 0xFF67;
constexpr xcb_keysym_t kF3 = 0xFFC0;
constexpr xcb_keysym_t kF6 = 0xFFC3;
constexpr xcb_keysym_t kSpace = 0x0020;
constexpr xcb_keysym_t kShift = 0xFFE1;
constexpr xcb_keysym_t kControl = 0xFFE3;
}  // namespace keysym

class XClient {
public:
    // Connects to the display DISPLAY names.
    XClient();
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool IsConnected() const;
    // An unmapped window of this client, the owner and requestor of its selections.
    xcb_window_t Window() const { return window_; }
    xcb_window_t CreateWindow();
    xcb_atom_t Atom(const char* name) const;
    QByteArray AtomName(xcb_atom_t atom) const;

    bool Own(const char* selection);
    xcb_window_t ClipboardOwner() const;

    struct Converted {
        xcb_atom_t type;  // None when the owner refused the target
        QByteArray data;
    };
    // Asks the clipboard's owner for the target; nothing when no answer came in time.
    std::optional<Converted> Convert(const char* target);
    // Asks for the target into a window of this client's and does not wait for the answer.
    void Request(const char* target, xcb_window_t requestor);
    void DestroyWindow(xcb_window_t window);

    // Answers the selection requests that have come, as a clipboard manager answers
    // SAVE_TARGETS: it reads the clipboard's text and says it saved it, or refuses. Gives
    // how many there were.
    enum class Manager { Saving, Refusing };
    int AnswerRequests(Manager manager = Manager::Saving);
    // The text the last save read.
    const QByteArray& SavedText() const { return savedText_; }

    // Maps a window of this client, as a program that is about to paste has, and waits
    // until the window manager gives it the keyboard focus; false when it did not in time.
    bool ShowFocusedWindow();
    // The mapped top-level window of the process, once it shows, other than `other`;
    // waits up to 20 seconds.
    std::optional<xcb_window_t> WaitForWindowOf(qint64 process, xcb_window_t other = XCB_WINDOW_NONE);
    // Where the window's top left corner is on the screen.
    std::optional<std::pair<int, int>> PositionOf(xcb_window_t window);
    // Gives the window the keyboard focus and types: characters, '\t' for Tab and '\x1b' for Esc.
    bool Type(xcb_window_t window, std::string_view keys);
    // Presses and releases the key of the keysym where the keyboard focus is.
    bool PressKey(xcb_keysym_t keysym);
    // Holds the keys down in their order and lets them go the other way round, as a user
    // types a shortcut such as Ctrl+Shift+V.
    bool PressKeys(std::initializer_list<xcb_keysym_t> keysyms);
    // Moves the pointer to a pixel of the screen, and clicks a button there (1 left, 3 right).
    bool MovePointer(int x, int y);
    bool Click(std::uint8_t button);
    // Clicks while the key of `held` is down, as Shift and a click.
    bool ClickWith(std::uint8_t button, xcb_keysym_t held);
    // Paints the screen's background so that each pixel has a colour of its own:
    // PatternColor of its position.
    bool PaintPattern();
    static std::uint32_t PatternColor(int x, int y);
    // The same, each pixel `color` of its position.
    bool PaintPattern(const std::function<std::uint32_t(int, int)>& color);

private:
    platform::x11::XcbPtr<xcb_generic_event_t> NextEvent(int timeoutMs);
    bool Sync();

    int screen_ = 0;
    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    QByteArray savedText_;
};

}  // namespace huemint::test
