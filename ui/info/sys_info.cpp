#include "ui/info/sys_info.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>

namespace huemint::ui::sysinfo {
namespace {

constexpr const char* kViewerKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kViewerPathValue = "PATH";
constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kLocationValue = "MSINFO";
constexpr const char* kViewerFile = "\\MSINFO32.EXE";

constexpr std::size_t kBufferSize = 1024;

}  // namespace

bool GetKeyValue(platform::SystemInfoRegistry& registry, platform::RegistryKey KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    // Reading only: asking for write access would fail for every user but administrators.
    platform::RegistryKey key = 0;
    std::array<std::uint8_t, kBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = kBufferSize;
    if (registry.OpenKey(KeyRoot, KeyName, platform::KeyRead, key) != platform::RegistryOk ||
        registry.QueryValue(key, SubKeyRef, type, buffer, size) != platform::RegistryOk) {
        KeyVal.clear();
        registry.CloseKey(key);  // 0 when the key did not open; that close fails harmlessly
        return false;
    }
    registry.CloseKey(key);  // the data is in the buffer now

    if (size == 0) {
        throw EmptyValueError();
    }
    // A size beyond the buffer would be a registry fault; nothing past the buffer is read.
    const std::size_t length = std::min<std::size_t>(size, buffer.size());
    if (type == platform::RegString) {
        std::string text(reinterpret_cast<const char*>(buffer.data()), length);
        if (text.back() == '\0') {
            text.pop_back();
        }
        KeyVal = std::move(text);
    } else if (type == platform::RegDword) {
        // Low byte first; a shorter value has zeros for its missing high bytes.
        std::uint32_t bits = 0;
        for (std::size_t i = std::min<std::size_t>(length, 4); i-- > 0;) {
            bits = (bits << 8) | buffer[i];
        }
        KeyVal = std::to_string(static_cast<std::int32_t>(bits));
    }
    return true;
}

bool StartViewer(platform::SystemInfoRegistry& registry, platform::Shell& shell) {
    try {
        std::string path;
        if (GetKeyValue(registry, platform::LocalMachine, kViewerKey, kViewerPathValue, path)) {
            // A value that is no path fails here, and the folder is not tried.
            return shell.StartProgram(path);
        }
        if (GetKeyValue(registry, platform::LocalMachine, kLocationKey, kLocationValue, path)) {
            path += kViewerFile;
            return shell.IsOrdinaryFile(path) && shell.StartProgram(path);
        }
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace huemint::ui::sysinfo
