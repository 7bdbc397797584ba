/*
 * Looks folders up in environment variables, user-dirs.dirs and the home folder, and makes
 * temporary files. Sources are tried in order of preference and the first non-empty answer wins,
 * so an empty string stands for "no answer" between the helpers. Nothing is cached: a changed
 * variable shows at the next call.
 */
#include "win/KnownFolders.h"

#include "win/CodePage.h"
#include "win/WinBase.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace win {
namespace {

std::string AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string Home() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::string(home) : std::string();
}

std::string UnderHome(const char* rest) {
    const std::string home = Home();
    return home.empty() ? std::string() : home + rest;
}

// <name>="$HOME/..." or an absolute path, from user-dirs.dirs of the config folder.
std::string FromUserDirs(const char* name) {
    // The config folder comes from its variable or the home folder alone, so this call back into
    // KnownFolderPath goes no deeper. If the file cannot be opened, the loop does not run and the
    // result is empty.
    std::ifstream dirs(KnownFolderPath(KnownFolder::Config) + "/user-dirs.dirs");
    const std::string key = std::string(name) + "=\"";
    std::string desktop;
    for (std::string line; std::getline(dirs, line);) {
        // The size test refuses a line that is just the key, whose own quote would pass as the
        // closing one and make the length wrap. For XDG_DESKTOP_DIR="$HOME/Desktop" the key has 17
        // characters, so 31 - 17 - 1 = 13 are kept. A later match replaces an earlier one.
        if (line.rfind(key, 0) == 0 && line.size() > key.size() && line.back() == '"')
            desktop = line.substr(key.size(), line.size() - key.size() - 1);
    }
    if (desktop.rfind("$HOME", 0) == 0)
        desktop = Home() + desktop.substr(5);
    return desktop;
}

// A folder the desktop names: its variable, else its entry of user-dirs.dirs, else `fallback`
// under the home folder.
std::string UserDir(const char* name, const char* fallback) {
    if (std::string folder = AbsoluteVariable(name); !folder.empty())
        return folder;
    if (std::string folder = FromUserDirs(name); !folder.empty())
        return folder;
    return UnderHome(fallback);
}

} // namespace

std::string CreateUniqueTempFile(const std::string& folder, const std::string& prefix) {
    // mkstemp writes the chosen name over the six X's in place, so the pattern must be a writable
    // string and end in them.
    std::string pattern = PosixPath((folder + prefix + "XXXXXX").c_str());
    // mkstemp creates the file exclusively with mode 0600.
    const int file = ::mkstemp(pattern.data());
    if (file < 0)
        return std::string();
    ::close(file);
    return Utf8ToCp1252(pattern);
}

std::string UserDesktopFolder() {
    return Utf8ToCp1252(KnownFolderPath(KnownFolder::Desktop));
}

std::string KnownFolderPath(KnownFolder folder) {
    switch (folder) {
    case KnownFolder::Config:
        if (std::string config = AbsoluteVariable("XDG_CONFIG_HOME"); !config.empty())
            return config;
        return UnderHome("/.config");
    case KnownFolder::Data:
        if (std::string data = AbsoluteVariable("XDG_DATA_HOME"); !data.empty())
            return data;
        return UnderHome("/.local/share");
    case KnownFolder::Runtime:
        return AbsoluteVariable("XDG_RUNTIME_DIR");
    case KnownFolder::Desktop:
        return UserDir("XDG_DESKTOP_DIR", "/Desktop");
    case KnownFolder::Documents:
        return UserDir("XDG_DOCUMENTS_DIR", "");
    }
    return {};
}

} // namespace win
