// Paths split into folder, title and extension, and the path checks on real files and folders.
#include "AppTestSupport.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/core/CVARDOPathDlg.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class PathsTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_temp.Path(name); }
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(Path(name), std::ios::binary) << content;
    }

    apptest::TempFolder m_temp{"app-paths"};
    const std::string& m_folder = m_temp.Path();
};

TEST_F(PathsTest, SplitsPathsIntoTheirParts) {
    struct Case {
        const char* path;
        const char* directory;
        const char* title;
        const char* extension;
    };
    const Case cases[] = {
        {"/data/cfg/device.xml", "/data/cfg/", "device", ".xml"},
        {"device.xml", "", "device", ".xml"},
        {"/data/archive.tar.gz", "/data/", "archive.tar", ".gz"},
        {"/data/cfg/", "/data/cfg/", "", ""},
        {"/data.d/README", "/data.d/", "README", ""},
        {"", "", "", ""},
    };
    for (const Case& test : cases) {
        CVARDOFileSpec parsed(test.path);
        EXPECT_EQ(parsed.Directory(), test.directory) << test.path;
        EXPECT_EQ(parsed.GetFileNameWithoutExt(), CString(test.directory) + test.title) << test.path;
        EXPECT_EQ(parsed.Extension(), test.extension) << test.path;
        EXPECT_EQ(parsed.GetFileName(), CString(test.title) + test.extension) << test.path;
        EXPECT_EQ(parsed.GetFullSpec(), test.path) << test.path;
        EXPECT_EQ(parsed.GetShortPathName(), test.path) << test.path;
    }
}

TEST_F(PathsTest, LongPathsSplitWhole) {
    // Far beyond the 260 characters of fixed path buffers.
    const std::string folder = "/" + std::string(300, 'd') + "/" + std::string(300, 'e') + "/";
    const std::string name = std::string(280, 'n') + "." + std::string(270, 'x');
    const CVARDOFileSpec parsed((folder + name).c_str());
    EXPECT_EQ(parsed.Directory(), CString(folder));
    EXPECT_EQ(parsed.FileName(), CString(name));
    EXPECT_EQ(parsed.Extension().GetLength(), 271);
    EXPECT_EQ(parsed.GetFullSpec(), CString(folder + name));
}

TEST_F(PathsTest, SettersReplaceTheirParts) {
    CVARDOFileSpec parsed("/data/cfg/device.xml");
    parsed.SetDirectory("/backup/");
    EXPECT_EQ(parsed.GetFullSpec(), "/backup/device.xml");
    parsed.SetDirectory("/backup/old");
    EXPECT_EQ(parsed.GetFullSpec(), "/backup/olddevice.xml");
    parsed.SetTitle("router");
    EXPECT_EQ(parsed.GetFullSpec(), "/backup/router.xml");
    parsed.SetExt("bak");
    EXPECT_EQ(parsed.GetFullSpec(), "/backup/routerbak");
    parsed.SetFileNameEx("/elsewhere/new.cfg");
    EXPECT_EQ(parsed.GetFullSpec(), "/backup/new.cfg");
    EXPECT_EQ(parsed = "/x/y.z", "/x/y.z");
    CVARDOFileSpec empty;
    empty.SetDirectory("/backup/");
    EXPECT_EQ(empty.GetFullSpec(), "/backup/");
    EXPECT_EQ(empty.FileName(), "");
}

TEST_F(PathsTest, DescribesRealFiles) {
    Write("empty.txt", "");
    Write("data.bin", std::string(1234, 'x'));
    EXPECT_EQ(CVARDOFileSpec(Path("empty.txt").c_str()).GetFileSize(), "0");
    EXPECT_EQ(CVARDOFileSpec(Path("data.bin").c_str()).GetFileSize(), "1234");
    EXPECT_TRUE(CVARDOFileSpec(Path("data.bin").c_str()).Exists());

    // 5 March 2010 07:04:09 in Berlin is 06:04:09 UTC.
    const char* previous = std::getenv("TZ");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const timespec times[2] = {{1267769049, 0}, {1267769049, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Path("data.bin").c_str(), times, 0), 0);
    EXPECT_EQ(CVARDOFileSpec(Path("data.bin").c_str()).GetFileTimeModified(), "05.03.2010 07:04:09");
    previous != nullptr ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();

    apptest::LogCapture log;
    const CVARDOFileSpec missing(Path("missing.txt").c_str());
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.GetFileSize(), "");
    EXPECT_EQ(missing.GetFileTimeModified(), "");
    EXPECT_EQ(CVARDOFileSpec().GetFileSize(), "");
    const std::string lines = log.Lines();
    for (const char* line : {"CVARDOFileSpec::GetFileSize - Failed to get file information",
                             "CVARDOFileSpec::GetFileTimeModified - Failed to get file information",
                             "CVARDOFileSpec::GetFileSize - Failed to get file full specification"})
        EXPECT_NE(lines.find(line), std::string::npos) << line;
}

TEST_F(PathsTest, BuiltInPlaces) {
    const CString program(CString(ZUK_BINARY_DIR) + "/bin/app_core_test");
    EXPECT_EQ(CVARDOFileSpec(CVARDOFileSpec::FS_MODULE_FILE).GetFullSpec(), program);
    EXPECT_EQ(CVARDOFileSpec(CVARDOFileSpec::FS_MODULE_FOLDER).GetFullSpec(), CString(ZUK_BINARY_DIR) + "/bin/");
    for (auto none :
         {CVARDOFileSpec::FS_WINDOWS_FOLDER, CVARDOFileSpec::FS_SYSTEM_FOLDER, CVARDOFileSpec::FS_FAVORITES_FOLDER})
        EXPECT_EQ(CVARDOFileSpec(none).GetFullSpec(), "");

    const char* previous = std::getenv("TMPDIR");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("TMPDIR", m_folder.c_str(), 1);
    setenv("XDG_DESKTOP_DIR", Path("Schreibtisch").c_str(), 1);
    EXPECT_EQ(CVARDOFileSpec(CVARDOFileSpec::FS_TEMP_FOLDER).GetFullSpec(), CString(Path("")));
    EXPECT_EQ(CVARDOFileSpec(CVARDOFileSpec::FS_DESKTOP_FOLDER).GetFullSpec(), CString(Path("Schreibtisch/")));
    const CVARDOFileSpec first(CVARDOFileSpec::FS_TEMP_FILE);
    const CVARDOFileSpec second(CVARDOFileSpec::FS_TEMP_FILE);
    previous != nullptr ? setenv("TMPDIR", saved.c_str(), 1) : unsetenv("TMPDIR");
    unsetenv("XDG_DESKTOP_DIR");

    EXPECT_NE(first.GetFullSpec(), second.GetFullSpec());
    for (const CVARDOFileSpec* parsed : {&first, &second}) {
        EXPECT_EQ(parsed->Directory(), CString(Path("")));
        EXPECT_EQ(parsed->FileName()[0], '~');
        struct stat status {};
        ASSERT_EQ(stat(parsed->GetFullSpec(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
}

TEST_F(PathsTest, FileNameChecks) {
    for (const char* name : {"data", "a b", "x.txt", "\x01"})
        EXPECT_TRUE(CVARDOPathDlg::IsFileNameValid(name)) << name;
    for (const char* name :
         {"", "name.", ".hidden", " a", "a ", "\ta", "a?b", "a*b", "a/b", "a:b", "a<b", "a>b", "a|b", "a\\b", "a\"b"})
        EXPECT_FALSE(CVARDOPathDlg::IsFileNameValid(name)) << name;
    EXPECT_FALSE(CVARDOPathDlg::IsFileNameValid(nullptr));

    Write("present.txt", "x");
    EXPECT_TRUE(CVARDOPathDlg::IsFileNameExist(Path("present.txt").c_str()));
    EXPECT_FALSE(CVARDOPathDlg::IsFileNameExist(Path("absent.txt").c_str()));
    EXPECT_FALSE(CVARDOPathDlg::IsFileNameExist(m_folder.c_str()));
    EXPECT_FALSE(CVARDOPathDlg::IsFileNameExist(""));
    EXPECT_TRUE(CVARDOPathDlg::RemoveFileName(Path("present.txt").c_str()));
    EXPECT_FALSE(fs::exists(Path("present.txt")));
    EXPECT_FALSE(CVARDOPathDlg::RemoveFileName(Path("present.txt").c_str()));
    EXPECT_FALSE(CVARDOPathDlg::RemoveFileName(""));
}

TEST_F(PathsTest, TouchChecksAndCreatesFolders) {
    const std::string chain = Path("one/two/three");
    EXPECT_EQ(CVARDOPathDlg::Touch(chain.c_str(), true), CVARDOPathDlg::PATH_EXISTS);
    EXPECT_FALSE(fs::exists(Path("one")));
    EXPECT_EQ(CVARDOPathDlg::Touch(chain.c_str(), false), CVARDOPathDlg::PATH_EXISTS);
    EXPECT_TRUE(fs::is_directory(chain));
    EXPECT_EQ(CVARDOPathDlg::Touch(chain.c_str(), false), CVARDOPathDlg::PATH_EXISTS);
    EXPECT_EQ(CVARDOPathDlg::Touch("/", true), CVARDOPathDlg::PATH_EXISTS);
    EXPECT_EQ(CVARDOPathDlg::Touch("/", false), CVARDOPathDlg::PATH_EXISTS);

    struct Case {
        std::string path;
        int result;
    };
    const Case invalid[] = {
        {"relative/path", 1},
        {"//server/share", 1},
        {Path("ends/with/"), 1},
        {Path("a//b"), 1},
        {Path("name."), 1},
        {Path("what?"), 1},
        {"", 1},
    };
    for (const Case& test : invalid)
        EXPECT_EQ(CVARDOPathDlg::Touch(test.path.c_str(), false), test.result) << test.path;
    // The folders before the empty last name are made all the same.
    EXPECT_TRUE(fs::is_directory(Path("ends/with")));
    EXPECT_EQ(CVARDOPathDlg::Touch(nullptr, true), 1);

    Write("file", "x");
    EXPECT_EQ(CVARDOPathDlg::Touch(Path("file/below").c_str(), false), CVARDOPathDlg::PATH_NOT_CREATED);
}

TEST_F(PathsTest, ConcatPathStaysInsideTheBuffer) {
    char root[16] = "/";
    EXPECT_EQ(CVARDOPathDlg::ConcatPath(root, sizeof root, "name"), 0);
    EXPECT_STREQ(root, "/name");
    char folder[16] = "/data";
    EXPECT_EQ(CVARDOPathDlg::ConcatPath(folder, sizeof folder, "name"), 0);
    EXPECT_STREQ(folder, "/data/name");
    char small[11] = "/data";
    EXPECT_EQ(CVARDOPathDlg::ConcatPath(small, sizeof small, "names"), -1);
    EXPECT_STREQ(small, "/data");
    EXPECT_EQ(CVARDOPathDlg::ConcatPath(small, sizeof small, "name"), 0);
    EXPECT_STREQ(small, "/data/name");
    char empty[4] = "";
    EXPECT_EQ(CVARDOPathDlg::ConcatPath(empty, sizeof empty, "a"), 1);
    EXPECT_EQ(CVARDOPathDlg::ConcatPath(nullptr, 4, "a"), 1);
}

} // namespace
