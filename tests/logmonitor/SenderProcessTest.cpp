// Senders and monitors as processes of their own: three programs logging through the process
// logger into the monitor at once lose no line and keep each sender's order; the program itself
// serves its socket under the key it is given, leaves a live monitor's socket alone and takes a
// killed one's over.
#include "CMainFrame.h"
#include "ChildProgram.h"
#include "CZukVediduzUdororeApp.h"
#include "CZukVediduzUdororeDoc.h"
#include "CZukVediduzUdororeView.h"
#include "Resource.h"
#include "afxwin/testing/WindowTesting.h"
#include "win/Clock.h"
#include "zukcommon/CMonitor.h"
#include "zukcommon/CRegistryKey.h"

#include <algorithm>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using afxwin::testing::RunUntil;

// How often the logger asks again for a monitor it could not reach (scaled milliseconds).
constexpr DWORD kReconnectIntervalMs = 1000;

void SetWindowName(const char* key, const char* name) {
    zuk::CRegistryKey::set_BaseKey(key);
    zuk::CRegistryKey("Monitoring").set("WindowName", name);
}

bool Answers(const std::string& name) {
    const std::string path = zuk::CMonitor::SocketPath(name);
    const int probe = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool answered = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return answered;
}

ino_t InodeOf(const std::string& name) {
    struct stat status {};
    return ::stat(zuk::CMonitor::SocketPath(name).c_str(), &status) == 0 ? status.st_ino : 0;
}

std::unique_ptr<ChildProgram> StartProgram(const std::vector<std::string>& arguments) {
    auto process = std::make_unique<ChildProgram>(LOGMONITOR_PROGRAM, arguments,
                                                  ChildProgram::Environment{{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_TRUE(process->Started());
    return process;
}

// Asks the program to end and gives it five seconds; one that did not end is killed.
void EndProgram(std::unique_ptr<ChildProgram>& process) {
    process->Terminate();
    RunUntil([&] { return !process->Running(); }, 5000);
    process.reset();
}

TEST(SenderProcesses, ThreeLoggingProgramsAtOnceLoseNoLineAndKeepTheirOrder) {
    SetWindowName("Software\\BRELVIN\\ZQ", "Monitor1");
    SetWindowName("Software\\Sender", "Monitor1");
    zuk::CRegistryKey::set_BaseKey("Software\\BRELVIN\\ZQ");
    CZukVediduzUdororeApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.MainFrame();
    auto* document = dynamic_cast<CZukVediduzUdororeDoc*>(frame->GetActiveDocument());
    auto* view = dynamic_cast<CZukVediduzUdororeView*>(frame->GetActiveView());
    document->SetMessageBufferSize(2000000);
    ASSERT_TRUE(RunUntil([] { return Answers("Monitor1"); }, 5000));

    constexpr int kLines = 5000;
    const char* tags[] = {"alpha", "beta", "gamma"};
    std::vector<std::unique_ptr<ChildProgram>> senders;
    for (const char* tag : tags)
        senders.push_back(std::make_unique<ChildProgram>(
            LOGMONITOR_SENDER, std::vector<std::string>{"Software\\Sender", tag, std::to_string(kLines)}));
    for (auto& sender : senders)
        ASSERT_TRUE(RunUntil([&] { return !sender->Running(); }, 60000));
    CString text;
    ASSERT_TRUE(RunUntil(
        [&] {
            view->GetWindowText(text);
            return text.Find("alpha 4999") >= 0 && text.Find("beta 4999") >= 0 && text.Find("gamma 4999") >= 0 &&
                   document->PendingCount() == 0;
        },
        20000))
        << "lines shown: " << std::count(static_cast<LPCSTR>(text), static_cast<LPCSTR>(text) + text.GetLength(), '\n')
        << ", newest: " << std::string(text.Left(100));
    frame->SendMessage(WM_COMMAND, ID_REFRESH, 0);
    view->GetWindowText(text);

    std::map<std::string, std::vector<int>> seen;
    std::istringstream lines{std::string(text)};
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r') << "CR LF line ends";
        line.pop_back();
        const std::size_t blank = line.rfind(' ');
        const std::size_t tagStart = line.rfind(' ', blank - 1) + 1;
        seen[line.substr(tagStart, blank - tagStart)].push_back(std::stoi(line.substr(blank + 1)));
        ++count;
    }
    EXPECT_EQ(count, 3 * kLines);
    for (const char* tag : tags) {
        const std::vector<int>& numbers = seen[tag];
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kLines)) << tag;
        for (int i = 0; i < kLines; ++i)
            ASSERT_EQ(numbers[static_cast<std::size_t>(i)], kLines - 1 - i) << tag << ": newest first, each once";
    }

    // Ctrl+L empties the view at once; lines sent afterwards show.
    QTest::keyClick(afxwin::testing::WidgetOf(view->m_hWnd), Qt::Key_L, Qt::ControlModifier);
    view->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    ChildProgram late(LOGMONITOR_SENDER, {"Software\\Sender", "late", "10"});
    ASSERT_TRUE(RunUntil(
        [&] {
            view->GetWindowText(text);
            return text.Find("late 9") >= 0;
        },
        10000));
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(afxwin::testing::RunPosted());
    app.ExitInstance();
}

// The logger asks again for a monitor it could not reach once per reconnect interval, so a
// monitor started while a program logs gets its lines within that interval, all of them from
// the first one on, in order.
TEST(SenderProcesses, ASenderStartedBeforeTheMonitorReachesItWithinTheReconnectInterval) {
    SetWindowName("Software\\Early", "MonitorEarly");
    SetWindowName("Software\\BRELVIN\\ZQ", "MonitorEarly"); // the monitor's default key
    // Each line shows on stderr as the logger hands it on.
    ChildProgram sender(LOGMONITOR_SENDER, {"Software\\Early", "early", "400", "10"}, {{"ZUK_LOG_STDERR", "1"}});
    std::string handedOn;
    ASSERT_TRUE(RunUntil(
        [&] {
            handedOn += sender.TakeErrors();
            return handedOn.find("early 3\n") != std::string::npos;
        },
        10000))
        << "the sender's logger tried the socket while no monitor served it";

    CZukVediduzUdororeApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.MainFrame();
    auto* view = dynamic_cast<CZukVediduzUdororeView*>(frame->GetActiveView());
    ASSERT_TRUE(RunUntil([] { return Answers("MonitorEarly"); }, 5000)) << "the monitor serves";
    const DWORD served = win::Clock::TickCount();
    // The refresh command shows what has arrived at once, without waiting for the 310 ms tick.
    CString text;
    ASSERT_TRUE(RunUntil(
        [&] {
            frame->SendMessage(WM_COMMAND, ID_REFRESH, 0);
            view->GetWindowText(text);
            return text.Find("early") >= 0;
        },
        5000));
    const DWORD arrived = win::Clock::TickCount();
    EXPECT_LE(arrived - served, kReconnectIntervalMs + 250) << "within the interval, and a pause between lines";

    ASSERT_TRUE(RunUntil(
        [&] {
            sender.TakeErrors(); // the rest of its lines, so that the pipe never stops it
            return !sender.Running();
        },
        30000));
    ASSERT_TRUE(RunUntil(
        [&] {
            view->GetWindowText(text);
            return text.Find("early 399") >= 0;
        },
        5000));
    // Newest first: from the last line down to the first one that arrived, none missing.
    std::istringstream lines{std::string(text)};
    std::string line;
    int expected = 399;
    while (std::getline(lines, line) && !line.empty()) {
        const int number = std::stoi(line.substr(line.rfind(' ') + 1));
        ASSERT_EQ(number, expected) << "each line after the connection, in order";
        --expected;
    }
    EXPECT_GT(expected, 3) << "lines sent before the monitor started are gone, as with an unserved pipe";
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(afxwin::testing::RunPosted());
    app.ExitInstance();
}

TEST(MonitorProgram, ServesTheKeyItIsGivenKeepsALiveSocketAndTakesAKilledOnesOver) {
    SetWindowName("Software\\Brelvin\\KSV - Corvane", "Monitor1");
    auto first = StartProgram({"-i", "Brelvin\\KSV - Corvane"});
    ASSERT_TRUE(RunUntil([] { return Answers("Monitor1"); }, 10000));
    struct stat status {};
    ASSERT_EQ(::stat(zuk::CMonitor::SocketPath("Monitor1").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    const std::string path = zuk::CMonitor::SocketPath("Monitor1");
    ASSERT_EQ(::stat(path.substr(0, path.rfind('/')).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    const ino_t served = InodeOf("Monitor1");

    auto second = StartProgram({"-i", "Brelvin\\KSV - Corvane"});
    afxwin::testing::NothingHappensFor(1500); // the second monitor's time to take the socket over
    EXPECT_EQ(InodeOf("Monitor1"), served) << "a live monitor's socket is not taken over";
    EndProgram(second);
    EXPECT_TRUE(Answers("Monitor1"));

    first.reset(); // killed
    EXPECT_FALSE(Answers("Monitor1")) << "the killed monitor left its socket file";
    EXPECT_EQ(InodeOf("Monitor1"), served);
    auto third = StartProgram({"-i", "Brelvin\\KSV - Corvane"});
    EXPECT_TRUE(RunUntil([] { return Answers("Monitor1"); }, 10000));

    // The last "-i" wins; a monitor of another key runs beside the first.
    SetWindowName("Software\\A", "MonitorA");
    SetWindowName("Software\\B", "MonitorB");
    auto fourth = StartProgram({"-i", "A", "-i", "B"});
    EXPECT_TRUE(RunUntil([] { return Answers("MonitorB"); }, 10000));
    EXPECT_FALSE(Answers("MonitorA"));
    EXPECT_TRUE(Answers("Monitor1"));
    EndProgram(fourth);
    EndProgram(third);
}

} // namespace
