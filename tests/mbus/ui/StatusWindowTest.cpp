// The transfer status window on the GUI thread, offscreen, while the masters work against the
// slave simulator over a pseudo-terminal: the bar and the text follow an address search, cancel
// ends it at once, the close box does nothing, other windows keep working while it pumps, a
// Y-Modem read-out shows its kilobytes; and the window driven from another thread.
#include "MasterTestSupport.h"
#include "afxwin/controls/ProgressCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/GuiThread.h"
#include "mbus/CMBusTransceiver_MBUS.h"
#include "mbus/CMBusTransceiver_REL.h"
#include "mbus/ui/CStatusRCVDlg.h"
#include "mbus/ui/Resource.h"

#include <QTest>
#include <QWidget>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

using namespace masters_test;

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::SaveScreenshot;
using afxwin::testing::WidgetOf;

// Empty for a window that is gone: a worker's update may race the GUI thread's close.
CString TextOf(HWND window) {
    CString text;
    if (CWnd* wnd = CWnd::FromHandle(window))
        wnd->GetWindowText(text);
    return text;
}

// What the window showed at one update.
struct Shown {
    int low = 0;
    int high = 0;
    int position = 0;
    std::string text;
};

// The status window, noting after each update what its bar and text show. The windows are
// read on the GUI thread, also when a worker updates.
class RecordedStatus : public CStatusRCVDlg {
public:
    bool UpdateProgress(int position, const CString& text) override {
        const bool goOn = CStatusRCVDlg::UpdateProgress(position, text);
        if (goOn)
            afxwin::RunOnGuiThread([this] { Record(); });
        return goOn;
    }
    std::vector<Shown> shown;

private:
    void Record() {
        if (m_hWnd == nullptr || !m_bShow)
            return;
        PBRANGE range{};
        const HWND bar = ::GetDlgItem(m_hWnd, IDC_STATUS_RCV_PROGRESS);
        ::SendMessage(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
        shown.push_back({range.iLow, range.iHigh, static_cast<int>(::SendMessage(bar, PBM_GETPOS, 0, 0)),
                         std::string(TextOf(::GetDlgItem(m_hWnd, IDC_STATUS_RCV_TEXT)))});
    }
};

// Another window of the program, whose timer runs whatever the test wants while the status
// window pumps.
class TickingWnd : public CWnd {
public:
    std::function<void()> onTick;
    int ticks = 0;

protected:
    void OnTimer(UINT_PTR) {
        ++ticks;
        if (onTick)
            onTick();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TickingWnd, CWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

class StatusWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ticking.CreateEx(0, nullptr, "Programm", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
        ticking.SetTimer(1, 100, nullptr);
    }
    void TearDown() override {
        search.Disconnect();
        ticking.DestroyWindow();
    }

    TickingWnd ticking;
    mbussim::MBusSlaveSimulator simulator;
    CMBusTransceiver_MBUS search;
    RecordedStatus status;
};

TEST_F(StatusWindowTest, TheSearchShowsItsProgressCancelEndsItAndTheCloseBoxDoesNothing) {
    simulator.AddMeter(Meter("EFE_Engelmann-WaterStar.hex", 4990254, 5));
    simulator.AddMeter(Meter("ELV-Elvaco-CMa10.hex", 20000001, 200));
    ASSERT_TRUE(simulator.Start());
    ASSERT_TRUE(Connect(search, simulator));
    search.SetTimeout(kAnswerTimeout);
    search.SetStatusWindow(&status);

    HWND window = nullptr;
    bool closeTried = false;
    bool cancelled = false;
    std::size_t requestsAtCancel = 0;
    int ticksAtClose = 0;
    ticking.onTick = [&] {
        if (status.m_hWnd == nullptr || cancelled)
            return;
        window = status.m_hWnd;
        if (!closeTried) {
            closeTried = true;
            ticksAtClose = ticking.ticks;
            WidgetOf(window)->close(); // the caption's close box
            return;
        }
        if (status.shown.empty() || status.shown.back().position < 8 || ticking.ticks < ticksAtClose + 2)
            return;
        EXPECT_TRUE(::IsWindowVisible(window)) << "the close box left the window open";
        SaveScreenshot(window, "CStatusRCVDlgSearch");
        requestsAtCancel = simulator.Requests().size();
        cancelled = true;
        QTest::mouseClick(WidgetOf(::GetDlgItem(window, IDCANCEL)), Qt::LeftButton);
    };
    CStringArray found;
    ASSERT_TRUE(search.SearchByPrimaryAddress(0, 250, found));

    ASSERT_TRUE(cancelled);
    ASSERT_EQ(found.GetSize(), 1);
    EXPECT_EQ(std::string(found[0]), "5,EFE,1,P,0,FF,FF,0");
    EXPECT_EQ(simulator.Requests().size(), requestsAtCancel) << "no request past the cancel";
    EXPECT_FALSE(::IsWindow(window)) << "cancel closes the window";
    EXPECT_EQ(status.m_hWnd, nullptr);
    EXPECT_GT(ticking.ticks, ticksAtClose + 1) << "the other window's timer kept firing";
    ASSERT_GE(status.shown.size(), 9u);
    for (std::size_t i = 0; i < status.shown.size(); ++i) {
        const Shown& shown = status.shown[i];
        EXPECT_EQ(shown.low, 0);
        EXPECT_EQ(shown.high, 250);
        EXPECT_EQ(shown.position, static_cast<int>(i));
        const std::string suffix = std::to_string(i) + "/250";
        EXPECT_EQ(shown.text.substr(shown.text.size() - std::min(shown.text.size(), suffix.size())), suffix);
    }
    const std::size_t before = status.shown.size();
    EXPECT_FALSE(status.UpdateProgress(99, CString("danach")));
    EXPECT_EQ(status.shown.size(), before) << "the closed window is not touched";
}

TEST_F(StatusWindowTest, AYModemReadOutShowsItsKilobytesAndASecondInitReusesTheWindow) {
    mbussim::RelayLogger relay;
    relay.password = 4711;
    relay.memory = mbussim::RelayRecord(Fixture("EFE_Engelmann-WaterStar.hex"), "1503241200");
    relay.memory.resize(3000, 0xFF);
    simulator.SetRelayLogger(relay);
    ASSERT_TRUE(simulator.Start());
    CMBusTransceiver_REL logger;
    ASSERT_TRUE(Connect(logger, simulator));
    logger.SetStatusWindow(&status);
    bool shot = false;
    ticking.onTick = [&] {
        if (shot || status.m_hWnd == nullptr || status.shown.empty())
            return;
        shot = !SaveScreenshot(status.m_hWnd, "CStatusRCVDlgYModem").empty();
    };
    zuk::ExtendedDString address("relay-1");
    zuk::ExtendedDString unused;
    CString third;
    CString password("4711");
    bool setClock = false;
    double time = 0;
    EXPECT_NE(logger.SelectAndReadMemory(address, unused, third, password, setClock, time), nullptr);
    logger.Disconnect();
    ASSERT_FALSE(status.shown.empty());
    EXPECT_EQ(status.shown.back().high, 2) << "3000 bytes: two whole kilobytes";
    // The last block arrives padded to 1024 bytes, so the count received may pass the size.
    EXPECT_TRUE(std::string(status.shown.back().text).ends_with(" of 2.9 kBytes received")) << status.shown.back().text;
    EXPECT_EQ(status.m_hWnd, nullptr) << "the read-out closed its window";

    status.InitStatusDlg(true, 0, 10);
    const HWND first = status.m_hWnd;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(::IsWindowVisible(first));
    EXPECT_EQ(TextOf(first), "MBus - Daten\xFC"
                             "bertragung");
    status.InitStatusDlg(true, 5, 40);
    EXPECT_EQ(status.m_hWnd, first) << "the window is reused";
    status.UpdateProgress(7, CString("Adresse 7"));
    EXPECT_EQ(status.shown.back().low, 5);
    EXPECT_EQ(status.shown.back().high, 40);
    SaveScreenshot(first, "CStatusRCVDlgReused");
    status.DeleteStatusDlg();
    EXPECT_FALSE(::IsWindow(first));

    RecordedStatus hidden;
    hidden.InitStatusDlg(false, 0, 10);
    EXPECT_TRUE(hidden.UpdateProgress(3, CString("still")));
    EXPECT_EQ(hidden.m_hWnd, nullptr) << "show false never makes the window";
}

TEST_F(StatusWindowTest, FromAnotherThreadTheWindowLivesOnTheGuiThreadAndTheCallerPumpsNothing) {
    std::atomic<bool> done{false};
    std::atomic<bool> cancelSeen{false};
    HWND window = nullptr;
    std::thread worker([&] {
        status.InitStatusDlg(true, 0, 3);
        window = status.m_hWnd;
        for (int position = 0; position <= 3; ++position)
            status.UpdateProgress(position, CString("Block ") + CString(std::to_string(position).c_str()));
        done = true;
        while (status.UpdateProgress(3, CString("Warten")))
            std::this_thread::yield();
        cancelSeen = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done.load(); }, 10000));
    ASSERT_NE(window, nullptr);
    // The worker's first "Warten" waits for the GUI thread to take it: pump until it shows.
    EXPECT_TRUE(RunUntil([&] { return TextOf(::GetDlgItem(window, IDC_STATUS_RCV_TEXT)) == "Warten"; }, 10000));
    EXPECT_EQ(::SendMessage(::GetDlgItem(window, IDC_STATUS_RCV_PROGRESS), PBM_GETPOS, 0, 0), 3);
    QTest::keyClick(WidgetOf(window), Qt::Key_Escape);
    EXPECT_TRUE(RunUntil([&] { return cancelSeen.load(); }, 10000));
    worker.join();
    EXPECT_FALSE(::IsWindow(window));
}

} // namespace
