// Systems without a registry: every key is missing.

#include "platform/registry.h"

namespace huemint::platform {

std::int32_t SystemRegistry::OpenKey(RegistryKey, const std::string&, std::uint32_t, RegistryKey& key) {
    key = 0;
    return RegistryNotFound;
}

std::int32_t SystemRegistry::QueryValue(RegistryKey, const std::string&, std::uint32_t&, std::span<std::uint8_t>,
                                        std::uint32_t&) {
    return RegistryInvalidHandle;
}

std::int32_t SystemRegistry::CloseKey(RegistryKey) { return RegistryInvalidHandle; }

}  // namespace huemint::platform
