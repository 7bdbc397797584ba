/*
 * Exercises the Win32 file functions against a real folder on the Linux file system. Each test
 * gets a fresh temporary folder, passes backslash paths in cp1252 to the Win32 calls, and uses the
 * standard library with slashes and UTF-8 to prepare files or look at the result. Return values
 * are checked together with GetLastError, which has to be read before another Win32 call can
 * replace it.
 */
#include "win/Windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

// Gives every test its own folder and removes it with all its content afterwards, so files left by
// one test cannot affect another.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array, and
        // m_folder is copied from it only after the call.
        char pattern[] = "/tmp/win-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // A Windows-style path below the test folder.
    std::string Path(const std::string& name) const { return m_folder + "\\" + name; }

    std::string m_folder;
};

TEST_F(FileTest, WriteSeekReadRoundTripUnderACp1252Name) {
    std::string name = Path("Gr\xF6\xDF"
                            "e.bin");
    HANDLE file = CreateFile(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // The file on disk must carry the UTF-8 form of the name: the single bytes F6 and DF become C3
    // B6 and C3 9F.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(m_folder) / "Gr\xC3\xB6\xC3\x9F"
                                                                          "e.bin"));
    const char data[] = "0123456789";
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, data, 10, &written, nullptr));
    EXPECT_EQ(written, 10u);
    EXPECT_EQ(GetFileSize(file, nullptr), 10u);
    // Ten bytes were written, so four back from the end is position 6, and the read below gets the
    // remaining "6789" although the buffer has room for eight.
    EXPECT_EQ(SetFilePointer(file, -4, nullptr, FILE_END), 6u);
    char buffer[8] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 4u);
    EXPECT_EQ(std::string(buffer, read), "6789");
    ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr)); // at the end: success, nothing read
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(SetFilePointer(file, 2, nullptr, FILE_BEGIN), 2u);
    EXPECT_EQ(SetFilePointer(file, 3, nullptr, FILE_CURRENT), 5u);
    // The position is 5 here, so moving by -6 would land at -1, before the start of the file.
    EXPECT_EQ(SetFilePointer(file, -6, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    CloseHandle(file);
}

// Runs each disposition with the file absent or present. TRUNCATE_EXISTING is tried only on a
// present file.
TEST_F(FileTest, DispositionsFollowWindows) {
    struct Case {
        DWORD disposition;
        bool exists;
        bool opens;
        DWORD error;
    };
    const Case cases[] = {
        {CREATE_NEW, false, true, ERROR_SUCCESS},
        {CREATE_NEW, true, false, ERROR_FILE_EXISTS},
        {CREATE_ALWAYS, false, true, ERROR_SUCCESS},
        {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS},
        {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND},
        {OPEN_EXISTING, true, true, ERROR_SUCCESS},
        {OPEN_ALWAYS, false, true, ERROR_SUCCESS},
        {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS},
        {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS},
    };
    for (const Case& c : cases) {
        std::string name = Path("case.txt");
        // Every case starts without the file, whatever the previous one left behind.
        std::filesystem::remove(m_folder + "/case.txt");
        if (c.exists)
            std::ofstream(m_folder + "/case.txt") << "old";
        HANDLE file = CreateFile(name.c_str(), GENERIC_WRITE, 0, nullptr, c.disposition, 0, nullptr);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens) << c.disposition << " " << c.exists;
        // The error code matters on success too: CREATE_ALWAYS and OPEN_ALWAYS open an existing
        // file and still report ERROR_ALREADY_EXISTS, while the other successful opens must set
        // ERROR_SUCCESS.
        EXPECT_EQ(GetLastError(), c.error) << c.disposition << " " << c.exists;
        if (file != INVALID_HANDLE_VALUE) {
            // The old content "old" is three bytes long, so the size tells whether it was kept (3)
            // or the file was emptied or newly made (0).
            bool truncated = c.disposition == CREATE_ALWAYS || c.disposition == TRUNCATE_EXISTING || !c.exists;
            EXPECT_EQ(GetFileSize(file, nullptr), truncated ? 0u : 3u) << c.disposition;
            CloseHandle(file);
        }
    }
    // A folder cannot be opened as a file, even for reading and although it exists.
    EXPECT_EQ(CreateFile(m_folder.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(FileTest, CopyMoveDeleteAndAttributes) {
    std::ofstream(m_folder + "/a.txt") << "alpha";
    std::ofstream(m_folder + "/b.txt") << "beta";
    // TRUE as the last argument forbids overwriting; the same copy with FALSE below replaces
    // "beta" by "alpha".
    EXPECT_FALSE(CopyFile(Path("a.txt").c_str(), Path("b.txt").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_TRUE(CopyFile(Path("a.txt").c_str(), Path("b.txt").c_str(), FALSE));
    std::string content;
    std::ifstream(m_folder + "/b.txt") >> content;
    EXPECT_EQ(content, "alpha");

    // MoveFile has no overwrite choice: an existing target makes it fail and leaves the source,
    // which the next move still finds.
    EXPECT_FALSE(MoveFile(Path("a.txt").c_str(), Path("b.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(MoveFile(Path("a.txt").c_str(), Path("c.txt").c_str()));
    EXPECT_EQ(GetFileAttributes(Path("a.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileAttributes(Path("c.txt").c_str()), FILE_ATTRIBUTE_NORMAL);

    EXPECT_TRUE(CreateDirectory(Path("sub").c_str(), nullptr));
    EXPECT_FALSE(CreateDirectory(Path("sub").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(GetFileAttributes(Path("sub").c_str()), FILE_ATTRIBUTE_DIRECTORY);
    // DeleteFile refuses folders, even an empty one.
    EXPECT_FALSE(DeleteFile(Path("sub").c_str()));
    EXPECT_TRUE(DeleteFile(Path("c.txt").c_str()));
    EXPECT_FALSE(DeleteFile(Path("c.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileTest, FindFilesByMaskIgnoringCase) {
    for (const char* name : {"one.xml", "TWO.XML", "three.txt",
                             "Gr\xC3\xB6\xC3\x9F"
                             "e.xml"})
        std::ofstream(m_folder + "/" + name) << "x";
    WIN32_FIND_DATA data{};
    HANDLE search = FindFirstFile(Path("*.xml").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    // A set, because a folder lists its entries in no fixed order.
    std::set<std::string> found;
    do {
        found.insert(data.cFileName);
        EXPECT_EQ(data.nFileSizeLow, 1u);
        EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
    } while (FindNextFile(search, &data));
    // Tells the normal end of the list from a search that broke off with an error.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(search));
    EXPECT_EQ(found, (std::set<std::string>{"one.xml", "TWO.XML",
                                            "Gr\xF6\xDF"
                                            "e.xml"}));

    EXPECT_EQ(FindFirstFile(Path("*.none").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

} // namespace
