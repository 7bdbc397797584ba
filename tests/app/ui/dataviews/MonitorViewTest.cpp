// The live monitor as a page beside the data views, the document connected over TCP/IP to the
// simulated device: the device's debug batches newest on top, the switch on and off, a device
// that does not switch, text shown as it came, the context menu's items, the saved file's line
// ends and the property dialog.
#include "DataViewFixture.h"

#include "LogCapture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dataviews/CVARDOMonitorFormView.h"

#include <QTest>
#include <algorithm>
#include <fstream>

namespace dataviewtest {
namespace {

// The three codes are consecutive, so the first test can pick them out of the device's log by
// their range.
constexpr std::uint16_t kDebugOn = 113;
constexpr std::uint16_t kDebugMessages = 114;
constexpr std::uint16_t kDebugOff = 115;

// One queued debug record of the device: start byte, time, start byte, level and its text.
sim::Bytes DebugRecord(std::uint32_t time, const std::string& text) {
    // The time goes out lowest byte first: 60 becomes 60, 0, 0, 0 and 300 would become 44, 1, 0,
    // 0. The level is the character '4', not the number, and the text follows without a length or
    // an end mark.
    sim::Bytes record = {3,
                         static_cast<std::uint8_t>(time),
                         static_cast<std::uint8_t>(time >> 8),
                         static_cast<std::uint8_t>(time >> 16),
                         static_cast<std::uint8_t>(time >> 24),
                         3,
                         '4'};
    record.insert(record.end(), text.begin(), text.end());
    return record;
}

std::string MonitorFileBytes(const std::string& path) {
    // Binary mode keeps the line ends as they are in the file, which the save test compares byte
    // by byte.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds the monitor as a fourth page after the three data views, with the device connected. There
// is no TearDown here: the page goes with the tab window that the base class destroys, so the
// monitor pointer owns nothing.
class MonitorView : public DataViews {
protected:
    void SetUp() override {
        DataViews::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Connect();
        DataViewFrame& views = Views();
        ASSERT_NE(views.pages.CreatePane("Monitor", RUNTIME_CLASS(CVARDOMonitorFormView), &context, nullptr), nullptr);
        // The new pane is the last tab, index 3 behind the three data views.
        monitor = static_cast<CVARDOMonitorFormView*>(views.pages.GetTabWnd(views.pages.GetTabsNum() - 1));
        static_cast<CView*>(monitor)->OnInitialUpdate();
        monitor->EnableMonitorWindow(TRUE);
        views.pages.SetActivePane(views.pages.GetTabIndex(monitor), FALSE);
    }
    void Queue(const sim::Bytes& batch) {
        // The batch list is shared with the simulated device, so it is changed under the device's
        // lock.
        std::lock_guard guard(installed.flash->lock);
        installed.flash->debugBatches.push_back(batch);
    }
    // Delivers one poll at once, without waiting for the timer.
    void Tick() { monitor->SendMessage(WM_TIMER, CVARDOMonitorFormView::kPollTimer, 0); }
    CString Text() {
        CString text;
        monitor->GetMonitorCtrl().GetWindowText(text);
        return text;
    }
    // A notification code of 0 and no window handle is the form in which a menu choice arrives.
    void Command(UINT id) { monitor->GetMonitorCtrl().SendMessage(WM_COMMAND, MAKELONG(id, 0), 0); }

    CVARDOMonitorFormView* monitor = nullptr;
    apptest::TempFolder folder{"vardo_monitor"};
};

TEST_F(MonitorView, TheNewestBatchStandsOnTopAndTrennenSwitchesTheMessagesOff) {
    // Both batches wait in the device before the monitor starts, so their order on screen comes
    // from the polls alone.
    Queue(DebugRecord(0, "Zeile A"));
    Queue(DebugRecord(60, "Zeile B"));
    ASSERT_EQ(monitor->StartMonitoring(), 1);
    EXPECT_TRUE(monitor->IsPolling());
    // The poll timer's ticks, on the layer's clock.
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return Text().Find("Zeile B") >= 0; }, 10000));
    const CString text = Text();
    const int b = text.Find("Zeile B");
    const int a = text.Find("Zeile A");
    // Find gives -1 for a missing text. As b is at least 0 here, the next check also proves that
    // "Zeile A" is present.
    ASSERT_GE(b, 0) << text.GetString();
    EXPECT_GT(a, b) << "the newer batch on top";
    Tick(); // the device's buffer has drained: nothing changes
    EXPECT_EQ(Text(), text) << "each batch once";
    CVARDOMonitorCtrl& ctrl = monitor->GetMonitorCtrl();
    EXPECT_FALSE(ctrl.IsCommandEnabled(ID_VARDO_MONITOR_CONNECT)) << "running";
    EXPECT_TRUE(ctrl.IsCommandEnabled(ID_VARDO_MONITOR_DISCONNECT));
    Shot(monitor, "CVARDOMonitorFormView", "batches");
    Command(ID_VARDO_MONITOR_DISCONNECT);
    EXPECT_FALSE(monitor->IsPolling());
    const std::vector<std::uint16_t> codes = Codes();
    std::vector<std::uint16_t> debug;
    for (std::uint16_t code : codes)
        if (code >= kDebugOn && code <= kDebugOff)
            debug.push_back(code);
    // Four is the least that fits: the switch on, two polls and the switch off.
    ASSERT_GE(debug.size(), 4u);
    EXPECT_EQ(debug.front(), kDebugOn);
    EXPECT_EQ(debug.back(), kDebugOff);
    // The first and last codes are the switches, so all others must be polls. With five codes,
    // three have to be polls; a second switch in between would break the count.
    EXPECT_EQ(std::count(debug.begin(), debug.end(), kDebugMessages), static_cast<long>(debug.size()) - 2)
        << "polls between the switch on and off";
}

TEST_F(MonitorView, ADeviceThatDoesNotSwitchLeavesTheMonitorOff) {
    // The handler answers with an empty reply whose code is -1, sent as 65535 in 16 bits, which
    // the connection takes as a failed exchange.
    device.SetHandler(kDebugOn, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{static_cast<std::uint16_t>(-1), {}};
    });
    testsupport::LogCapture log;
    EXPECT_EQ(monitor->StartMonitoring(), 0);
    EXPECT_FALSE(monitor->IsPolling());
    EXPECT_FALSE(monitor->GetMonitorCtrl().m_bMonitoring);
    EXPECT_TRUE(log.Logged("CVardoConnection::DbgOnOff - Send-Receive Failed"));
    EXPECT_TRUE(log.Logged("CVARDOMonitorFormView::StartMonitoring - exception"));
}

TEST_F(MonitorView, ARefusedSwitchOffIsLoggedAndKeepsTheMonitorMarked) {
    ASSERT_EQ(monitor->StartMonitoring(), 1);
    const auto refuse = [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{static_cast<std::uint16_t>(-1), {}};
    };
    testsupport::LogCapture log;
    // The refusal is installed after the start, so switching on succeeds and just the switch off
    // fails.
    device.SetHandler(kDebugOff, refuse);
    monitor->StopMonitoring();
    EXPECT_TRUE(log.Logged("CVARDOMonitorFormView::StopMonitoring - exception"));
    // The polling ends although the device refused, while the mark stays set. That keeps the
    // disconnect command enabled, so the user can try again.
    EXPECT_FALSE(monitor->IsPolling());
    EXPECT_TRUE(monitor->GetMonitorCtrl().m_bMonitoring) << "the device's messages are still on";
    EXPECT_TRUE(monitor->GetMonitorCtrl().IsCommandEnabled(ID_VARDO_MONITOR_DISCONNECT));
}

TEST_F(MonitorView, DeviceTextIsShownAsItCameAndCannotBeTakenBack) {
    // Read as markup, the tags would vanish from the text and the word would turn bold; finding
    // them unchanged shows that the text is inserted as plain text.
    monitor->InsertMessages("<b>fett</b> & mehr\r\n");
    EXPECT_NE(Text().Find("<b>fett</b> & mehr"), -1) << Text().GetString();
    CVARDOMonitorCtrl& ctrl = monitor->GetMonitorCtrl();
    // The key press goes to the edit control, which therefore gets the focus first.
    ctrl.SetFocus();
    QTest::keyClick(afxwin::testing::WidgetOf(ctrl.m_hWnd), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(Text().Find("<b>fett</b>"), -1) << "Ctrl+Z takes nothing back";
    monitor->InsertMessages("");
    EXPECT_EQ(Text().Find("<b>"), 0) << "an empty batch changes nothing";
}

TEST_F(MonitorView, TheMenuFollowsTheTextAndSaveWritesCrLfLinesAndOneMoreLineEnd) {
    CVARDOMonitorCtrl& ctrl = monitor->GetMonitorCtrl();
    for (UINT id : {ID_VARDO_MONITOR_COPY, ID_VARDO_MONITOR_SAVE, ID_VARDO_MONITOR_CLEAR})
        EXPECT_FALSE(ctrl.IsCommandEnabled(id)) << id << " without text";
    EXPECT_TRUE(ctrl.IsCommandEnabled(ID_VARDO_MONITOR_PROPERTIES));
    monitor->InsertMessages("erste\r\n");
    monitor->InsertMessages("zweite\r\n");
    EXPECT_TRUE(ctrl.IsCommandEnabled(ID_VARDO_MONITOR_SAVE));
    EXPECT_FALSE(ctrl.IsCommandEnabled(ID_VARDO_MONITOR_COPY)) << "no selection";
    // Positions 0 to 6 cover "zweite", the first line, as the newer message stands on top.
    ctrl.SetSel(0, 6);
    EXPECT_TRUE(ctrl.IsCommandEnabled(ID_VARDO_MONITOR_COPY));
    const std::string path = folder.Path("monitor.txt");
    // The answer has to be queued before the command, because the save command opens the file
    // dialog and waits for it.
    ChooseFile(path);
    Command(ID_VARDO_MONITOR_SAVE);
    // The text itself is "zweite" and "erste", each with its CR LF; saving adds one more CR LF at
    // the end.
    EXPECT_EQ(MonitorFileBytes(path), "zweite\r\nerste\r\n\r\n");
    Command(ID_VARDO_MONITOR_CLEAR);
    EXPECT_EQ(Text(), "");
}

TEST_F(MonitorView, ARightClickOpensTheMenuOnceAndLoeschenEmptiesTheText) {
    monitor->InsertMessages("eins\r\n");
    // The menu's answer is queued before the click, since the popup waits for a choice as soon as
    // it opens.
    responder.Expect(afxwin::ModalKind::PopupMenu, ID_VARDO_MONITOR_CLEAR);
    QTest::mouseClick(afxwin::testing::WidgetOf(monitor->GetMonitorCtrl().m_hWnd), Qt::RightButton, Qt::NoModifier,
                      QPoint(5, 5));
    const auto& requests = responder.Requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const afxwin::ModalRequest& r) { return r.kind == afxwin::ModalKind::PopupMenu; }),
              1)
        << "the control's own menu, once";
    // The chosen command may arrive after the click has returned, so the test runs the message
    // loop until the text is empty.
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return Text().IsEmpty(); }, 5000)) << "Löschen chosen from it";
}

TEST_F(MonitorView, TheProfileFontIsArialAtTwelvePointsAndEigenschaftenOpensTheDialog) {
    const CHARFORMAT& format = monitor->GetCharFormat();
    EXPECT_STREQ(format.szFaceName, "Arial");
    // The height is in twips, 20 to the point, so 240 is 12 points.
    EXPECT_EQ(format.yHeight, 240);
    EXPECT_EQ(format.crTextColor, 0u);
    EXPECT_EQ(format.dwMask, 0xE0000003u);
    bool shown = false;
    // Two answers are queued, one for each step: the menu choice first, then the dialog that this
    // choice opens.
    responder.Expect(afxwin::ModalKind::PopupMenu, ID_VARDO_MONITOR_PROPERTIES);
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        shown = true;
        afxwin::testing::SaveScreenshot(dialog, "CVARDOMonitorPropertyDlg");
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    CVARDOMonitorCtrl& ctrl = monitor->GetMonitorCtrl();
    // The message is sent directly with a position, as another way to the same menu beside the
    // mouse click of the test above.
    ctrl.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(ctrl.m_hWnd), MAKELONG(20, 20));
    // Waits for the flag that the dialog's handler sets, so the test fails after 5 seconds if the
    // choice opens no dialog.
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return shown; }, 5000)) << "the chosen item's command comes";
}

} // namespace
} // namespace dataviewtest
