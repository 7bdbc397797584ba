// Versions of module files built with the version helper, and the application's version text.
#include "AppTestSupport.h"

#include "app/core/CVARDOComponentVersion.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "win/Module.h"
#include "win/Version.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kLibraries = std::string(ZUK_BINARY_DIR) + "/lib/";

TEST(Versions, TheBlockIsReadFromTheFileWithoutLoadingIt) {
    const std::string path = kLibraries + "libapp_test_versioned.so";
    const CVARDOComponentVersion version(path.c_str());
    EXPECT_TRUE(version.IsFound());
    EXPECT_EQ(version.GetFileVersion(), "3, 1, 0, 12");
    EXPECT_EQ(std::make_tuple(version.GetMajor(), version.GetMinor(), version.GetBuild()), std::make_tuple(3, 1, 0));
    EXPECT_EQ(version.GetFilePath(), CString(path));
    EXPECT_EQ(version.GetFileName(), "libapp_test_versioned.so");
    // The block is read from the file; the module is not loaded for it.
    EXPECT_EQ(GetModuleHandle(path.c_str()), nullptr);

    DWORD handle = 1;
    const DWORD size = GetFileVersionInfoSize(path.c_str(), &handle);
    ASSERT_GT(size, 8u);
    EXPECT_EQ(handle, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfo(path.c_str(), 0, size, block.data()));
    LPVOID value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    const auto* translation = static_cast<const BYTE*>(value);
    EXPECT_EQ(translation[0] | translation[1] << 8, 0x0407);
    EXPECT_EQ(translation[2] | translation[3] << 8, 0x04B0);
    ASSERT_TRUE(VerQueryValue(block.data(), "\\stringfileinfo\\040704b0\\productversion", &value, &length));
    EXPECT_STREQ(static_cast<const char*>(value), "3, 1, 0, 12");
    EXPECT_FALSE(VerQueryValue(block.data(), "\\StringFileInfo\\040904B0\\FileVersion", &value, &length));
}

// Only a module that is loaded already is asked for its DllGetVersion; any other is read from
// its file and stays unloaded, so that no library's start-up code runs to show a version.
TEST(Versions, ADllGetVersionAnswersOnlyForALoadedModuleUnlessItFails) {
    const std::string own = kLibraries + "libapp_test_dllversion.so";
    const CVARDOComponentVersion unloaded(own.c_str());
    EXPECT_EQ(GetModuleHandle(own.c_str()), nullptr) << "looking does not load it";
    EXPECT_EQ(std::make_tuple(unloaded.GetMajor(), unloaded.GetMinor(), unloaded.GetBuild()), std::make_tuple(9, 9, 9));
    EXPECT_EQ(unloaded.GetFileVersion(), "9, 9, 9, 9");

    HMODULE module = LoadLibrary(own.c_str());
    ASSERT_NE(module, nullptr);
    const CVARDOComponentVersion loaded(own.c_str());
    EXPECT_TRUE(loaded.IsFound());
    EXPECT_EQ(std::make_tuple(loaded.GetMajor(), loaded.GetMinor(), loaded.GetBuild()), std::make_tuple(4, 5, 6));
    EXPECT_EQ(loaded.GetFileVersion(), "");
    FreeLibrary(module);

    const std::string failingPath = kLibraries + "libapp_test_dllversion_fails.so";
    HMODULE failingModule = LoadLibrary(failingPath.c_str());
    ASSERT_NE(failingModule, nullptr);
    const CVARDOComponentVersion failing(failingPath.c_str());
    EXPECT_TRUE(failing.IsFound());
    EXPECT_EQ(std::make_tuple(failing.GetMajor(), failing.GetMinor(), failing.GetBuild()), std::make_tuple(2, 4, 1));
    EXPECT_EQ(failing.GetFileVersion(), "2, 4, 1, 7");
    FreeLibrary(failingModule);
}

TEST(Versions, TheProgramIsFoundInItsOwnFolderAndMissingNamesNowhere) {
    const CVARDOComponentVersion program("app_core_test");
    EXPECT_TRUE(program.IsFound());
    EXPECT_EQ(program.GetFilePath(), CString(ZUK_BINARY_DIR) + "/bin/app_core_test");
    EXPECT_EQ(program.GetFileVersion(), "1, 0, 0, 0");

    const CVARDOComponentVersion missing("no_such_module_anywhere");
    EXPECT_FALSE(missing.IsFound());
    EXPECT_EQ(std::make_tuple(missing.GetMajor(), missing.GetMinor(), missing.GetBuild()), std::make_tuple(0, 0, 0));
    EXPECT_EQ(missing.GetFileVersion(), "");
    EXPECT_EQ(GetFileVersionInfoSize("/etc/hostname", nullptr), 0u);
}

// The tests' English library lies where only the tests' runner points the loader: the program
// started from the build, which searches its own folder and the build's library folder, has none.
TEST(Versions, TheTestsLanguageLibraryIsOutsideTheProgramsOwnSearch) {
    const CVARDOComponentVersion tests("VARDOManager_EN.dll");
    EXPECT_EQ(tests.GetFilePath(), CString(TEST_LANGUAGE_LIBRARY));
    EXPECT_EQ(tests.GetFileVersion(), "1, 0, 0, 1");

    const apptest::WithoutLoaderPath programsOwnSearch;
    EXPECT_EQ(win::FindModuleFile("VARDOManager_EN.dll"), "");
    EXPECT_FALSE(CVARDOComponentVersion("VARDOManager_EN.dll").IsFound());
    EXPECT_TRUE(CVARDOComponentVersion("app_test_versioned.dll").IsFound()) << "the build's own libraries stay";
}

TEST(Versions, DamagedModuleFilesHaveNoVersion) {
    apptest::ScopedConfigHome config;
    std::ifstream original(kLibraries + "libapp_test_versioned.so", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 0x40u);
    std::string wrongSections = bytes;
    wrongSections[0x28] = '\xFF'; // the section headers' offset far beyond the file
    wrongSections[0x2F] = '\x7F';
    std::string wrongNames = bytes;
    wrongNames[0x3E] = '\xFF'; // the index of the names' section beyond the count
    const std::pair<const char*, std::string> damaged[] = {
        {"truncated", bytes.substr(0, 100)}, {"sections", wrongSections}, {"names", wrongNames}, {"empty", ""}};
    for (const auto& [name, content] : damaged) {
        const std::string path = config.Folder() + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        EXPECT_EQ(GetFileVersionInfoSize(path.c_str(), nullptr), 0u) << name;
        EXPECT_FALSE(CVARDOComponentVersion(path.c_str()).IsFound()) << name;
    }
}

TEST(Versions, VersionTextsInBothForms) {
    struct Case {
        const char* text;
        bool dots;
        bool commas;
        int major, minor, build;
    };
    const Case cases[] = {
        {"2.4.1.7", true, false, 2, 4, 1}, {"3, 1, 0, 12", false, true, 3, 1, 0}, {"1..2.3", true, false, 1, 2, 3},
        {"1.2", false, false, 0, 0, 0},    {"", false, false, 0, 0, 0},
    };
    for (const Case& test : cases) {
        int major = 0, minor = 0, build = 0;
        EXPECT_EQ(CVARDOComponentVersion::ParseVersionString(test.text, major, minor, build), test.dots) << test.text;
        if (test.dots) {
            EXPECT_EQ(std::make_tuple(major, minor, build), std::make_tuple(test.major, test.minor, test.build));
        }
        major = minor = build = 0;
        EXPECT_EQ(CVARDOComponentVersion::ParseVersionString1(test.text, major, minor, build), test.commas)
            << test.text;
        if (test.commas) {
            EXPECT_EQ(std::make_tuple(major, minor, build), std::make_tuple(test.major, test.minor, test.build));
        }
    }
}

TEST(Versions, TheApplicationVersionNamesTheEditionsProgramFile) {
    apptest::ScopedConfigHome config;
    CVARDOManagerAppCore app;
    // Without a program file in the current folder, the version is that of the built program
    // beside this one, or none while it is not built.
    EXPECT_EQ(app.GetApplicationVersion().Find("Dodevovadiva-Rezozav Version "), 0);
    // The program file of the edition, found in the current folder.
    const fs::path folder = fs::path(config.Folder()) / "program";
    fs::create_directories(folder);
    fs::copy_file(kLibraries + "libapp_test_versioned.so", folder / "TBQ");
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const CString version = app.GetApplicationVersion();
    fs::current_path(previous);
    EXPECT_EQ(version, "Dodevovadiva-Rezozav Version 3. 1. 0. 12");
}

} // namespace
