/*
 * Runs the registry functions against real hive files and checks both what they return and what
 * reaches the disk. The fixture redirects XDG_CONFIG_HOME before a test body starts, so the store
 * places its files under a folder that is removed afterwards. Most checks go through the Reg
 * calls; the rest look beneath them, at the text of the file, the parse counter and the version
 * number. Helper processes supply changes from outside, so that sharing, caching and a killed
 * writer can be observed. Several tests hold a handle open across a change, because what that
 * handle reads next is the result being tested.
 */
#include "ChildProcess.h"
#include "TestBytes.h"
#include "win/RegistryStore.h"
#include "win/TimeZones.h"
#include "win/Windows.h"

#include <gtest/gtest.h>

#include <vector>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Each test has its own store in a temporary folder; the helper processes inherit it.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the six X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/win-registry-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        // The value is copied because the pointer from getenv may no longer hold the old text once
        // setenv has replaced the variable.
        m_previous = previous != nullptr ? previous : "";
        ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("XDG_CONFIG_HOME", m_previous.c_str(), 1);
        std::filesystem::remove_all(m_folder);
    }

    // The place where the store is expected to keep the current user's hive, for tests that
    // compare or damage the file without going through the Reg calls. The file does not exist
    // until something has been written.
    std::string HiveFile() const { return m_folder + "/ostrel/registry/HKEY_CURRENT_USER.reg"; }

    // Opens the key with full access, making it first if it is missing. The caller owns the handle
    // and has to close it. The check is an EXPECT because gtest's ASSERT macros return without a
    // value and so cannot stand in a function that returns one.
    HKEY CreateKey(const char* path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }

    // Reads a value that must exist as REG_DWORD. A failure is recorded under the value's name but
    // does not stop the test, so the caller still gets a number back. The size goes in as the
    // capacity of the buffer, four bytes.
    static DWORD QueryDword(HKEY key, const char* name) {
        DWORD value = 0;
        DWORD size = sizeof value;
        DWORD type = 0;
        EXPECT_EQ(RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS)
            << name;
        EXPECT_EQ(type, REG_DWORD);
        return value;
    }

    std::string m_folder;
    std::string m_previous;
};

// One value to store and read back. The data is a std::string because it can carry zero bytes and
// knows its length; terminators are part of that length where a case has them.
struct ValueCase {
    const char* name;
    DWORD type;
    std::string bytes;
};

using win_test::AllBytes;

TEST_F(RegistryTest, EveryValueKindRoundTripsByteForByteThroughTheFile) {
    // Lengths are given explicitly because a std::string built from a bare literal ends at its
    // first zero byte: "eins\0zwei\0\0" needs 4 + 1 + 4 + 1 + 1 = 11. The split literals keep a
    // hex escape from swallowing the letter after it, since e and C are hex digits too. The cases
    // also cover an empty value name, a backslash inside a name, data of one zero byte and data of
    // no bytes at all. $HOME must come back unexpanded.
    const ValueCase cases[] = {
        {"Text", REG_SZ,
         std::string("Gr\xF6\xDF"
                     "e \xB0"
                     "C = 100%\\n",
                     15) +
             '\0'},
        {"Expand", REG_EXPAND_SZ, std::string("$HOME/x\0", 8)},
        {"Number", REG_DWORD, std::string("\x78\x56\x34\x12", 4)},
        {"Binary", REG_BINARY, AllBytes()},
        {"Multi", REG_MULTI_SZ, std::string("eins\0zwei\0\0", 11)},
        {"", REG_SZ, std::string("default\0", 8)},
        {"Name with spaces, \\ and \xE4", REG_SZ, std::string("\0", 1)},
        {"Empty", REG_BINARY, std::string()},
    };
    HKEY key = CreateKey("Software\\Round Trip");
    for (const ValueCase& c : cases)
        ASSERT_EQ(RegSetValueEx(key, c.name, 0, c.type, reinterpret_cast<const BYTE*>(c.bytes.data()),
                                static_cast<DWORD>(c.bytes.size())),
                  ERROR_SUCCESS);
    RegCloseKey(key);

    // A fresh open reads only what the file holds.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Round Trip", 0, KEY_READ, &key), ERROR_SUCCESS);
    for (const ValueCase& c : cases) {
        DWORD type = 0;
        DWORD size = 0;
        // With a null data pointer the call reports type and size only, which gives the exact
        // length for the buffer below.
        ASSERT_EQ(RegQueryValueEx(key, c.name, nullptr, &type, nullptr, &size), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(size, c.bytes.size());
        // The buffer starts out filled with 0x55, so a byte that the second query failed to write
        // would differ from the expected data instead of passing as a zero.
        std::string read(size, '\x55');
        size = static_cast<DWORD>(read.size());
        EXPECT_EQ(RegQueryValueEx(key, c.name, nullptr, &type, reinterpret_cast<BYTE*>(read.data()), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(read, c.bytes) << c.name;
    }
    RegCloseKey(key);
}

// The key is made in one spelling and reopened in another. The bytes FC and DC are the small and
// capital u umlaut in the Windows Western code page, so the comparison has to fold more than the
// ASCII letters, while DF is the same in both paths.
TEST_F(RegistryTest, KeyAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling) {
    HKEY key = CreateKey("Software\\Gr\xFC\xDF"
                         "e\\Sub");
    DWORD value = 17;
    RegSetValueEx(key, "Wert", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);

    HKEY other = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER,
                             "SOFTWARE\\GR\xDC\xDF"
                             "E\\sub",
                             0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &other, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(QueryDword(other, "WERT"), 17u);
    // The write under a third spelling must replace the value in place. A second entry would show
    // up at index 1 below, and a renamed one would no longer read "Wert" at index 0.
    value = 18;
    RegSetValueEx(other, "wert", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    char name[32];
    DWORD size = sizeof name;
    ASSERT_EQ(RegEnumValue(other, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Wert");
    EXPECT_EQ(RegEnumValue(other, 1, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(other);

    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software", 0, KEY_READ, &other), ERROR_SUCCESS);
    // The enumeration calls use the size for input and output, so it is set back to the full
    // capacity before the next name is fetched.
    size = sizeof name;
    ASSERT_EQ(RegEnumKeyEx(other, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Gr\xFC\xDF"
                       "e");
    // The length returned for a name leaves out the terminator: G, r, two bytes above 127 and e
    // make 5.
    EXPECT_EQ(size, 5u);
    RegCloseKey(other);
}

TEST_F(RegistryTest, BufferRulesAndMissingEntries) {
    HKEY key = CreateKey("Software\\Sizes");
    const char text[] = "twelve bytes";
    RegSetValueEx(key, "T", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    char small[4];
    DWORD size = sizeof small;
    EXPECT_EQ(RegQueryValueEx(key, "T", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
    // The size needed is reported even though the call failed: 12 characters and the terminator
    // make 13, against the 4 bytes offered.
    EXPECT_EQ(size, sizeof text);
    EXPECT_EQ(RegQueryValueEx(key, "missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValue(key, "missing"), ERROR_FILE_NOT_FOUND);
    // The value was stored as "T"; deleting it as "t" shows that deletion ignores case as lookup
    // does.
    EXPECT_EQ(RegDeleteValue(key, "t"), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(key, "T", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);

    RegCloseKey(CreateKey("Software\\Sizes\\A much longer name"));
    char name[4];
    size = sizeof name;
    // The only sub-key has a name far longer than the three characters and terminator that fit
    // here. The entry exists, so the answer is that the buffer is too small; index 1 lies past the
    // end and gives the other error, whatever the buffer holds.
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    EXPECT_EQ(RegEnumKeyEx(key, 1, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

    HKEY absent = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Nowhere", 0, KEY_READ, &absent), ERROR_FILE_NOT_FOUND);
    // The address of a local variable was never handed out as a handle. The call must notice that
    // without treating the memory there as a key.
    EXPECT_EQ(RegQueryValueEx(reinterpret_cast<HKEY>(&size), "x", nullptr, nullptr, nullptr, &size),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A closed handle is refused, not read after it was freed.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueEx(key, "x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
}

// The figures a reader sizes its buffers from: the longest names without terminator, the longest
// data with it, as the data was stored.
TEST_F(RegistryTest, KeyInformationGivesCountsAndTheLongestNamesAndData) {
    HKEY key = CreateKey("Software\\Info");
    const char shortText[] = "ab";
    const char longText[] = "/dev/pts/17";
    RegSetValueEx(key, "COM3", 0, REG_SZ, reinterpret_cast<const BYTE*>(longText), sizeof longText);
    RegSetValueEx(key, "COM300", 0, REG_SZ, reinterpret_cast<const BYTE*>(shortText), sizeof shortText);
    RegCloseKey(CreateKey("Software\\Info\\Child"));
    // The results start at 9, a figure that none of the expected ones equals, so an output left
    // unwritten fails the comparison.
    DWORD subKeys = 9, longestKey = 9, values = 9, longestName = 9, longestData = 9;
    EXPECT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subKeys, &longestKey, nullptr, &values, &longestName,
                              &longestData, nullptr, nullptr),
              ERROR_SUCCESS);
    // The two maxima come from different values: the longest name is COM300 with 6 characters,
    // while the longest data belongs to COM3, 11 characters and the terminator, 12 bytes. The one
    // sub-key, Child, gives a count of 1 and a length of 5.
    EXPECT_EQ(std::vector<DWORD>({subKeys, longestKey, values, longestName, longestData}),
              std::vector<DWORD>({1, 5, 2, 6, static_cast<DWORD>(sizeof longText)}));
    RegCloseKey(key);
    EXPECT_EQ(RegQueryInfoKey(reinterpret_cast<HKEY>(&values), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              &values, nullptr, nullptr, nullptr, nullptr),
              ERROR_INVALID_HANDLE);
}

// The right to write belongs to the handle, not the key: the same key was just created with full
// access, yet the handle opened with KEY_READ is refused.
TEST_F(RegistryTest, ReadOnlyKeyRefusesWrites) {
    RegCloseKey(CreateKey("Software\\Locked"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Locked", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD value = 1;
    EXPECT_EQ(RegSetValueEx(key, "v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
              ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(RegistryTest, DeleteKeyRefusesSubKeysAndDeleteTreeTakesAll) {
    RegCloseKey(CreateKey("Software\\Classes\\CLSID\\{1}\\InprocServer32"));
    RegCloseKey(CreateKey("Software\\Classes\\CLSID\\{2}"));
    // {1} still has InprocServer32 below it and is refused, whereas {2} is a leaf and goes. The
    // second attempt on {2} then finds nothing, which shows that the first really removed it.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Classes\\CLSID\\{1}"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Classes\\CLSID\\{2}"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Classes\\CLSID\\{2}"), ERROR_FILE_NOT_FOUND);

    HKEY open = nullptr;
    // This handle is opened on the deepest key before the tree goes, so that it outlives its key.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Classes\\CLSID\\{1}\\InprocServer32", 0, KEY_READ, &open),
              ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "software\\classes\\clsid\\{1}"), ERROR_SUCCESS);
    HKEY gone = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Classes\\CLSID\\{1}", 0, KEY_READ, &gone),
              ERROR_FILE_NOT_FOUND);
    // A handle to a deleted key stays valid but finds nothing.
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(open, "", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    RegCloseKey(open);
}

TEST_F(RegistryTest, SetKeyValueMakesTheMissingKeysAndSetsTheValue) {
    const char text[] = "TBQ_Document";
    // The null value name addresses the key's default value, and the path may name several levels
    // that do not exist yet. In the call further down it is the path that is null, so the value
    // lands in the key behind the handle itself.
    EXPECT_EQ(RegSetKeyValue(HKEY_CURRENT_USER, "Software\\A\\B\\C", nullptr, REG_SZ,
                             reinterpret_cast<const BYTE*>(text), sizeof text),
              ERROR_SUCCESS);
    const DWORD number = 7;
    HKEY key = CreateKey("Software\\A");
    EXPECT_EQ(RegSetKeyValue(key, nullptr, "Zahl", REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number),
              ERROR_SUCCESS);
    RegCloseKey(key);

    char read[32] = {};
    DWORD size = sizeof read;
    DWORD type = 0;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\A\\B\\C", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(read), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(read, text);
    RegCloseKey(key);
    DWORD value = 0;
    size = sizeof value;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\A", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(key, "Zahl", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
    EXPECT_EQ(value, number);
    RegCloseKey(key);
}

TEST_F(RegistryTest, HivesAreSeparateFiles) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // The same path must not be visible in the other hive.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "HARDWARE", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(std::filesystem::exists(m_folder + "/ostrel/registry/HKEY_LOCAL_MACHINE.reg"));
}

TEST_F(RegistryTest, TwoProcessesWritingDifferentValuesKeepBoth) {
    constexpr int kCount = 40;
    {
        // Both helpers are constructed before either is waited for, so their writes can overlap.
        // They update one file, and a writer that stored a state read before the other's last
        // change would wipe out that change; the loop below would then miss a value.
        ChildProcess first({"regwrite", "first", std::to_string(kCount)});
        ChildProcess second({"regwrite", "second", std::to_string(kCount)});
        ASSERT_EQ(first.Wait(), 0);
        ASSERT_EQ(second.Wait(), 0);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Test", 0, KEY_READ, &key), ERROR_SUCCESS);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(QueryDword(key, ("first" + std::to_string(i)).c_str()), static_cast<DWORD>(i));
        EXPECT_EQ(QueryDword(key, ("second" + std::to_string(i)).c_str()), static_cast<DWORD>(i));
    }
    RegCloseKey(key);
}

// The parsed hive is kept while its file stays the same: a change by another process costs one
// parse, and a thousand reads after it cost nothing more.
TEST_F(RegistryTest, ReadsParseTheHiveOnlyWhenItsFileChanged) {
    HKEY key = CreateKey("Software\\Test");
    const DWORD own = 7;
    ASSERT_EQ(RegSetValueEx(key, "Own", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&own), sizeof own), ERROR_SUCCESS);
    {
        ChildProcess other({"regwrite", "other", "2"});
        ASSERT_EQ(other.Wait(), 0);
    }
    // The counter is taken after the helper has ended and before this process reads again, so the
    // one parse its change costs falls inside the measured span. The loop makes 2000 queries, and
    // the first has to do that parse to find the helper's values.
    const unsigned long before = win::RegistryStore::Parses();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(QueryDword(key, "Own"), own);
        ASSERT_EQ(QueryDword(key, "other1"), 1u);
    }
    EXPECT_EQ(win::RegistryStore::Parses() - before, 1u);
    // A file replaced from outside is read again.
    {
        ChildProcess other({"regwrite", "late", "1"});
        ASSERT_EQ(other.Wait(), 0);
    }
    EXPECT_EQ(QueryDword(key, "late0"), 0u);
    EXPECT_EQ(QueryDword(key, "Own"), own);
    // Counted from the same starting point: one parse for the first helper's change and one for
    // the second's, although two queries followed the latter.
    EXPECT_EQ(win::RegistryStore::Parses() - before, 2u);
    RegCloseKey(key);
}

// The system's zones stand in for a list that the store lacks, read after read, and give way to a
// list written into the store at the next read; keys opened into the system's list go with it.
TEST_F(RegistryTest, TheSystemTimeZonesGiveWayToAWrittenList) {
    const auto subKeys = [](HKEY key) {
        DWORD count = 0;
        EXPECT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr),
                  ERROR_SUCCESS);
        return count;
    };
    HKEY list = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, win::kTimeZonesKey, 0, KEY_READ, &list), ERROR_SUCCESS);
    const DWORD systemZones = subKeys(list);
    // The number of zones depends on the machine, so only a lower bound is checked, and the exact
    // count is kept to compare with later reads.
    ASSERT_GT(systemZones, 300u);
    HKEY berlin = nullptr;
    // The slash is part of the key's name, as only the backslash separates levels. The lower-case
    // spelling must find the zone too.
    ASSERT_EQ(RegOpenKeyEx(list, "europe/berlin", 0, KEY_READ, &berlin), ERROR_SUCCESS);
    for (int read = 0; read < 2; ++read) {
        char standard[64] = {};
        DWORD size = sizeof standard;
        ASSERT_EQ(RegQueryValueEx(berlin, "Std", nullptr, nullptr, reinterpret_cast<BYTE*>(standard), &size),
                  ERROR_SUCCESS);
        EXPECT_STREQ(standard, "Europe/Berlin");
        EXPECT_EQ(subKeys(list), systemZones);
    }

    HKEY own = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, (std::string(win::kTimeZonesKey) + "\\Own").c_str(), 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &own, nullptr),
              ERROR_SUCCESS);
    // The handle opened on the system's list now shows the written one. The lists are not merged:
    // the count drops from over 300 to the single key just made.
    EXPECT_EQ(subKeys(list), 1u);
    char name[16] = {};
    DWORD length = sizeof name;
    EXPECT_EQ(RegEnumKeyEx(list, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Own");
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(berlin, "Std", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    for (HKEY key : {own, berlin, list})
        RegCloseKey(key);
}

// The version a reader keeps what it read under: the same while the file stands, another once
// this process or another one replaced the file, or the store's folder moved. Reading makes no
// folder; the first change does.
TEST_F(RegistryTest, VersionChangesExactlyWithTheHiveFile) {
    // A hive without a file has a version as well, and it must hold steady while the file stays
    // absent, even across a failed open.
    const std::uint64_t missing = win::RegistryStore::Version(win::Hive::CurrentUser);
    HKEY none = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Test", 0, KEY_READ, &none), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/ostrel"));
    EXPECT_EQ(win::RegistryStore::Version(win::Hive::CurrentUser), missing);

    HKEY key = CreateKey("Software\\Test");
    const std::uint64_t own = win::RegistryStore::Version(win::Hive::CurrentUser);
    EXPECT_NE(own, missing);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "absent", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(win::RegistryStore::Version(win::Hive::CurrentUser), own);
    {
        ChildProcess other({"regwrite", "other", "1"});
        ASSERT_EQ(other.Wait(), 0);
    }
    const std::uint64_t others = win::RegistryStore::Version(win::Hive::CurrentUser);
    EXPECT_NE(others, own);
    EXPECT_EQ(win::RegistryStore::Version(win::Hive::LocalMachine),
              win::RegistryStore::Version(win::Hive::LocalMachine));

    const std::string moved = m_folder + "/moved";
    ::setenv("XDG_CONFIG_HOME", moved.c_str(), 1);
    // The new folder holds no hive, and the old file has not changed. The version must differ all
    // the same, or a reader would go on using what it read from the previous folder.
    EXPECT_NE(win::RegistryStore::Version(win::Hive::CurrentUser), others);
    ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    RegCloseKey(key);
}

// A value set to what it holds, in any case of its name, leaves the file standing; another
// type or other bytes replace it.
TEST_F(RegistryTest, ValueSetToWhatItHoldsKeepsTheFile) {
    HKEY key = CreateKey("Software\\Test");
    // Writes through the API and returns the version afterwards, so comparing two results tells
    // whether the write in between replaced the file.
    const auto set = [&](const char* name, DWORD type, DWORD value) {
        EXPECT_EQ(RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(&value), sizeof value),
                  ERROR_SUCCESS);
        return win::RegistryStore::Version(win::Hive::CurrentUser);
    };
    const std::uint64_t first = set("Zoom", REG_DWORD, 1250);
    EXPECT_EQ(set("Zoom", REG_DWORD, 1250), first);
    EXPECT_EQ(set("ZOOM", REG_DWORD, 1250), first);
    // The four bytes are the same as before and only the type differs, which must be enough to
    // count as a change.
    const std::uint64_t otherType = set("Zoom", REG_BINARY, 1250);
    EXPECT_NE(otherType, first);
    EXPECT_NE(set("Zoom", REG_DWORD, 1000), otherType);
    EXPECT_EQ(QueryDword(key, "zoom"), 1000u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, WriterKilledMidWriteLeavesAWholeFile) {
    HKEY key = CreateKey("Software\\Test");
    for (int round = 0; round < 3; ++round) {
        ChildProcess writer({"regloop"});
        // Let the writer get well into its loop, then kill it wherever it is.
        DWORD counter = 0;
        // Rounds wait for a counter of at least 5, 10 and 15. The poll limit, with a sleep of one
        // millisecond or more each time, ends the wait if the writer makes no progress.
        for (int poll = 0; poll < 200000 && counter < 5u * (round + 1); ++poll) {
            DWORD size = sizeof counter;
            // The result is ignored because the value may not exist until the writer has stored
            // it; the counter then stays below the threshold and the loop asks again.
            RegQueryValueEx(key, "Counter", nullptr, nullptr, reinterpret_cast<BYTE*>(&counter), &size);
            Sleep(1);
        }
        ASSERT_GE(counter, 5u * (round + 1));
        writer.Kill();
        // Waiting for the killed process makes sure it can no longer touch the file when the
        // checks read it.
        writer.Wait();
        DWORD after = QueryDword(key, "Counter");
        // The writer may have stored further states between the last poll and the kill, so the
        // file can be ahead of the counter seen but not behind it.
        EXPECT_GE(after, counter);
        DWORD size = 0;
        EXPECT_EQ(RegQueryValueEx(key, "Filler", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
        // The filler is 65536 bytes, so a file cut short in the middle of a write would hardly
        // give its full size.
        EXPECT_EQ(size, 64u * 1024u);
    }
    // A later write still works.
    DWORD value = 0;
    EXPECT_EQ(RegSetValueEx(key, "Counter", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(key, "Counter"), 0u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, DamagedFileIsReportedAndNeverOverwritten) {
    RegCloseKey(CreateKey("Software"));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store looks at the file.
    std::ofstream(HiveFile(), std::ios::trunc) << "not a hive\n";
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_CANTREAD);
    // Creating a key is a write, and it must fail as well: starting from an empty hive would
    // replace whatever the damaged file still holds.
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Other", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_CANTREAD);
    std::stringstream content;
    content << std::ifstream(HiveFile()).rdbuf();
    EXPECT_EQ(content.str(), "not a hive\n");
}

} // namespace

namespace {

// Returns the file's bytes unchanged, for comparing its state before and after an operation. A
// file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A batch keeps its changes in memory, readable by this thread, and stores them in one replace of
// the file at Commit; one ended without Commit stores nothing.
TEST_F(RegistryTest, BatchStoresItsChangesInOneWriteAtCommit) {
    // This puts a hive on disk first, so the comparison inside the batch is between real contents.
    RegCloseKey(CreateKey("Software\\Before"));
    const std::string before = FileText(HiveFile());
    {
        win::RegistryStore::Batch batch(win::Hive::CurrentUser);
        HKEY key = CreateKey("Software\\Batched");
        const DWORD value = 7;
        ASSERT_EQ(RegSetValueEx(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
                  ERROR_SUCCESS);
        // The value is read back through the ordinary call while the file still has its old text,
        // so the answer can only come from the batch's memory.
        EXPECT_EQ(QueryDword(key, "Count"), 7u);
        RegCloseKey(key);
        EXPECT_EQ(FileText(HiveFile()), before);
        EXPECT_EQ(batch.Commit(), static_cast<DWORD>(ERROR_SUCCESS));
    }
    EXPECT_NE(FileText(HiveFile()).find("Batched"), std::string::npos);
    HKEY reopened = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Batched", 0, KEY_READ, &reopened), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(reopened, "Count"), 7u);
    RegCloseKey(reopened);

    const std::string committed = FileText(HiveFile());
    {
        // The scope ends without Commit, so the destructor has to drop the new key. The file must
        // stay the same, and a later open must not find the key in memory either.
        win::RegistryStore::Batch abandoned(win::Hive::CurrentUser);
        RegCloseKey(CreateKey("Software\\Abandoned"));
    }
    EXPECT_EQ(FileText(HiveFile()), committed);
    HKEY missing = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Abandoned", 0, KEY_READ, &missing), ERROR_FILE_NOT_FOUND);
}

// A handle read once goes on reading what its key holds now: a newer file, a batch's changes
// that are not stored yet, and the key's removal.
TEST_F(RegistryTest, AnOpenKeyReadsItsKeyAsTheHiveHoldsItAtEachRead) {
    HKEY key = CreateKey("Software\\Kept");
    const auto set = [](HKEY where, DWORD value) {
        return RegSetValueEx(where, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    };
    ASSERT_EQ(set(key, 1), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(key, "Count"), 1u);
    // A second handle to the same key, opened in another case. The writes go through it, so the
    // first handle learns of them only by looking at the hive again.
    HKEY other = CreateKey("software\\kept");
    ASSERT_EQ(set(other, 2), ERROR_SUCCESS);
    EXPECT_EQ(QueryDword(key, "Count"), 2u);
    {
        win::RegistryStore::Batch batch(win::Hive::CurrentUser);
        ASSERT_EQ(set(other, 3), ERROR_SUCCESS);
        EXPECT_EQ(QueryDword(key, "Count"), 3u);
        // A second change inside the same batch: the file has not moved since the last read, so a
        // handle that checked only the file's version would still answer 3.
        ASSERT_EQ(set(other, 4), ERROR_SUCCESS);
        EXPECT_EQ(QueryDword(key, "Count"), 4u);
    }
    EXPECT_EQ(QueryDword(key, "Count"), 2u); // the batch was abandoned
    RegCloseKey(other);
    ASSERT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "Software\\Kept"), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "Count", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    RegCloseKey(key);
}

} // namespace
