/*
 * Tests loading libraries, string resources, system message texts and environment queries through
 * their Win32 names. The module tests load a small helper library under several spellings of its
 * name and call its exports. The resource tests read the string table registered below, then
 * switch to a language library and back. Loaded modules, the resource module and environment
 * variables belong to the whole process, so tests that change them undo it before they end, and
 * the order of those steps matters.
 */
#include "win/Windows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The program's own strings, in the built-in language.
constexpr win::StringResource kStrings[] = {
    {100, "Bereit"},
    {101, "Verbindung unterbrochen"},
    {102, "Gr\xF6\xDF"
          "e in \xB0"
          "C"},
};

} // namespace

// Registers the strings as the program's own table, the one LoadString reads below for a null
// module or the program's handle.
WIN_STRING_TABLE(kStrings);

namespace {

// The Windows name "win_test_library.dll" stands for the file libwin_test_library.so; the path
// check below confirms the match.
TEST(ModuleTest, LoadsALibraryByItsWindowsNameAndFindsItsExports) {
    HMODULE module = LoadLibrary("win_test_library.dll");
    ASSERT_NE(module, nullptr);
    using Add = int (*)(int, int);
    auto add = reinterpret_cast<Add>(GetProcAddress(module, "WinTestAdd"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add(40, 2), 42);
    EXPECT_EQ(GetProcAddress(module, "NoSuchFunction"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // A symbol of a library it uses is not its own export.
    EXPECT_EQ(GetProcAddress(module, "malloc"), nullptr);

    // GetModuleHandle finds the loaded module without adding a reference, so the one FreeLibrary
    // at the end balances the one LoadLibrary.
    EXPECT_EQ(GetModuleHandle("win_test_library.dll"), module);
    char path[MAX_PATH];
    DWORD length = GetModuleFileName(module, path, sizeof path);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(path[0], '/');
    EXPECT_NE(std::strstr(path, "/libwin_test_library.so"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));
}

// Two spellings of the name must give one module with two references. The exported counter goes up
// with each call and lives in the library, so its value shows whether the library stayed loaded or
// was loaded anew.
TEST(ModuleTest, LoadCountsAndFreeUnloadsAtTheLast) {
    HMODULE first = LoadLibrary("win_test_library");
    HMODULE second = LoadLibrary("libwin_test_library.so");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    using Count = int (*)();
    auto count = reinterpret_cast<Count>(GetProcAddress(first, "WinTestLoadCount"));
    int before = count();
    EXPECT_TRUE(FreeLibrary(second));
    // Calling through the pointer is valid only because the first reference still holds the
    // library.
    EXPECT_EQ(count(), before + 1); // still loaded, state kept
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandle("win_test_library.dll"), nullptr);
    HMODULE again = LoadLibrary("win_test_library.dll");
    // The address must be looked up again: the library was unloaded in between, and the old
    // pointer died with it.
    count = reinterpret_cast<Count>(GetProcAddress(again, "WinTestLoadCount"));
    EXPECT_EQ(count(), 1); // loaded afresh
    FreeLibrary(again);
}

TEST(ModuleTest, MissingLibraryFails) {
    EXPECT_EQ(LoadLibrary("no_such_library.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(LoadLibrary(""), nullptr);
}

// A library that lies only in a folder of LD_LIBRARY_PATH is found by name as the loader finds
// it, its file too, from the variable as it stands when asked.
TEST(ModuleTest, TheFoldersOfTheLoadersPathAreSearchedAsTheVariableStands) {
    // Finds the library while the variable still has its original value, to get a file to copy
    // under a name that exists nowhere else.
    const std::string built = win::FindModuleFile("win_test_library.dll");
    ASSERT_FALSE(built.empty());
    const std::filesystem::path folder = std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "elsewhere";
    std::filesystem::create_directories(folder);
    const std::string moved = (folder / "libwin_test_elsewhere.so").string();
    std::filesystem::copy_file(built, moved);
    const char* previous = std::getenv("LD_LIBRARY_PATH");
    // Copied, because the pointer from getenv need not survive the setenv and unsetenv calls
    // below.
    const std::string before = previous != nullptr ? previous : "";

    ::unsetenv("LD_LIBRARY_PATH");
    // Without the variable the copy cannot be found, which shows that the hit below comes from the
    // variable alone.
    EXPECT_EQ(win::FindModuleFile("win_test_elsewhere.dll"), "");
    ::setenv("LD_LIBRARY_PATH", ("::/no/such/folder:" + folder.string() + ":").c_str(), 1);
    // The path held empty entries and a missing folder around the right one; they must be passed
    // over without ending the search.
    EXPECT_EQ(win::FindModuleFile("win_test_elsewhere.dll"), moved);
    HMODULE module = LoadLibrary("win_test_elsewhere.dll");
    ASSERT_NE(module, nullptr);
    char path[MAX_PATH];
    // GetModuleFileName fills path while the arguments are evaluated, so the string is built from
    // the finished buffer. The comparison with the canonical path expects symbolic links to be
    // resolved.
    EXPECT_EQ(std::string(path, GetModuleFileName(module, path, sizeof path)), std::filesystem::canonical(moved));
    EXPECT_TRUE(FreeLibrary(module));
    ::setenv("LD_LIBRARY_PATH", before.c_str(), 1);
}

TEST(ModuleTest, ProgramPathAndModuleOfAnAddress) {
    char path[MAX_PATH];
    DWORD length = GetModuleFileName(nullptr, path, sizeof path);
    char real[PATH_MAX];
    ssize_t realLength = readlink("/proc/self/exe", real, sizeof real - 1);
    ASSERT_GT(realLength, 0);
    EXPECT_EQ(std::string(path, length), std::string(real, static_cast<std::size_t>(realLength)));
    EXPECT_EQ(win::ProgramFile(), std::string(path, length));
    // The table is part of the test program itself, so the module at its address must be the
    // program's.
    EXPECT_EQ(win::ModuleOfAddress(reinterpret_cast<const void*>(&kStrings)), GetModuleHandle(nullptr));

    char small[5];
    // A path that does not fit is cut, and the return value is then the buffer size: 5 here, for
    // four characters and the terminator.
    EXPECT_EQ(GetModuleFileName(nullptr, small, sizeof small), sizeof small);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::strlen(small), 4u);
}

TEST(ResourceTest, LoadStringReadsTheProgramsTableAndCutsToTheBuffer) {
    char buffer[64];
    // The count is in cp1252 characters without the terminator: 5 for the first word, 2 for "in",
    // 2 for the degree sign and C, and 2 spaces make 11.
    EXPECT_EQ(LoadString(nullptr, 102, buffer, sizeof buffer), 11);
    EXPECT_STREQ(buffer, "Gr\xF6\xDF"
                         "e in \xB0"
                         "C");
    // A size of 11 leaves room for ten characters and the terminator, exactly "Verbindung". Unlike
    // the module file name, a cut text is no error here.
    EXPECT_EQ(LoadString(GetModuleHandle(nullptr), 101, buffer, 11), 10);
    EXPECT_STREQ(buffer, "Verbindung");
    // An unknown id also empties the buffer, so the text of the previous call cannot be mistaken
    // for the answer.
    EXPECT_EQ(LoadString(nullptr, 999, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_STREQ(buffer, "");
}

// The same id 100 gives "Bereit" or "Ready" depending on which module is set as the resource
// module.
TEST(ResourceTest, SwitchedResourceModuleGivesTheLanguageLibrarysTexts) {
    char buffer[64];
    ASSERT_EQ(win::GetResourceModule(), GetModuleHandle(nullptr));
    LoadString(win::GetResourceModule(), 100, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Bereit");

    HMODULE english = LoadLibraryEx("win_test_language.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(english, nullptr);
    win::SetResourceModule(english);
    LoadString(win::GetResourceModule(), 100, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Ready");
    // Its table comes from a resource script: escapes, symbolic and hexadecimal ids, cp1252 bytes.
    LoadString(english, 103, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Say \"hello\" \"now\"; 100 % {done}\tand \\ more");
    LoadString(english, 0x2000, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Gr\xF6\xDF"
                         "e");
    // A text the language library lacks is not taken from elsewhere.
    EXPECT_EQ(LoadString(win::GetResourceModule(), 102, buffer, sizeof buffer), 0);

    // The program must be set again before the library is freed, or the resource module would name
    // an unloaded library.
    win::SetResourceModule(GetModuleHandle(nullptr));
    FreeLibrary(english);
    LoadString(win::GetResourceModule(), 101, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Verbindung unterbrochen");
}

// An HRESULT that wraps a Win32 code gives the text of that code: ERROR_ACCESS_DENIED arrives as
// 0x80070005 and still reads "Access is denied." The length counts the closing line break but not
// the terminator.
TEST(MessageTest, SystemTextsForWin32CodesAndResults) {
    struct Case {
        DWORD code;
        const char* text;
    };
    const Case cases[] = {
        {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified.\r\n"},
        {static_cast<DWORD>(HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)), "Access is denied.\r\n"},
        {static_cast<DWORD>(E_FAIL), "Unspecified error.\r\n"},
        {static_cast<DWORD>(REGDB_E_CLASSNOTREG), "Class not registered.\r\n"},
    };
    for (const Case& c : cases) {
        char buffer[256];
        DWORD length = FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, c.code,
                                     MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer, sizeof buffer, nullptr);
        EXPECT_STREQ(buffer, c.text) << c.code;
        EXPECT_EQ(length, std::strlen(c.text));
    }
}

TEST(MessageTest, AllocatedBufferUnknownCodesAndShortBuffers) {
    LPSTR text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is really the address of a pointer,
    // hence the cast. The call stores its own buffer there, and the caller must release it with
    // LocalFree.
    DWORD length = FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr,
                                 ERROR_INVALID_PARAMETER, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, length), "The parameter is incorrect.\r\n");
    LocalFree(text);

    char buffer[8];
    EXPECT_EQ(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 0x12345, 0, buffer, sizeof buffer, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
    EXPECT_EQ(
        FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, buffer, sizeof buffer, nullptr),
        0u);
    // A message that does not fit fails as a whole, where LoadString would cut it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(EnvironmentTest, VariablesAreCp1252OnThisSideAndUtf8InTheProcess) {
    ASSERT_TRUE(SetEnvironmentVariable("WIN_TEST_VALUE", "Gr\xF6\xDF"
                                                         "e"));
    // getenv shows what other code in the process sees: the cp1252 bytes F6 and DF stored as two
    // UTF-8 bytes each.
    EXPECT_STREQ(std::getenv("WIN_TEST_VALUE"), "Gr\xC3\xB6\xC3\x9F"
                                                "e");
    char buffer[16];
    EXPECT_EQ(GetEnvironmentVariable("WIN_TEST_VALUE", buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "Gr\xF6\xDF"
                         "e");
    // The value has five characters, so five bytes leave no room for the terminator. The answer is
    // then 6 including it, while the successful call above returned 5 without it.
    EXPECT_EQ(GetEnvironmentVariable("WIN_TEST_VALUE", buffer, 5), 6u); // the size needed
    // A null value deletes the variable, and the next query must report it as missing.
    ASSERT_TRUE(SetEnvironmentVariable("WIN_TEST_VALUE", nullptr));
    EXPECT_EQ(GetEnvironmentVariable("WIN_TEST_VALUE", buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
}

TEST(EnvironmentTest, TempPathEndsWithASlash) {
    char buffer[MAX_PATH];
    ::setenv("TMPDIR", "/var/tmp", 1);
    // The eight characters of "/var/tmp" plus the added slash make 9; the terminator is not
    // counted.
    EXPECT_EQ(GetTempPath(sizeof buffer, buffer), 9u);
    EXPECT_STREQ(buffer, "/var/tmp/");
    ::unsetenv("TMPDIR");
    GetTempPath(sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "/tmp/");
}

} // namespace

namespace {

TEST(EnvironmentTest, CurrentDirectoryAndUserName) {
    char folder[MAX_PATH];
    char real[PATH_MAX];
    ASSERT_NE(getcwd(real, sizeof real), nullptr);
    EXPECT_EQ(GetCurrentDirectory(sizeof folder, folder), std::strlen(real));
    EXPECT_STREQ(folder, real);
    // Too small a buffer gives the length plus one for the terminator, as with environment
    // variables.
    EXPECT_EQ(GetCurrentDirectory(1, folder), std::strlen(real) + 1); // the size needed

    char name[128] = {};
    // Goes in as the buffer's capacity and comes back as the length with the terminator, so it
    // must be set again before the next call.
    DWORD size = sizeof name;
    ASSERT_TRUE(GetUserName(name, &size));
    EXPECT_EQ(size, std::strlen(name) + 1);
    EXPECT_GT(std::strlen(name), 0u);
    size = 1;
    EXPECT_FALSE(GetUserName(name, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    // Even the failed call reports the size needed. The name is still the one from the first call,
    // so its length can serve for the comparison.
    EXPECT_EQ(size, std::strlen(name) + 1);
}

} // namespace
