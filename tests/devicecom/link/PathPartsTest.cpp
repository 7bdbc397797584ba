// Path splitting and the well-known places, on Linux.
#include "devicecom/link/CFilePathParts.h"

#include "win/WinBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using QXL_VARDO::CFileSpec;

// A path and its four expected parts, which joined in order give the path again.
struct SplitCase {
    const char* text;
    const char* drive;
    const char* directory;
    const char* title;
    const char* extension;
};

// The drive keeps its colon, the directory its last separator and the extension its dot. Both
// kinds of slash separate, even mixed in one path. The extension begins at the last dot of the
// name, so "archive.tar.gz" gives ".gz", while the dot in "/a.b/c" belongs to the directory.
TEST(PathParts, SplitsWindowsAndPosixPaths) {
    const SplitCase cases[] = {
        {"C:\\data\\prog.qvt", "C:", "\\data\\", "prog", ".qvt"},
        {"/home/user/prog.qvt", "", "/home/user/", "prog", ".qvt"},
        {"dir/sub\\file", "", "dir/sub\\", "file", ""},
        {"archive.tar.gz", "", "", "archive.tar", ".gz"},
        {"/tmp/", "", "/tmp/", "", ""},
        {"/a.b/c", "", "/a.b/", "c", ""},
        {"", "", "", "", ""},
    };
    for (const SplitCase& each : cases) {
        SCOPED_TRACE(each.text);
        CFileSpec parsed{CString(each.text)};
        EXPECT_EQ(parsed.Drive(), each.drive);
        EXPECT_EQ(parsed.Path(), each.directory);
        EXPECT_EQ(parsed.FileTitle(), each.title);
        EXPECT_EQ(parsed.Extension(), each.extension);
        // Splitting loses nothing: joining the parts gives the text back unchanged, the empty one
        // too.
        EXPECT_EQ(parsed.GetFullSpec(), each.text);
    }
}

TEST(PathParts, ChangesPartsAsTheExamplesSay) {
    CFileSpec parsed{CString("C:\\data\\prog.qvt")};
    EXPECT_EQ(parsed.FullPathNoExtension(), "C:\\data\\prog");
    EXPECT_EQ(parsed.Directory(), "C:\\data\\");
    // The directory is given with its drive and replaces both, C: becoming D:, while the name
    // stays.
    parsed.SetDirectory("D:\\backup\\");
    EXPECT_EQ(parsed.GetFullSpec(), "D:\\backup\\prog.qvt");
    // The new name is split again at its last dot, so the next two setters change one half each:
    // SetTitle leaves ".gz", SetExt leaves "report". SetExt is given the dot as well.
    parsed.SetFileNameEx("archive.tar.gz");
    EXPECT_EQ(parsed.FileTitle(), "archive.tar");
    EXPECT_EQ(parsed.Extension(), ".gz");
    parsed.SetTitle("report");
    EXPECT_EQ(parsed.FileName(), "report.gz");
    parsed.SetExt(".xml");
    EXPECT_EQ(parsed.GetFileNameEx(), "report.xml");
    EXPECT_STREQ(static_cast<const char*>(parsed), "D:\\backup\\report.xml");
    // The short form is the same as the full path here.
    EXPECT_STREQ(parsed.GetShortPathNameA(), "D:\\backup\\report.xml");

    CFileSpec noName;
    noName.SetDirectory("/var/data/");
    EXPECT_EQ(noName.GetFullSpec(), "/var/data/");
    // The assignment splits the new path and replaces all parts; the next line relies on this side
    // effect.
    EXPECT_EQ(noName = CString("/x/y.z"), "/x/y.z");
    EXPECT_EQ(noName.Extension(), ".z");
}

// Sets an environment variable for one test and restores it after.
class ScopedEnvironment {
public:
    // The old value is copied before the variable changes, because the pointer from getenv may not
    // survive the change. A null value removes the variable.
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        m_had = std::getenv(name) != nullptr;
        SetEnvironmentVariable(name, value);
    }
    // A variable that was not set before is removed again rather than left empty; m_had keeps the
    // two cases apart.
    ~ScopedEnvironment() { SetEnvironmentVariable(m_name, m_had ? m_old.c_str() : nullptr); }

private:
    // The name is not copied, so the caller's text must outlive the object; the tests pass
    // literals.
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

// Gives each test a new folder of its own, so that the places can be pointed there and all files
// made in it go away afterwards.
class PathPartsPlaces : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/filespec-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

TEST_F(PathPartsPlaces, TempFolderAndTempName) {
    // Declared in the test body, so the old value is back before TearDown removes the folder.
    ScopedEnvironment tmp("TMPDIR", folder.c_str());
    CFileSpec temp(CFileSpec::FS_TEMP_DIR);
    // TMPDIR is set without a slash at the end; the place adds one, which makes the whole text a
    // directory with no file name.
    EXPECT_EQ(temp.GetFullSpec(), (folder + "/").c_str());
    EXPECT_TRUE(temp.Exists());

    // Asking for a temporary name also creates the file, as the Exists check below shows, and a
    // second request gives another name.
    CFileSpec first(CFileSpec::FS_TEMP_NAME);
    CFileSpec second(CFileSpec::FS_TEMP_NAME);
    EXPECT_EQ(first.Directory(), (folder + "/").c_str());
    EXPECT_EQ(first.FileName().Left(1), "~");
    EXPECT_TRUE(first.Exists());
    EXPECT_NE(first.GetFullSpec(), second.GetFullSpec());
}

TEST_F(PathPartsPlaces, DesktopFromTheXdgSettings) {
    {
        // The inner block ends the setting before the variable is removed for the rest of the
        // test.
        ScopedEnvironment desktop("XDG_DESKTOP_DIR", (folder + "/Schreibtisch").c_str());
        EXPECT_EQ(CFileSpec(CFileSpec::FS_DESKTOP).GetFullSpec(), (folder + "/Schreibtisch/").c_str());
    }
    ScopedEnvironment noDesktop("XDG_DESKTOP_DIR", nullptr);
    // HOME and the configuration folder both point to the empty test folder, so the settings of
    // the user running the test play no part. Without a settings file the answer is "Desktop"
    // below HOME.
    ScopedEnvironment home("HOME", folder.c_str());
    ScopedEnvironment config("XDG_CONFIG_HOME", folder.c_str());
    EXPECT_EQ(CFileSpec(CFileSpec::FS_DESKTOP).GetFullSpec(), (folder + "/Desktop/").c_str());
    // The unnamed stream is closed at the end of the statement, so the file is complete when the
    // next line reads it. The literal is split before "che" because the c would count as another
    // hex digit.
    std::ofstream(folder + "/user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Arbeitsfl\xC3\xA4"
                                                 "che\"\n";
    // $HOME is replaced by the folder, and the two UTF-8 bytes C3 A4 come back as the single byte
    // E4.
    EXPECT_EQ(CFileSpec(CFileSpec::FS_DESKTOP).GetFullSpec(), (folder + "/Arbeitsfl\xE4"
                                                                        "che/")
                                                                  .c_str());
}

TEST(PathParts, ProgramFileAndFolderAndPlacesWithoutACounterpart) {
    // The link /proc/self/exe names the running test program, which gives the expected path
    // without a fixed location.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    CFileSpec file(CFileSpec::FS_PROGRAM);
    EXPECT_EQ(file.GetFullSpec(), program.c_str());
    EXPECT_TRUE(file.Exists());
    CFileSpec folder(CFileSpec::FS_PROGRAM_DIR);
    EXPECT_EQ(folder.GetFullSpec(), (std::filesystem::path(program).parent_path().string() + "/").c_str());
    EXPECT_TRUE(folder.FileName().IsEmpty());
    // These places give an empty path, as does a number outside the enumeration; neither throws.
    for (auto place : {CFileSpec::FS_WINDOWS_DIR, CFileSpec::FS_SYSTEM_DIR, CFileSpec::FS_FAVORITES})
        EXPECT_TRUE(CFileSpec(place).GetFullSpec().IsEmpty());
    EXPECT_TRUE(CFileSpec(static_cast<CFileSpec::FS_BUILTINS>(42)).GetFullSpec().IsEmpty());
    EXPECT_FALSE(CFileSpec(CString("/no/such/file")).Exists());
}

} // namespace
