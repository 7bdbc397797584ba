// The user's desktop entry and MIME types as the window layer writes them for the program that
// runs (here the test program, whose build made the device manager's entry in build/share): into
// the case's own data folder, starting this program, unless an installed copy for this program
// provides them; the desktop's caches brought up to date.
#include "OfflineTestSupport.h"
#include "afxwin/docview/DesktopFileTypes.h"
#include "win/Module.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Names both files under test: ostrel-tbq.desktop in applications and ostrel-tbq.xml in
// mime/packages, below whichever data folder a case looks at.
constexpr const char* kId = "ostrel-tbq";

// A file that cannot be opened reads as an empty string, without an exception.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    // An ofstream makes the file but not its folders, and the case's data folders have no
    // applications or mime/packages of their own yet.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The value of the first line that begins with the key and "=": "Exec" on "Exec=/a %f" gives "/a
// %f". Matching at position 0 with the "=" keeps "Exec" from finding "TryExec=". A missing key
// gives an empty string.
std::string LineOf(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return {};
}

// Tells a file that was replaced by a new one from the one that stood there before; 0 when the
// path cannot be read.
ino_t InodeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class DesktopFileTypesTest : public ::testing::Test {
protected:
    // Both variables must be set before Register runs. With the system path pointing at a folder
    // of the case's own, a copy installed on the machine cannot sway the result.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        ::setenv("XDG_DATA_DIRS", system.Path().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_DATA_DIRS"); }

    // An entry of an installed copy on the desktop's data path, starting `program`.
    void Install(const std::string& program) {
        // The program goes into Exec as given, so a caller that wants the path quoted passes the
        // quotes itself.
        WriteText(fs::path(system.Path()) / "applications" / (std::string(kId) + ".desktop"),
                  "[Desktop Entry]\nType=Application\nName=TBQ\nExec=" + program + " %f\n");
        WriteText(fs::path(system.Path()) / "mime/packages" / (std::string(kId) + ".xml"), "<mime-info/>\n");
    }

    fs::path UserEntry() const { return fs::path(home.Path()) / "applications" / (std::string(kId) + ".desktop"); }

    const std::string program = win::ProgramFile();
    offline_test::TempFolder home;
    offline_test::TempFolder system;
};

TEST_F(DesktopFileTypesTest, TheUserGetsTheEntryAndTypesStartingThisProgramWithTheCachesUpdated) {
    ASSERT_TRUE(afxwin::DesktopFileTypes(kId).Register());
    const std::string entry = ReadText(UserEntry());
    // The path stands in quotes, so one with spaces stays a single argument; the desktop puts the
    // opened file in place of %f.
    EXPECT_EQ(LineOf(entry, "Exec"), "\"" + program + "\" %f");
    EXPECT_EQ(LineOf(entry, "MimeType"), "application/x-tbq-workspace;");
    const std::string icon = LineOf(entry, "Icon");
    EXPECT_TRUE(fs::path(icon).is_absolute() && fs::exists(icon)) << icon;
    const fs::path types = fs::path(home.Path()) / "mime/packages" / (std::string(kId) + ".xml");
    // The package is compared byte for byte with the one from the build.
    EXPECT_EQ(ReadText(types),
              ReadText(fs::path(ZUK_BINARY_DIR) / "share/mime/packages" / (std::string(kId) + ".xml")));
    // Runs the desktop's own checker, which must be on the PATH; exit status 0 means it found no
    // error.
    EXPECT_EQ(std::system(("desktop-file-validate '" + UserEntry().string() + "'").c_str()), 0) << entry;
    // The desktop's caches know the type and the program that opens it.
    EXPECT_NE(ReadText(fs::path(home.Path()) / "mime/globs2").find("application/x-tbq-workspace:*.tbq"),
              std::string::npos);
    EXPECT_NE(ReadText(fs::path(home.Path()) / "applications/mimeinfo.cache").find("ostrel-tbq.desktop"),
              std::string::npos);
}

TEST_F(DesktopFileTypesTest, AnUnchangedEntryIsLeftAsItIs) {
    ASSERT_TRUE(afxwin::DesktopFileTypes(kId).Register());
    const ino_t first = InodeOf(UserEntry());
    // The second call still reports success, though it has nothing to change.
    ASSERT_TRUE(afxwin::DesktopFileTypes(kId).Register());
    EXPECT_EQ(InodeOf(UserEntry()), first);
}

TEST_F(DesktopFileTypesTest, AnInstalledCopyForThisProgramTakesTheUsersOwnThatStartsAnotherAway) {
    // The user's entry must exist before Register, as its removal is what the case observes.
    WriteText(UserEntry(), "[Desktop Entry]\nType=Application\nName=TBQ\nExec=/elsewhere/build/bin/TBQ %f\n");
    Install("\"" + program + "\"");
    EXPECT_TRUE(afxwin::DesktopFileTypes(kId).Register());
    EXPECT_FALSE(fs::exists(UserEntry()));
}

TEST_F(DesktopFileTypesTest, AnInstalledCopyOfAnotherProgramLeavesTheUserAnEntryOfThisOne) {
    Install("/opt/other/bin/TBQ");
    ASSERT_TRUE(afxwin::DesktopFileTypes(kId).Register());
    EXPECT_EQ(LineOf(ReadText(UserEntry()), "Exec"), "\"" + program + "\" %f");
}

TEST_F(DesktopFileTypesTest, AProgramWithoutAnEntryOfItsOwnWritesNothing) {
    EXPECT_FALSE(afxwin::DesktopFileTypes("ostrel-no-such-program").Register());
    // Not even the folder is made when the id has no entry to start from.
    EXPECT_FALSE(fs::exists(fs::path(home.Path()) / "applications"));
}

} // namespace
