#pragma once
// Finding and starting the System Information viewer through the registry. Plain C++,
// so that it builds and runs with the Windows registry without the GUI toolkit.

#include "platform/registry.h"
#include "platform/shell.h"

#include <stdexcept>
#include <string>

namespace huemint::ui::sysinfo {

// A registry value that exists but holds no bytes, which GetKeyValue cannot read.
class EmptyValueError final : public std::runtime_error {
public:
    EmptyValueError() : std::runtime_error("registry value without data") {}
};

// Reads value `SubKeyRef` of key `KeyName` under `KeyRoot` into `KeyVal`: a string up to
// its closing zero, a 32-bit number in decimal; a value of another type leaves `KeyVal`
// as it was. False, with `KeyVal` emptied, when the key or value cannot be read. The key
// is closed on every path. Throws EmptyValueError for a value of size 0.
bool GetKeyValue(platform::SystemInfoRegistry& registry, platform::RegistryKey KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Starts the viewer from the path the registry gives, or else from the folder it gives;
// false when neither leads to a program that started.
bool StartViewer(platform::SystemInfoRegistry& registry, platform::Shell& shell);

}  // namespace huemint::ui::sysinfo
