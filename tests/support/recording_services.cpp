#include "tests/support/recording_services.h"

#include "app/app_info.h"

#include <algorithm>

namespace huemint::test {

RecordingMessageBoxes::RecordingMessageBoxes() : MessageBoxes(QString::fromLatin1(app::Title)) {}

void RecordingMessageBoxes::ShowModal(const platform::Message& message) {
    shown.append(message);
    if (whileOpen) {
        whileOpen();
    }
}

bool RecordingMessageBoxes::AskModal(const platform::Message& message) {
    ShowModal(message);
    return answersYes;
}

bool RecordingClipboard::SetText(const QString& text) {
    written.append(text);
    if (refuses) {
        return false;
    }
    contents = text;
    return true;
}

std::int32_t RecordingRegistry::OpenKey(platform::RegistryKey, const std::string& subKey, std::uint32_t access,
                                        platform::RegistryKey& key) {
    opened.push_back(subKey);
    accessMasks.push_back(access);
    key = 0;
    if (FailsNow()) {
        return failure;
    }
    if (!keys.contains(subKey)) {
        return platform::RegistryNotFound;
    }
    key = nextHandle_++;
    handles_[key] = subKey;
    openKeys.insert(key);
    return platform::RegistryOk;
}

std::int32_t RecordingRegistry::QueryValue(platform::RegistryKey key, const std::string& valueName,
                                           std::uint32_t& type, std::span<std::uint8_t> data, std::uint32_t& size) {
    if (FailsNow()) {
        return failure;
    }
    if (!openKeys.contains(key)) {
        return platform::RegistryInvalidHandle;
    }
    const std::string& keyName = handles_.at(key);
    const Key& values = keys.at(keyName);
    const auto value = values.find(valueName);
    if (value == values.end()) {
        return platform::RegistryNotFound;
    }
    type = value->second.type;
    size = static_cast<std::uint32_t>(value->second.data.size());
    if (value->second.data.size() > data.size()) {
        return platform::RegistryMoreData;
    }
    std::ranges::copy(value->second.data, data.begin());
    return platform::RegistryOk;
}

std::int32_t RecordingRegistry::CloseKey(platform::RegistryKey key) {
    if (FailsNow()) {
        return failure;
    }
    return openKeys.erase(key) == 1 ? platform::RegistryOk : platform::RegistryInvalidHandle;
}

std::intptr_t RecordingShell::Open(const platform::ShellRequest& request) {
    opened.push_back(request);
    return openResult;
}

bool RecordingShell::StartProgram(const std::string& path) {
    started.push_back(path);
    return programs.contains(path);
}

bool RecordingShell::IsOrdinaryFile(const std::string& path) { return ordinaryFiles.contains(path); }

}  // namespace huemint::test
