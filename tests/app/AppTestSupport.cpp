/*
 * Gives the core's tests surroundings of their own, each tied to the life of an object that puts
 * the old state back when it ends. ScopedConfigHome points XDG_CONFIG_HOME at a new TempFolder
 * first, and the time zones and registrations written after that land in this store. The
 * environment and the stderr capture belong to the whole process, so objects of one kind must nest
 * and not overlap.
 */
#include "AppTestSupport.h"

#include "tests/support/BuildRegistrations.h"
#include "win/CodePage.h"
#include "win/Registry.h"
#include "win/TimeZones.h"
#include "zukcommon/CMonitor.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace apptest {
namespace {

// The monitor reads the variable when it first starts, which is after this.
const bool kLogToStderr = [] { return setenv("ZUK_LOG_STDERR", "1", 1) == 0; }();

// A zone of the store's list without summer time; its display and standard names are `name`.
void WriteTestZone(const char* name, LONG bias) {
    HKEY key = nullptr;
    const std::string path = std::string(win::kTimeZonesKey) + "\\" + name;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        return;
    // The length counts the closing zero, as REG_SZ data includes it.
    for (const char* value : {"Display", "Std", "Dlt"})
        RegSetValueEx(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                      static_cast<DWORD>(std::strlen(name) + 1));
    // The bias comes first in a TZI value. The rest stays zero, so no changeover date is set and
    // the zone has no summer time.
    BYTE tzi[44] = {};
    std::memcpy(tzi, &bias, sizeof bias);
    RegSetValueEx(key, "TZI", 0, REG_BINARY, tzi, sizeof tzi);
    RegCloseKey(key);
}

} // namespace

CString G(const char* utf8) {
    return CString(win::Utf8ToCp1252(utf8));
}

TempFolder::TempFolder(const char* prefix) {
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string; afterwards
    // it holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr) << pattern;
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw on a failed removal, which inside a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

ScopedConfigHome::ScopedConfigHome(TimeZones zones) : m_folder("app-core") {
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    m_previous = previous != nullptr ? previous : "";
    setenv("XDG_CONFIG_HOME", m_folder.Path().c_str(), 1);
    HKEY key = nullptr;
    // Creating the key without subkeys is what makes the list empty. For SystemTimeZones the key
    // is left out altogether.
    if (zones != SystemTimeZones &&
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, win::kTimeZonesKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                       nullptr, &key, nullptr) == ERROR_SUCCESS)
        RegCloseKey(key);
    // The bias is in minutes and is added to local time to get UTC, so -60 means UTC+1.
    if (zones == TestTimeZones)
        for (const auto& [name, bias] : {std::pair{"Test Null", 0L}, {"Test Eins", -60L}, {"Test Zwei", -120L}})
            WriteTestZone(name, bias);
}

// The delegated constructor runs first, so the folder exists and the variable names it before the
// registrations are copied in.
ScopedConfigHome::ScopedConfigHome(Registrations, TimeZones zones) : ScopedConfigHome(zones) {
    EXPECT_TRUE(zuktest::CopyBuildRegistrations(m_folder.Path())) << zuktest::BuildConfigHome();
}

// The body runs before m_folder is destroyed, so the variable has stopped naming the folder by the
// time it is deleted.
ScopedConfigHome::~ScopedConfigHome() {
    setenv("XDG_CONFIG_HOME", m_previous.c_str(), 1);
}

WithoutLoaderPath::WithoutLoaderPath() {
    // The optional keeps a variable that was unset apart from one that was set but empty.
    if (const char* previous = std::getenv("LD_LIBRARY_PATH"))
        m_previous = previous;
    unsetenv("LD_LIBRARY_PATH");
}

// A variable that was not set before is not set again.
WithoutLoaderPath::~WithoutLoaderPath() {
    if (m_previous)
        setenv("LD_LIBRARY_PATH", m_previous->c_str(), 1);
}

LogCapture::LogCapture() {
    EXPECT_TRUE(kLogToStderr);
    // Google Test allows one stderr capture at a time and stops the program at a second.
    testing::internal::CaptureStderr();
}

LogCapture::~LogCapture() {
    if (m_capturing)
        Lines();
}

std::string LogCapture::Lines() {
    // The monitor is cleaned up while the capture still runs, so what it writes then is in the
    // text too. The capture ends here, so lines are taken once per object.
    zuk::CMonitor::getMonitor()->cleanup();
    m_capturing = false;
    return testing::internal::GetCapturedStderr();
}

CString ReadUserText(const char* keyPath, const char* value) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return CString();
    std::vector<char> data(256, '\0');
    // One byte is held back, so the text ends in a zero even if the stored value has none. A value
    // longer than 255 bytes fails the query and reads as empty.
    DWORD size = static_cast<DWORD>(data.size() - 1);
    DWORD type = 0;
    const LONG result = RegQueryValueEx(key, value, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? CString(data.data()) : CString();
}

} // namespace apptest
