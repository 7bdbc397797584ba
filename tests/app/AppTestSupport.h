// What the tests of the application core share: their own registry store, German texts written
// in UTF-8 in the test sources, and the log lines of the core.
#pragma once

#include "afx/CString.h"

#include <optional>
#include <string>

namespace apptest {

// cp1252 text from a UTF-8 literal.
CString G(const char* utf8);

// A new folder below the temporary folder, removed with everything in it.
class TempFolder {
public:
    explicit TempFolder(const char* prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return m_path; }
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A registry store of the test's own for as long as the object lives. Unless asked for the
// system's zones, it holds an empty time-zone list, so that an application object does not read
// the whole database. It knows no server unless asked for the build's registrations (the device
// server, the grid control and the others the build registered), which it then starts with.
class ScopedConfigHome {
public:
    // TestTimeZones: "Test Null" (UTC), "Test Eins" (UTC+1) and "Test Zwei" (UTC+2), in this order.
    enum TimeZones { EmptyTimeZoneList, SystemTimeZones, TestTimeZones };
    enum Registrations { BuildRegistrations };
    explicit ScopedConfigHome(TimeZones zones = EmptyTimeZoneList);
    explicit ScopedConfigHome(Registrations, TimeZones zones = EmptyTimeZoneList);
    ~ScopedConfigHome();
    const std::string& Folder() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
    std::string m_previous;
};

// The program's own library search for as long as the object lives: the loader's path without
// the folders the tests' runner put on it, where the tests' language library lies.
class WithoutLoaderPath {
public:
    WithoutLoaderPath();
    ~WithoutLoaderPath();
    WithoutLoaderPath(const WithoutLoaderPath&) = delete;
    WithoutLoaderPath& operator=(const WithoutLoaderPath&) = delete;

private:
    std::optional<std::string> m_previous;
};

// Lines the monitor writes while the object lives (the test program copies them to stderr).
class LogCapture {
public:
    LogCapture();
    // A capture whose lines were never taken ends here, so the next one can start.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string Lines();

private:
    bool m_capturing = true;
};

// A registry text value of HKEY_CURRENT_USER, empty when missing.
CString ReadUserText(const char* key, const char* value);

} // namespace apptest
