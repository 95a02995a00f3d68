#include "platform/console.h"

#include <windows.h>

#include <cstdio>

namespace huemint::platform {
namespace {

bool LeadsSomewhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseParentConsole() {
    const bool in = LeadsSomewhere(STD_INPUT_HANDLE);
    const bool out = LeadsSomewhere(STD_OUTPUT_HANDLE);
    const bool err = LeadsSomewhere(STD_ERROR_HANDLE);
    if ((in && out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;  // all redirected, or started from Explorer: no console to write to
    }
    if (!in) {
        std::freopen("CONIN$", "r", stdin);
    }
    if (!out) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!err) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

}  // namespace huemint::platform
