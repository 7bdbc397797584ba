// The folders the desktop names: a variable, else the entry of user-dirs.dirs, else the home
// folder's own place; a variable that is no absolute path does not count.
#include "win/KnownFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(KnownFolders, DocumentsAndDesktopFollowTheVariableThenUserDirsThenHome) {
    // Below the test's own runtime folder, which the test runner makes for it alone.
    const std::filesystem::path config = std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "config";
    std::filesystem::create_directories(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("HOME", "/home/anna", 1);
    struct Case {
        const char* what;
        const char* variable; // null: unset
        const char* userDirs; // the file's line, null: no file
        win::KnownFolder folder;
        std::string expected;
    };
    const Case cases[] = {
        {"documents variable", "/data/Dokumente", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", win::KnownFolder::Documents,
         "/data/Dokumente"},
        {"relative variable ignored", "Dokumente", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", win::KnownFolder::Documents,
         "/home/anna/Docs"},
        {"user-dirs absolute", nullptr, "XDG_DOCUMENTS_DIR=\"/srv/docs\"", win::KnownFolder::Documents, "/srv/docs"},
        {"documents fall back to home", nullptr, nullptr, win::KnownFolder::Documents, "/home/anna"},
        {"desktop falls back to ~/Desktop", nullptr, nullptr, win::KnownFolder::Desktop, "/home/anna/Desktop"},
        {"desktop from user-dirs", nullptr, "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"", win::KnownFolder::Desktop,
         "/home/anna/Schreibtisch"},
    };
    for (const Case& c : cases) {
        const char* name = c.folder == win::KnownFolder::Documents ? "XDG_DOCUMENTS_DIR" : "XDG_DESKTOP_DIR";
        if (c.variable != nullptr)
            setenv(name, c.variable, 1);
        else
            unsetenv(name);
        std::filesystem::remove(config / "user-dirs.dirs");
        if (c.userDirs != nullptr)
            std::ofstream(config / "user-dirs.dirs") << "# written by the test\n" << c.userDirs << "\n";
        EXPECT_EQ(win::KnownFolderPath(c.folder), c.expected) << c.what;
        unsetenv(name);
    }
    std::filesystem::remove_all(config);
}

} // namespace
