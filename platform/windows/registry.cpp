#include "platform/registry.h"

#include <windows.h>

namespace huemint::platform {
namespace {

static_assert(KeyRead == KEY_READ && RegString == REG_SZ && RegDword == REG_DWORD);
static_assert(RegistryOk == ERROR_SUCCESS && RegistryNotFound == ERROR_FILE_NOT_FOUND &&
              RegistryInvalidHandle == ERROR_INVALID_HANDLE && RegistryMoreData == ERROR_MORE_DATA);

HKEY ToHandle(RegistryKey key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

std::int32_t SystemRegistry::OpenKey(RegistryKey root, const std::string& subKey, std::uint32_t access,
                                     RegistryKey& key) {
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExA(ToHandle(root), subKey.c_str(), 0, access, &opened);
    key = status == ERROR_SUCCESS ? reinterpret_cast<RegistryKey>(opened) : 0;
    return status;
}

std::int32_t SystemRegistry::QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                                        std::span<std::uint8_t> data, std::uint32_t& size) {
    DWORD valueType = 0;
    DWORD byteCount = static_cast<DWORD>(data.size());
    const LSTATUS status =
        RegQueryValueExA(ToHandle(key), valueName.c_str(), nullptr, &valueType, data.data(), &byteCount);
    type = valueType;
    size = byteCount;
    return status;
}

std::int32_t SystemRegistry::CloseKey(RegistryKey key) { return RegCloseKey(ToHandle(key)); }

}  // namespace huemint::platform
