// Real program processes on a desktop of their own (Xvfb with a window manager), driven as a
// user drives them: the user-name dialog answered with Enter, the frame closed from its window
// menu's key. Every case has its own registry store, copied from the build tree's, with
// "AutoStartAppAssistant" 0 and a stored user name. Each case runs twice: on the probe program
// (TBQ with window-free stand-ins of the trees) and on TBQ itself, which skips the cases that
// need the document's start until the tree views stand in the main window's left pane.
#include "AppTestSupport.h"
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

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A process of this test: its output in a file, ended by its id when the object goes.
class Process {
public:
    Process(std::vector<std::string> arguments, const std::vector<std::string>& environment, std::string output)
        : m_output(std::move(output)) {
        m_pid = ::fork();
        if (m_pid == 0) {
            const int file = ::open(m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(file, 1);
            ::dup2(file, 2);
            for (const std::string& variable : environment)
                ::putenv(const_cast<char*>(variable.c_str()));
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
    }
    // Asked to end (SIGTERM), so that a server removes its files; killed when it does not.
    ~Process() {
        if (!Running())
            return;
        ::kill(m_pid, SIGTERM);
        if (Wait(5s) == -2) {
            ::kill(m_pid, SIGKILL);
            Wait(5s);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Running() {
        if (m_pid <= 0 || m_exited)
            return false;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_exited = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return false;
        }
        return true;
    }
    // The exit code, or -2 when it is still running at the deadline.
    int Wait(std::chrono::milliseconds deadline) {
        return WaitFor([&] { return !Running(); }, deadline) ? m_status : -2;
    }
    std::string Output() const { return ReadFile(m_output); }
    pid_t Id() const { return m_pid; }

private:
    pid_t m_pid = -1;
    bool m_exited = false;
    int m_status = -1;
    std::string m_output;
};

// What a command prints on its standard output, with its exit code.
std::pair<int, std::string> Shell(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return {-1, output};
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// An X server of the test's own with a window manager, so that windows are activated,
// minimised and closed as on a desktop.
class Desktop {
public:
    // The server picks a free display itself and names it on a pipe. Another program may take
    // the display at the same moment: then the next attempt takes another.
    Desktop() {
        for (int attempt = 0; attempt < 3 && !m_ready; ++attempt) {
            m_windowManager.reset();
            m_server.reset();
            Start();
        }
    }
    ~Desktop() {
        m_windowManager.reset();
        m_server.reset();
    }
    bool Ready() const { return m_ready; }
    const std::string& Display() const { return m_display; }
    std::string X(const std::string& command) const { return "DISPLAY=" + m_display + " " + command; }

    // The visible windows whose name matches `name` (xdotool's regular expression).
    std::vector<std::string> Windows(const std::string& name) const {
        std::vector<std::string> ids;
        std::istringstream lines(Shell(X("xdotool search --onlyvisible --name '" + name + "'")).second);
        for (std::string id; std::getline(lines, id);)
            if (!id.empty())
                ids.push_back(id);
        return ids;
    }
    // The first window of that name; empty at the deadline or once `owner` has ended.
    std::string WaitForWindow(const std::string& name, std::chrono::milliseconds deadline,
                              Process* owner = nullptr) const {
        std::string found;
        WaitFor(
            [&] {
                const std::vector<std::string> ids = Windows(name);
                found = ids.empty() ? std::string() : ids.front();
                return !found.empty() || (owner != nullptr && !owner->Running());
            },
            deadline);
        return found;
    }
    // Keys to a window, as the user types them into it once it is active.
    bool Press(const std::string& window, const std::string& keys) const {
        return Shell(X("xdotool windowactivate --sync " + window + " key --clearmodifiers " + keys)).first == 0;
    }
    std::string ActiveWindow() const {
        std::string id = Shell(X("xdotool getactivewindow")).second;
        return id.substr(0, id.find('\n'));
    }
    std::string Title(const std::string& window) const {
        std::string name = Shell(X("xdotool getwindowname " + window)).second;
        return name.substr(0, name.find('\n'));
    }
    bool Viewable(const std::string& window) const {
        return Shell(X("xwininfo -id " + window)).second.find("IsViewable") != std::string::npos;
    }

private:
    void Start() {
        int named[2];
        if (::pipe(named) != 0)
            return;
        m_server =
            std::make_unique<Process>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(named[1]),
                                                               "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                                      std::vector<std::string>{}, m_folder.Path("xvfb.log"));
        ::close(named[1]);
        m_display = ":" + ReadLine(named[0], 10s);
        ::close(named[0]);
        m_ready = m_display.size() > 1 && Shell("xdpyinfo -display " + m_display).first == 0;
        if (!m_ready)
            return;
        m_windowManager =
            std::make_unique<Process>(std::vector<std::string>{"openbox", "--sm-disable"},
                                      std::vector<std::string>{"DISPLAY=" + m_display}, m_folder.Path("openbox.log"));
        m_ready = WaitFor(
            [&] {
                return Shell(X("xprop -root _NET_SUPPORTING_WM_CHECK")).second.find("window id") != std::string::npos;
            },
            10s);
    }

    // One line from `fd` without its end, empty at the deadline.
    static std::string ReadLine(int fd, std::chrono::milliseconds deadline) {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            char c = 0;
            if (::read(fd, &c, 1) != 1 || c == '\n')
                break;
            line += c;
        }
        return line;
    }

    apptest::TempFolder m_folder{"startup-desktop"};
    std::string m_display;
    std::unique_ptr<Process> m_server;
    std::unique_ptr<Process> m_windowManager;
    bool m_ready = false;
};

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
    }

    std::unique_ptr<Process> Start(const std::string& name, std::vector<std::string> arguments = {},
                                   std::vector<std::string> environment = {}) {
        arguments.insert(arguments.begin(), GetParam());
        environment.push_back("DISPLAY=" + desktop.Display());
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back("ZUK_LOG_STDERR=1");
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

    Desktop desktop;
    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    apptest::TempFolder folder{"startup-process"};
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
    const std::string path = folder.Path("Heizzentrale.tbq");
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Manager>\n"
                           "<WORKSPACE ID=\"WS-1\"><NAME>Heizzentrale</NAME>"
                           "<PROJECT ID=\"PROJECT-1\"><NAME>Neubau</NAME><PARENTID>WS-1</PARENTID>"
                           "<BUILDING ID=\"BUILDING-1\"><NAME>Haus A</NAME><PARENTID>PROJECT-1</PARENTID>"
                           "<PARENTTYPE>PROJECT</PARENTTYPE></BUILDING></PROJECT></WORKSPACE>\n</Device_Manager>\n";
    auto program = Start("argument", {path});
    OPEN_OR_SKIP(frame, *program);
    const std::string name = "Heizzentrale.tbq";
    std::string title;
    EXPECT_TRUE(WaitFor(
        [&] {
            title = desktop.Title(frame);
            return title.size() >= name.size() && title.compare(title.size() - name.size(), name.size(), name) == 0;
        },
        10s))
        << title;
    const std::string output = program->Output();
    EXPECT_EQ(output.find("CVARDOManagerDoc::Open - "), std::string::npos) << output;
    EXPECT_EQ(output.find("CVARDOManagerDoc::OnOpenDocument - "), std::string::npos) << output;
    const std::string shot = std::string(ZUK_ARTEFACT_DIR) + "/Desktop-argument-" +
                             std::filesystem::path(GetParam()).filename().string() + ".png";
    std::filesystem::create_directories(ZUK_ARTEFACT_DIR);
    EXPECT_EQ(Shell(desktop.X("scrot -o '" + shot + "'")).first, 0);
    Close(*program, frame);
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
    const struct {
        bool withLibrary;
        const char* code;
    } cases[] = {{true, "FR"}, {false, "DE"}};
    for (const auto& c : cases) {
        SetSetting(kSettingsKey, "Language", "fr");
        std::vector<std::string> environment;
        if (c.withLibrary)
            environment.push_back(std::string("LD_LIBRARY_PATH=") + FRENCH_LIBRARY_DIR);
        auto program = Start("language", {"/Embedding"}, environment);
        EXPECT_EQ(program->Wait(15s), 1) << program->Output();
        EXPECT_EQ(apptest::ReadUserText(kSettingsKey, "Language"), c.code);
        EXPECT_EQ(apptest::ReadUserText("Software\\VARDO\\VARDOinterface\\Settings", "Language"), c.code);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProcessTest, ::testing::Values(TBQ_PROBE, TBQ_PROGRAM),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("Probe") : std::string("TBQ");
                         });

} // namespace
