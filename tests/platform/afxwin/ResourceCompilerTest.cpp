// The resource compiler refuses scripts it cannot read faithfully, naming the line and the
// reason, and writes nothing a module could register by mistake.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string message;
    std::string output;
};

Outcome Compile(const std::string& script) {
    const auto folder = std::filesystem::temp_directory_path() / ("rc-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "test.rc", std::ios::binary) << script;
    const std::string command = std::string(ZUK_BINARY_DIR) + "/bin/ResourceCompiler " + (folder / "test.rc").string() +
                                " " + (folder / "out.cpp").string() + " " + ZUK_SOURCE_DIR +
                                "/platform/afxwin/window/WinUserCodes.h 2>" + (folder / "err.txt").string();
    const int status = std::system(command.c_str());
    std::stringstream message;
    message << std::ifstream(folder / "err.txt").rdbuf();
    std::stringstream output;
    if (std::filesystem::exists(folder / "out.cpp"))
        output << std::ifstream(folder / "out.cpp").rdbuf();
    std::filesystem::remove_all(folder);
    return Outcome{status, message.str(), output.str()};
}

TEST(ResourceCompiler, RefusesWhatItCannotReadWithLineAndReason) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"STRINGTABLE\nBEGIN\n  1 \"open\nEND\n", ":3: text without closing quote"},
        {"STRINGTABLE\nBEGIN\n  IDS_NOWHERE \"x\"\nEND\n", ":3: unknown value IDS_NOWHERE"},
        {"STRINGTABLE\nBEGIN\n  1 \"bad \\q\"\nEND\n", ":3: bad escape \\q"},
        {"100 DIALOGEX 0, 0, 10, 10\nBEGIN\n  SLIDER 5, 0, 0, 1, 1\nEND\n", ":3: unknown control SLIDER"},
        {"100 BITMAP \"missing.png\"\n", "cannot read"},
        {"100 GIF \"missing.gif\"\n", "cannot read"},
        // A kind of its own is carried only as a file; inline data would be lost.
        {"100 PICTURE\nBEGIN\n  1, 2\nEND\n", ":1: unknown resource kind PICTURE"},
        {"100 PICTURE\nBEGIN\n  \"inline\"\nEND\n", ":1: unknown resource kind PICTURE"},
        {"100 DIALOGEX 0, 0, 10\nBEGIN\nEND\n", ":2: expected ,"},
        // Two templates with one id: the module would find only the first.
        {"100 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n\n100 DIALOG 0, 0, 20, 20\nBEGIN\nEND\n",
         ":5: DIALOG 100 is already defined on line 1"},
        {"100 MENU\nBEGIN\nEND\n100 MENUEX\nBEGIN\nEND\n", ":4: MENU 100 is already defined on line 1"},
        // A string in two tables: one of the two texts would show for both.
        {"STRINGTABLE\nBEGIN\n  7, \"a\"\nEND\nSTRINGTABLE\nBEGIN\n  7, \"b\"\nEND\n",
         ":7: STRING 7 is already defined on line 3"},
        // Kinds of the system's own that the layer does not load, in their block and file forms;
        // the line is the resource's, also when more follows.
        {"100 MESSAGETABLE \"messages.bin\"\n", ":1: unknown resource kind MESSAGETABLE"},
        {"100 HTML \"page.htm\"\n", ":1: unknown resource kind HTML"},
        // A registry script comes from its file; a file that is not there stops the build.
        {"\n100 REGISTRY\nBEGIN\n  \"HKCR\"\nEND\n", ":3: REGISTRY needs a file"},
        {"100 REGISTRY \"missing.rgs\"\n", "cannot read"},
        {"100 RCDATA \"missing.bin\"\n", "cannot read"},
        {"1 TYPELIB \"server.tlb\"\n", ":1: unknown resource kind TYPELIB"},
        {"100 AVI \"clip.avi\"\n", ":1: unknown resource kind AVI"},
        // One name with two numbers, as two merged headers may give it: the code would see the
        // one and the script the other.
        {"#define IDC_ONE 5\n#define IDC_ONE 5\n#define IDC_ONE 6\n", ":3: IDC_ONE is defined again with another value"},
    };
    for (const Case& c : cases) {
        Outcome outcome = Compile(c.script);
        EXPECT_NE(outcome.status, 0) << c.script;
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
        EXPECT_TRUE(outcome.output.empty()) << c.script;
    }
}

// Raw data written in the script: 16-bit words, little-endian, and texts without terminator.
TEST(ResourceCompiler, RawDataInTheScriptIsCarriedByteForByte) {
    Outcome outcome = Compile("100 RCDATA\nBEGIN\n  0x4241, 67, \"xy\"\nEND\n");
    ASSERT_EQ(outcome.status, 0) << outcome.message;
    EXPECT_NE(outcome.output.find("\"RCDATA\""), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find(", 6};"), std::string::npos) << outcome.output;
}

TEST(ResourceCompiler, StylesAddToTheControlsDefaultsAndNotTakesThemAway) {
    Outcome outcome = Compile("100 DIALOGEX 0, 0, 10, 10\nBEGIN\n"
                              "  EDITTEXT 5, 0, 0, 1, 1, ES_READONLY | NOT WS_BORDER\nEND\n");
    ASSERT_EQ(outcome.status, 0) << outcome.message;
    // ES_LEFT | WS_TABSTOP of the defaults, ES_READONLY added, WS_BORDER taken away, WS_CHILD | WS_VISIBLE.
    EXPECT_NE(outcome.output.find("{\"Edit\", \"\", 5u, 0x50010800u,"), std::string::npos) << outcome.output;
}

TEST(ResourceCompiler, AComboBoxKindInTheScriptReplacesTheSimpleDefault) {
    Outcome outcome = Compile("100 DIALOGEX 0, 0, 10, 10\nBEGIN\n"
                              "  COMBOBOX 5, 0, 0, 1, 1, CBS_DROPDOWN | CBS_SORT\n"
                              "  COMBOBOX 6, 0, 0, 1, 1, CBS_DROPDOWNLIST\n"
                              "  COMBOBOX 7, 0, 0, 1, 1, CBS_SORT\nEND\n");
    ASSERT_EQ(outcome.status, 0) << outcome.message;
    // WS_CHILD | WS_VISIBLE | WS_TABSTOP with the kind: drop-down (2), drop-down list (3), the
    // default simple one (1).
    EXPECT_NE(outcome.output.find("{\"ComboBox\", \"\", 5u, 0x50010102u,"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("{\"ComboBox\", \"\", 6u, 0x50010003u,"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("{\"ComboBox\", \"\", 7u, 0x50010101u,"), std::string::npos) << outcome.output;
}

TEST(ResourceCompiler, NotWsVisibleHidesAControlOfEitherForm) {
    Outcome outcome = Compile("100 DIALOGEX 0, 0, 10, 10\nBEGIN\n"
                              "  PUSHBUTTON \"x\", 5, 0, 0, 1, 1, NOT WS_VISIBLE\n"
                              "  CONTROL \"y\", 6, \"Button\", BS_PUSHBUTTON | NOT WS_VISIBLE, 0, 0, 1, 1\n"
                              "  PUSHBUTTON \"z\", 7, 0, 0, 1, 1\nEND\n");
    ASSERT_EQ(outcome.status, 0) << outcome.message;
    EXPECT_NE(outcome.output.find("{\"Button\", \"x\", 5u, 0x40010000u,"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("{\"Button\", \"y\", 6u, 0x40000000u,"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("{\"Button\", \"z\", 7u, 0x50010000u,"), std::string::npos) << outcome.output;
}

} // namespace
