#include "win/KnownFolders.h"

#include "afx/CodePage.h"
#include "win/WinBase.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace win {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The desktop line of the XDG user folders ("$HOME/..." or an absolute path).
std::string DesktopFromUserDirs(const std::string& home) {
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty())
        config = home + "/.config";
    std::ifstream dirs(config + "/user-dirs.dirs");
    const std::string key = "XDG_DESKTOP_DIR=\"";
    std::string desktop;
    for (std::string line; std::getline(dirs, line);) {
        if (line.rfind(key, 0) == 0 && line.size() > key.size() && line.back() == '"')
            desktop = line.substr(key.size(), line.size() - key.size() - 1);
    }
    if (desktop.rfind("$HOME", 0) == 0)
        desktop = home + desktop.substr(5);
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
    return afx::Utf8ToCp1252(pattern);
}

std::string UserDesktopFolder() {
    const std::string home = Environment("HOME");
    std::string desktop = Environment("XDG_DESKTOP_DIR");
    if (desktop.empty())
        desktop = DesktopFromUserDirs(home);
    if (desktop.empty() && !home.empty())
        desktop = home + "/Desktop";
    return afx::Utf8ToCp1252(desktop);
}

} // namespace win
