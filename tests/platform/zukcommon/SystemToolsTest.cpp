/*
 * Tests the parts that touch the operating system: unique ids, files and folders, stored settings,
 * locks and the handling of fatal signals. File work happens in a TempFolder, which each test
 * creates for itself and which disappears with it. Paths go into the library in cp1252 and are
 * checked through std::filesystem in UTF-8, so the conversion is tested as well. Ids are also
 * collected from child processes that run this same test program, and the signal tests crash in a
 * child so that the test run survives.
 */
#include "zukcommon/CFileUtility.h"
#include "zukcommon/CNYXSingleLock.h"
#include "zukcommon/CRegistryKey.h"
#include "zukcommon/CUniqueId.h"
#include "zukcommon/Win32ExceptionHandling.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Owns a fresh folder for one test. The destructor removes it with its content, also when a failed
// ASSERT leaves the test early.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the X characters with a unique ending, so the pattern must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/zuk-system-test-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~TempFolder() { fs::remove_all(m_path); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Used by the writing child and by the test that counts its lines; both run the same program, so
// the numbers agree.
constexpr int kIdsPerProcess = 2000;

// Starts this program again with a filter for the one helper test and reads back the ids, one per
// line. The file name travels in an environment variable set for that command alone. EXPECT is
// used because ASSERT cannot return from a function that has a result.
std::vector<std::string> IdsFromOtherProcess(const std::string& file) {
    const std::string self = fs::read_symlink("/proc/self/exe");
    const std::string command = "ZUK_UNIQUE_ID_OUT='" + file + "' '" + self +
                                "' --gtest_filter=UniqueId.WritesIdsForAnotherProcess > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::vector<std::string> ids;
    std::ifstream in(file);
    for (std::string id; std::getline(in, id);)
        ids.push_back(id);
    return ids;
}

// Runs only as the child of the test below.
TEST(UniqueId, WritesIdsForAnotherProcess) {
    // In a normal run the variable is not set and the test skips itself; with it, the test acts as
    // the writer for IdsFromOtherProcess.
    const char* file = std::getenv("ZUK_UNIQUE_ID_OUT");
    if (file == nullptr)
        GTEST_SKIP() << "helper of UniqueId.NeverRepeatedAcrossGeneratorsAndProcesses";
    zuk::CUniqueId generator(0.4);
    std::ofstream out(file);
    for (int i = 0; i < kIdsPerProcess; ++i)
        out << generator.CreateId() << '\n';
}

TEST(UniqueId, NeverRepeatedAcrossGeneratorsAndProcesses) {
    TempFolder folder;
    std::set<std::string> seen;
    // 24 hexadecimal digits, a hyphen and 16 more, in lower case: 41 characters in total.
    const std::regex form("^[0-9a-f]{24}-[0-9a-f]{16}$");
    auto take = [&](const std::string& id) {
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        EXPECT_TRUE(seen.insert(id).second) << "repeated: " << id;
    };
    zuk::CUniqueId first(0.4);
    zuk::CUniqueId second(1.0);
    // The two generators take turns, so ids made at nearly the same moment in one process are
    // compared.
    for (int i = 0; i < kIdsPerProcess; ++i) {
        take(first.CreateId());
        take(second.CreateId());
    }
    for (const char* name : {"/a", "/b"}) {
        const std::vector<std::string> ids = IdsFromOtherProcess(folder.path() + name);
        // A child that wrote nothing would otherwise pass, since the loop below would have no ids
        // to check.
        ASSERT_EQ(ids.size(), static_cast<std::size_t>(kIdsPerProcess));
        for (const std::string& id : ids)
            take(id);
    }
    // Two generators here and two child processes with 2000 ids each make 8000 different ones.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(4 * kIdsPerProcess));
}

TEST(FileUtility, DirectoriesFilesAndWritability) {
    TempFolder folder;
    // "Zähler" in cp1252; the file system holds it as UTF-8.
    const std::string nested = folder.path() + "/Z\xE4hler/a/b";
    EXPECT_FALSE(zuk::CFileUtility::existDirectory(nested));
    // Three levels are missing, and one call has to create them all.
    ASSERT_TRUE(zuk::CFileUtility::createDirectory(nested));
    EXPECT_TRUE(fs::is_directory(folder.path() + "/Z\xC3\xA4hler/a/b"));
    EXPECT_TRUE(zuk::CFileUtility::existDirectory(nested));
    EXPECT_TRUE(zuk::CFileUtility::createDirectory(nested)) << "an existing folder counts as made";
    EXPECT_FALSE(zuk::CFileUtility::existFile(nested));

    const std::string file = nested + "/data.xml";
    EXPECT_FALSE(zuk::CFileUtility::existFile(file));
    std::ofstream(folder.path() + "/Z\xC3\xA4hler/a/b/data.xml") << "x";
    EXPECT_TRUE(zuk::CFileUtility::existFile(file));
    EXPECT_FALSE(zuk::CFileUtility::existDirectory(file));
    EXPECT_FALSE(zuk::CFileUtility::createDirectory(file + "/below")) << "a file is in the way";
    EXPECT_FALSE(zuk::CFileUtility::createDirectory(""));

    const std::string utf8File = folder.path() + "/Z\xC3\xA4hler/a/b/data.xml";
    // Starting without write permission forces the first call to change something.
    fs::permissions(utf8File, fs::perms::owner_read);
    // The flag means read-only: false grants the owner write permission and true takes it away.
    ASSERT_TRUE(zuk::CFileUtility::setWritable(file, false));
    EXPECT_NE(fs::status(utf8File).permissions() & fs::perms::owner_write, fs::perms::none);
    ASSERT_TRUE(zuk::CFileUtility::setWritable(file, true));
    EXPECT_EQ(fs::status(utf8File).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_FALSE(zuk::CFileUtility::setWritable(folder.path() + "/missing", false));
}

TEST(FileUtility, ReplacedFilesKeepOrTakeTheirModeAndFailWithoutATrace) {
    TempFolder folder;
    const std::string file = folder.path() + "/Z\xE4hler.xml";
    const std::string utf8File = folder.path() + "/Z\xC3\xA4hler.xml";
    ASSERT_TRUE(zuk::CFileUtility::replaceFile(file, "first"));
    // Mode 0640 is unlikely to arise by default, so finding it again after the next call shows
    // that the mode was carried over to the new content.
    fs::permissions(utf8File, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(zuk::CFileUtility::replaceFile(file, "second"));
    EXPECT_EQ(fs::status(utf8File).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // OwnerOnly overrides the mode of the existing file: 0640 becomes 0600, and the group loses
    // its access.
    ASSERT_TRUE(zuk::CFileUtility::replaceFile(file, "third", win::ReplaceMode::OwnerOnly));
    EXPECT_EQ(fs::status(utf8File).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream in(utf8File);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "third");

    // A folder in the target's place cannot be replaced; nothing is left beside it.
    fs::create_directory(folder.path() + "/taken");
    EXPECT_FALSE(zuk::CFileUtility::replaceFile(folder.path() + "/taken", "x", win::ReplaceMode::OwnerOnly));
    // The two entries are the XML file and the folder "taken"; a leftover temporary file would be
    // a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(RegistryKey, ValuesBelowTheBaseKey) {
    TempFolder folder;
    // Set before the first key is used, so that the values land in the temporary folder and not in
    // the user's own settings.
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    zuk::CRegistryKey::set_BaseKey("Software\\ZukTest\\Keys");
    EXPECT_EQ(zuk::CRegistryKey::get_BaseKey().StdString(), "Software\\ZukTest\\Keys");
    {
        zuk::CRegistryKey missing("Monitoring");
        CString text("kept");
        DWORD number = 17;
        EXPECT_FALSE(missing.get("WindowName", text));
        EXPECT_FALSE(missing.get("WindowPriority", number));
        // A failed read leaves the caller's variables alone, so they can be filled with defaults
        // beforehand.
        EXPECT_EQ(text.StdString(), "kept");
        EXPECT_EQ(number, 17u);
        EXPECT_TRUE(missing.set("WindowName", "Monitor \xE4"));
        // The largest DWORD would come back changed if it passed through a signed 32-bit value.
        EXPECT_TRUE(missing.set("WindowPriority", DWORD{4294967295u}));
    }
    zuk::CRegistryKey again("Monitoring");
    CString text;
    DWORD number = 0;
    ASSERT_TRUE(again.get("WindowName", text));
    EXPECT_EQ(text.StdString(), "Monitor \xE4");
    ASSERT_TRUE(again.get("WindowPriority", number));
    EXPECT_EQ(number, 4294967295u);
    EXPECT_FALSE(again.get("WindowName", number)) << "a text is no number";
    EXPECT_FALSE(again.get("WindowPriority", text)) << "a number is no text";

    // The base key is static and applies to keys created afterwards, hence the new object for the
    // same name.
    zuk::CRegistryKey::set_BaseKey("Software\\ZukTest\\Other");
    zuk::CRegistryKey other("Monitoring");
    EXPECT_FALSE(other.get("WindowName", text)) << "another base key holds other values";
}

TEST(CriticalSection, GuardsAndReenters) {
    zuk::CNYXCriticalSection section;
    section.init("TestBuffer");
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // The counter is a plain long, so without the lock increments could be lost. A section
            // that refused its own holder would block at the inner lock, and the end of the inner
            // lock must not release the outer one.
            for (int i = 0; i < 20000; ++i) {
                zuk::CNYXSingleLock outer(&section, __FILE__, __LINE__, true);
                zuk::CNYXSingleLock inner(&section, __FILE__, __LINE__, true); // the holder may enter again
                ++counter;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(counter, 80000);

    // With false as the last argument the constructor takes no lock; Lock and Unlock then control
    // it by hand.
    zuk::CNYXSingleLock later(&section, __FILE__, __LINE__, false);
    EXPECT_FALSE(later.IsLocked());
    later.Lock();
    EXPECT_TRUE(later.IsLocked());
    later.Unlock();
    zuk::CNYXSingleLock none(nullptr, __FILE__, __LINE__, true);
    EXPECT_FALSE(none.IsLocked());
}

// Runs in the child of a death test, where the handlers are installed and the signal is raised in
// the same process.
void CrashWith(int signal) {
    zuk::InitWin32ExceptionHandling("SOFTWARE\\ZukTest");
    zuk::ActivateWin32ExceptionHandling();
    std::raise(signal);
}

TEST(ExceptionHandlingDeathTest, FatalSignalsLogOneLineAndExit) {
    // This style starts the program afresh for the child instead of continuing from a bare fork,
    // which matters because other tests here create threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        int signal;
        const char* name;
    };
    const Case cases[] = {
        {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}};
    // The exit code follows the shell's custom: SIGABRT is 6, which gives 134. The expected text
    // is a regular expression in which " +" stands for one or more spaces.
    for (const Case& c : cases)
        EXPECT_EXIT(CrashWith(c.signal), ::testing::ExitedWithCode(128 + c.signal),
                    std::string("CRITICAL: +Win32ExceptionHandling - fatal signal ") + c.name);
    EXPECT_EXIT(
        {
            zuk::InitWin32ExceptionHandling("SOFTWARE\\ZukTest");
            zuk::ActivateWin32ExceptionHandling();
            zuk::DeInitWin32ExceptionHandling();
            std::raise(SIGSEGV);
        },
        [](int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGSEGV); }, "")
        << "after DeInit the former handling applies";
}

} // namespace
