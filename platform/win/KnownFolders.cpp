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

// XDG_DESKTOP_DIR="$HOME/..." or an absolute path, from user-dirs.dirs of the config folder.
std::string DesktopFromUserDirs() {
    std::ifstream dirs(KnownFolderPath(KnownFolder::Config) + "/user-dirs.dirs");
    const std::string key = "XDG_DESKTOP_DIR=\"";
    std::string desktop;
    for (std::string line; std::getline(dirs, line);) {
        if (line.rfind(key, 0) == 0 && line.size() > key.size() && line.back() == '"')
            desktop = line.substr(key.size(), line.size() - key.size() - 1);
    }
    if (desktop.rfind("$HOME", 0) == 0)
        desktop = Home() + desktop.substr(5);
    return desktop;
}

} // namespace

std::string CreateUniqueTempFile(const std::string& folder, const std::string& prefix) {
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
        if (std::string desktop = AbsoluteVariable("XDG_DESKTOP_DIR"); !desktop.empty())
            return desktop;
        if (std::string desktop = DesktopFromUserDirs(); !desktop.empty())
            return desktop;
        return UnderHome("/Desktop");
    }
    return {};
}

} // namespace win
