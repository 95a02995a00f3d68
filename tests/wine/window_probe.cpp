// A Win32 helper of the Wine tests, run beside the program in the same Wine session.
//   window_probe windows   lists the visible top-level windows, one a line:
//                          title<TAB>extended style in hex<TAB>title of the owner, or
//                          "-"<TAB>the client area on the screen, as x,y,width,height
//   window_probe idle      waits until it is killed, keeping the Wine session up, as a
//                          Windows desktop always has other programs running

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string TitleOf(HWND window) {
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    return title;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM) {
    if (IsWindowVisible(window)) {
        const HWND owner = GetWindow(window, GW_OWNER);
        const auto exStyle = static_cast<unsigned long>(GetWindowLongPtrA(window, GWL_EXSTYLE));
        RECT client{};
        GetClientRect(window, &client);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        std::printf("%s\t%08lx\t%s\t%ld,%ld,%ld,%ld\n", TitleOf(window).c_str(), exStyle,
                    owner != nullptr ? TitleOf(owner).c_str() : "-", origin.x, origin.y, client.right,
                    client.bottom);
    }
    return TRUE;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "windows") == 0) {
        EnumWindows(PrintWindow, 0);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "idle") == 0) {
        Sleep(INFINITE);
        return 0;
    }
    std::fprintf(stderr, "usage: window_probe windows|idle\n");
    return 2;
}
