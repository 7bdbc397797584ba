// Real program processes on a desktop of their own (Xvfb with a window manager), driven as a
// user drives them: the user-name dialog answered with Enter, the frame closed from its window
// menu's key. Every case has its own registry store, copied from the build tree's, with
// "AutoStartAppAssistant" 0 and a stored user name. Each case runs twice: on the probe program
// (TBQ with window-free stand-ins of the trees) and on TBQ itself, which skips the cases that
// need the document's start until the tree views stand in the main window's left pane.
#include "AppTestSupport.h"
#include "StartupDesktop.h"
#include "StartupProcess.h"
#include "win/Registry.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr const char* kSettingsKey = "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings";
constexpr const char* kTreesMissing = "CVARDOManagerDoc::Initialize - Failed to get project tree view";

using startuptest::Shell;
using startuptest::WaitFor;
using Process = startuptest::StartupProcess;
using Desktop = startuptest::StartupDesktop;

void SetSetting(const char* key, const char* value, const std::string& text) {
    RegSetKeyValue(HKEY_CURRENT_USER, key, value, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>(text.size() + 1));
}

class ProcessTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.Ready()) << "no X server or window manager on " << desktop.Display();
        const DWORD off = 0;
        ASSERT_EQ(RegSetKeyValue(HKEY_CURRENT_USER, kSettingsKey, "AutoStartAppAssistant", REG_DWORD,
                                 reinterpret_cast<const BYTE*>(&off), sizeof off),
                  ERROR_SUCCESS);
        SetSetting(kSettingsKey, "UserName", "Monteur");
        // The programs' named objects (the single-instance guard's among them) live in a runtime
        // folder of the case's own: no other test or benchmark, nor the user's own program, is
        // taken for a first instance.
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    }

    std::unique_ptr<Process> Start(const std::string& name, std::vector<std::string> arguments = {},
                                   std::vector<std::string> environment = {}) {
        arguments.insert(arguments.begin(), GetParam());
        environment.push_back("DISPLAY=" + desktop.Display());
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back("ZUK_LOG_STDERR=1");
        environment.push_back("XDG_RUNTIME_DIR=" + runtime);
        return std::make_unique<Process>(arguments, environment, folder.Path(name + ".log"));
    }

    // The user-name dialog of `program`, answered with Enter; then its frame. Empty when the
    // program ended before (the tree views it waits on are missing: the case is skipped).
    std::string Open(Process& program) {
        const std::string dialog = desktop.WaitForWindow("^Benutzer", 20s, &program);
        if (dialog.empty()) {
            if (program.Output().find(kTreesMissing) != std::string::npos)
                skipped = true;
            return std::string();
        }
        EXPECT_TRUE(desktop.Press(dialog, "Return"));
        return desktop.WaitForWindow("Dodevovadiva-Rezozav", 20s, &program);
    }

    void Close(Process& program, const std::string& frame) {
        EXPECT_TRUE(desktop.Press(frame, "alt+F4"));
        EXPECT_EQ(program.Wait(20s), 0) << program.Output();
        EXPECT_NE(program.Output().find("successfully uninitialized with code: 0"), std::string::npos)
            << program.Output();
    }

    // A workspace file of one project and building, named after the workspace.
    std::string WriteWorkspace(const std::string& name) {
        const std::string path = folder.Path(name + ".tbq");
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Manager>\n"
                               "<WORKSPACE ID=\"WS-1\"><NAME>"
                            << name
                            << "</NAME><PROJECT ID=\"PROJECT-1\"><NAME>Neubau</NAME><PARENTID>WS-1</PARENTID>"
                               "<BUILDING ID=\"BUILDING-1\"><NAME>Haus A</NAME><PARENTID>PROJECT-1</PARENTID>"
                               "<PARENTTYPE>PROJECT</PARENTTYPE></BUILDING></PROJECT></WORKSPACE>\n</Device_Manager>\n";
        return path;
    }

    bool TitleEndsWith(const std::string& frame, const std::string& name) {
        std::string title;
        const bool ends = WaitFor(
            [&] {
                title = desktop.Title(frame);
                return title.size() >= name.size() && title.compare(title.size() - name.size(), name.size(), name) == 0;
            },
            10s);
        EXPECT_TRUE(ends) << title;
        return ends;
    }

    Desktop desktop;
    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    apptest::TempFolder folder{"startup-process"};
    const std::string runtime = folder.Path("runtime");
    bool skipped = false;
};

#define OPEN_OR_SKIP(frame, program)                                                                                   \
    const std::string frame = Open(program);                                                                           \
    if (skipped)                                                                                                       \
        GTEST_SKIP() << "the document's start waits on the tree views of the main window";                             \
    ASSERT_FALSE(frame.empty()) << (program).Output()

// The main window as the desktop shows it is written as an artefact, named after the program.
TEST_P(ProcessTest, TheFrameComesAfterTheUserNameAndTheProgramEndsCleanlyWhenItIsClosed) {
    auto program = Start("first");
    OPEN_OR_SKIP(frame, *program);
    EXPECT_NE(program->Output().find(" [DE] - successfully initialized"), std::string::npos) << program->Output();
    const std::string name = std::filesystem::path(GetParam()).filename().string();
    const std::string shot = std::string(ZUK_ARTEFACT_DIR) + "/Desktop-" + name + ".png";
    std::filesystem::create_directories(ZUK_ARTEFACT_DIR);
    EXPECT_EQ(Shell(desktop.X("scrot -o '" + shot + "'")).first, 0);
    EXPECT_GT(std::filesystem::exists(shot) ? std::filesystem::file_size(shot) : 0u, 0u) << shot;
    Close(*program, frame);
}

TEST_P(ProcessTest, ASecondStartEndsWithoutAWindowAndTheFirstComesForwardRestored) {
    auto first = Start("first");
    OPEN_OR_SKIP(frame, *first);
    // The window manager takes the request once it manages the window.
    ASSERT_TRUE(WaitFor(
        [&] {
            Shell(desktop.X("xdotool windowminimize " + frame));
            return WaitFor([&] { return !desktop.Viewable(frame); }, 500ms);
        },
        10s));

    auto second = Start("second");
    EXPECT_EQ(second->Wait(15s), 1) << second->Output();
    EXPECT_NE(second->Output().find("successfully uninitialized"), std::string::npos) << second->Output();
    EXPECT_EQ(second->Output().find("successfully initialized"), std::string::npos) << second->Output();
    EXPECT_TRUE(WaitFor([&] { return desktop.Viewable(frame) && desktop.ActiveWindow() == frame; }, 10s));
    EXPECT_EQ(desktop.Windows("^Benutzer").size(), 0u);
    Close(*first, frame);

    // The first has ended: the next start is the first again.
    auto third = Start("third");
    const std::string again = Open(*third);
    ASSERT_FALSE(again.empty()) << third->Output();
    Close(*third, again);
}

// A workspace file as the argument, as the desktop's file association starts the program: the
// shell command opens it, and the frame's title ends with the file's name.
TEST_P(ProcessTest, AWorkspaceFileAsArgumentIsOpenedAndNamedInTheTitle) {
    const std::string path = WriteWorkspace("Heizzentrale");
    auto program = Start("argument", {path});
    OPEN_OR_SKIP(frame, *program);
    EXPECT_TRUE(TitleEndsWith(frame, "Heizzentrale.tbq"));
    const std::string output = program->Output();
    EXPECT_EQ(output.find("CVARDOManagerDoc::Open - "), std::string::npos) << output;
    EXPECT_EQ(output.find("CVARDOManagerDoc::OnOpenDocument - "), std::string::npos) << output;
    const std::string shot = std::string(ZUK_ARTEFACT_DIR) + "/Desktop-argument-" +
                             std::filesystem::path(GetParam()).filename().string() + ".png";
    std::filesystem::create_directories(ZUK_ARTEFACT_DIR);
    EXPECT_EQ(Shell(desktop.X("scrot -o '" + shot + "'")).first, 0);
    Close(*program, frame);
}

// A workspace started while the program runs, as a file manager's double click starts it: the
// later start hands it over and ends, and the running program opens it; a further one again.
TEST_P(ProcessTest, AWorkspaceStartedWhileTheProgramRunsOpensInTheRunningOne) {
    auto first = Start("first", {WriteWorkspace("Heizzentrale")});
    OPEN_OR_SKIP(frame, *first);
    ASSERT_TRUE(TitleEndsWith(frame, "Heizzentrale.tbq"));
    for (const std::string name : {"Zweitbau", "Drittbau"}) {
        const std::string path = WriteWorkspace(name);
        auto later = Start(name, {path});
        EXPECT_EQ(later->Wait(20s), 1) << later->Output();
        EXPECT_NE(later->Output().find("Handed over to the running instance: " + path), std::string::npos)
            << later->Output();
        EXPECT_EQ(later->Output().find("successfully initialized"), std::string::npos) << later->Output();
        EXPECT_TRUE(TitleEndsWith(frame, name + ".tbq")) << first->Output();
    }
    EXPECT_EQ(desktop.Windows("^Benutzer").size(), 0u);
    Close(*first, frame);
}

// The same start with a file that holds no readable workspace: the document's open says so in
// its line and its message, and the frame still comes.
TEST_P(ProcessTest, AnUnreadableWorkspaceArgumentIsToldAndTheFrameStillComes) {
    const std::string path = folder.Path("Kaputt.tbq");
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<Device_Manager><WORKSPACE ID=\"W\"><NAME>x</NAM";
    auto program = Start("unreadable", {path});
    const std::string dialog = desktop.WaitForWindow("^Benutzer", 20s, program.get());
    if (dialog.empty() && program->Output().find(kTreesMissing) != std::string::npos)
        GTEST_SKIP() << "the document's start waits on the tree views of the main window";
    ASSERT_FALSE(dialog.empty()) << program->Output();
    ASSERT_TRUE(desktop.Press(dialog, "Return"));
    // The message carries the product's name alone; the frame's title goes on after it.
    const std::string message = desktop.WaitForWindow("^Dodevovadiva-Rezozav$", 20s, program.get());
    ASSERT_FALSE(message.empty()) << program->Output();
    EXPECT_NE(program->Output().find("CVARDOManagerDoc::Open - error reading " + path), std::string::npos)
        << program->Output();
    EXPECT_TRUE(desktop.Press(message, "Return"));
    const std::string frame = desktop.WaitForWindow("^Dodevovadiva-Rezozav .", 20s, program.get());
    ASSERT_FALSE(frame.empty()) << program->Output();
    // The file did not open, so the title names none.
    const std::string title = desktop.Title(frame);
    EXPECT_EQ(title.find("Kaputt"), std::string::npos) << title;
    EXPECT_EQ(title.substr(title.size() - std::min<size_t>(title.size(), 10)), " Unbenannt") << title;
    Close(*program, frame);
}

// Two starts at nearly the same moment: the later one finds the name claimed while the first is
// still starting (its user-name dialog open, no window recorded yet) and ends.
TEST_P(ProcessTest, ASecondStartDuringTheFirstsStartEndsWithTheMissingWindowLine) {
    auto first = Start("first");
    const std::string dialog = desktop.WaitForWindow("^Benutzer", 20s, first.get());
    if (dialog.empty() && first->Output().find(kTreesMissing) != std::string::npos)
        GTEST_SKIP() << "the document's start waits on the tree views of the main window";
    ASSERT_FALSE(dialog.empty()) << first->Output();

    auto second = Start("second");
    EXPECT_EQ(second->Wait(15s), 1) << second->Output();
    EXPECT_NE(second->Output().find("CVARDOManagerApp::InitInstance - Failed to get window from previous instance"),
              std::string::npos)
        << second->Output();
    EXPECT_NE(second->Output().find("successfully uninitialized"), std::string::npos) << second->Output();

    ASSERT_TRUE(desktop.Press(dialog, "Return"));
    const std::string frame = desktop.WaitForWindow("Dodevovadiva-Rezozav", 20s);
    ASSERT_FALSE(frame.empty()) << first->Output();
    Close(*first, frame);
}

// The program killed and started again at once: until its parent collects the killed one, the
// system still lists it (here the test is that parent and collects it only at the end), and the
// new start must not take it for a running instance.
TEST_P(ProcessTest, AStartRightAfterTheProgramWasKilledComesUp) {
    auto killed = Start("killed");
    OPEN_OR_SKIP(frame, *killed);
    ASSERT_EQ(::kill(killed->Id(), SIGKILL), 0);
    ASSERT_TRUE(WaitFor(
        [&] {
            siginfo_t info{};
            return ::waitid(P_PID, static_cast<id_t>(killed->Id()), &info, WEXITED | WNOWAIT | WNOHANG) == 0 &&
                   info.si_pid == killed->Id();
        },
        10s));
    auto next = Start("next");
    const std::string again = Open(*next);
    ASSERT_FALSE(again.empty()) << next->Output();
    EXPECT_EQ(next->Output().find("Failed to get window from previous instance"), std::string::npos) << next->Output();
    Close(*next, again);
}

// Nothing can start the program as a server here: it says so and ends before any window, also
// before a message box that nobody would answer.
TEST_P(ProcessTest, AStartAsEmbeddedOrAutomationServerIsRefusedWithoutAnyWindow) {
    for (const char* option : {"/Embedding", "-Automation"}) {
        auto program = Start("server", {option});
        EXPECT_EQ(program->Wait(15s), 1) << option << program->Output();
        const std::string output = program->Output();
        EXPECT_NE(output.find("CVARDOManagerApp::InitInstance - Start as embedded or automation server is not "
                              "supported"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find("successfully uninitialized"), std::string::npos) << output;
    }
    EXPECT_TRUE(desktop.Windows(".").empty());
}

// The language library is looked for where the loader looks: the test's French one lies in a
// folder of its own that only the first start is pointed at.
TEST_P(ProcessTest, FrenchWithItsLibrarySelectsFrenchAndWithoutItFallsBackToGerman) {
    // Without the library the program stores German for itself; the server is told the French
    // that was asked for, as it has its own texts.
    const struct {
        bool withLibrary;
        const char* code;
        const char* server;
    } cases[] = {{true, "FR", "FR"}, {false, "DE", "FR"}};
    for (const auto& c : cases) {
        SetSetting(kSettingsKey, "Language", "fr");
        std::vector<std::string> environment;
        if (c.withLibrary)
            environment.push_back(std::string("LD_LIBRARY_PATH=") + FRENCH_LIBRARY_DIR);
        auto program = Start("language", {"/Embedding"}, environment);
        EXPECT_EQ(program->Wait(15s), 1) << program->Output();
        EXPECT_EQ(apptest::ReadUserText(kSettingsKey, "Language"), c.code);
        EXPECT_EQ(apptest::ReadUserText("Software\\VARDO\\VARDOinterface\\Settings", "Language"), c.server);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProcessTest, ::testing::Values(TBQ_PROBE, TBQ_PROGRAM),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("Probe") : std::string("TBQ");
                         });

} // namespace
