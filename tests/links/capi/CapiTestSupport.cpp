#include "CapiTestSupport.h"

#include "links/capi/CCAPI20Access.h"
#include "zukcommon/CRegistryKey.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace capitest {

void UseCapiLibrary(const std::string& library) {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "capitest-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()));
    }();
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    zuk::CRegistryKey::set_BaseKey("Software\\ZukTest\\Capi");
    zuk::CRegistryKey key(CCAPI20Access::SettingsKey);
    ASSERT_TRUE(key.set(CCAPI20Access::LibraryValue, library.c_str()));
}

bool WaitFor(std::mutex& mutex, std::condition_variable& changed, const std::function<bool()>& condition,
             int milliseconds) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(milliseconds), condition);
}

std::vector<std::string> RecordingLink::Events() {
    std::lock_guard lock(m_mutex);
    return m_events;
}

std::vector<std::uint8_t> RecordingLink::Data() {
    std::lock_guard lock(m_mutex);
    return m_data;
}

std::vector<std::string> RecordingLink::Errors() {
    std::lock_guard lock(m_mutex);
    return m_errors;
}

bool RecordingLink::WaitForEvents(std::size_t count, int milliseconds) {
    return WaitFor(
        m_mutex, m_changed, [&] { return m_events.size() >= count; }, milliseconds);
}

bool RecordingLink::WaitForData(std::size_t count, int milliseconds) {
    return WaitFor(
        m_mutex, m_changed, [&] { return m_data.size() >= count; }, milliseconds);
}

void RecordingLink::OnCapiData(const BYTE* data, int length) {
    std::lock_guard lock(m_mutex);
    m_data.insert(m_data.end(), data, data + length);
    m_changed.notify_all();
}

void RecordingLink::OnCapiError(const char* text) {
    std::lock_guard lock(m_mutex);
    m_errors.emplace_back(text);
    m_events.emplace_back("error");
    m_changed.notify_all();
}

void RecordingLink::OnCapiDisconnect() {
    Record("disconnect");
}
void RecordingLink::OnCapiConnect() {
    Record("connect");
}

void RecordingLink::Record(const char* event) {
    std::lock_guard lock(m_mutex);
    m_events.emplace_back(event);
    m_changed.notify_all();
}

} // namespace capitest
