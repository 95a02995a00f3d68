#pragma once
// The part of the Windows registry that About's System Info reads (not where settings
// live: that is platform/settings.h): open a key, query one of its values, close the key. Calls return the system's status code (RegistryOk on success).
// Plain C++, so that the Windows implementation builds without the GUI toolkit.

#include <cstdint>
#include <span>
#include <string>

namespace huemint::platform {

// A key handle as the system passes it; 0 is no key.
using RegistryKey = std::intptr_t;

// The predefined root, sign-extended as the system extends it on 64-bit Windows.
inline constexpr RegistryKey LocalMachine = static_cast<std::int32_t>(0x80000002u);

inline constexpr std::uint32_t KeyRead = 0x20019;  // query, enumerate, notify, read control

inline constexpr std::uint32_t RegString = 1;
inline constexpr std::uint32_t RegDword = 4;

inline constexpr std::int32_t RegistryOk = 0;
inline constexpr std::int32_t RegistryNotFound = 2;
inline constexpr std::int32_t RegistryInvalidHandle = 6;
inline constexpr std::int32_t RegistryMoreData = 234;

class SystemInfoRegistry {
public:
    SystemInfoRegistry() = default;
    virtual ~SystemInfoRegistry() = default;
    SystemInfoRegistry(const SystemInfoRegistry&) = delete;
    SystemInfoRegistry& operator=(const SystemInfoRegistry&) = delete;

    // Sets `key` to the opened key, or to 0 when the key cannot be opened.
    virtual std::int32_t OpenKey(RegistryKey root, const std::string& subKey, std::uint32_t access,
                                 RegistryKey& key) = 0;

    // Copies the value's data into `data` and sets its type and its size in bytes. Data
    // larger than `data` gives RegistryMoreData, with `size` set to what it needs.
    virtual std::int32_t QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                                    std::span<std::uint8_t> data, std::uint32_t& size) = 0;

    virtual std::int32_t CloseKey(RegistryKey key) = 0;
};

// The registry of the system the program runs on; where there is none, no key opens.
class SystemRegistry final : public SystemInfoRegistry {
public:
    std::int32_t OpenKey(RegistryKey root, const std::string& subKey, std::uint32_t access,
                         RegistryKey& key) override;
    std::int32_t QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                            std::span<std::uint8_t> data, std::uint32_t& size) override;
    std::int32_t CloseKey(RegistryKey key) override;
};

}  // namespace huemint::platform
