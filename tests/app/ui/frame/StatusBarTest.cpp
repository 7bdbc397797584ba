// The main window's status bar on the program's application object with its document: the
// panes, the connection pane and its blinking, the clock on the fast clock, the language icon
// and menu, and what a click on each pane asks of the desktop.
#include "afxwin/controls/CStatusBarCtrl.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Menu.h"
#include "app/ui/frame/CVARDOStatusBarChildWnd.h"
#include "app/ui/frame/CVARDOStatusBarCtrl.h"
#include "com/ComApi.h"
#include "win/Module.h"
#include "win/Clock.h"
#include "win/WinBase.h"

#include "DocumentTestSupport.h"
#include "StatusTestSupport.h"

#include <cstring>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::RunUntil;

// The bar with its state open to the tests.
class OpenStatusBar : public CVARDOStatusBarCtrl {
public:
    using CVARDOStatusBarCtrl::m_hConnectedBlinkIcon;
    using CVARDOStatusBarCtrl::m_hConnectedIcon;
    using CVARDOStatusBarCtrl::m_hDisconnectedIcon;
    using CVARDOStatusBarCtrl::m_hLanguageIcon;
    using CVARDOStatusBarCtrl::m_hTimeSyncIcon;
    using CVARDOStatusBarCtrl::m_hWebIcon;
    using CVARDOStatusBarCtrl::m_toolTip;
};

// The application's main window is host, which carries the bar, while the language flags are set
// on program.frame. The tests send clicks and clock ticks straight to the bar and read back panes,
// icons and recorded modal requests.
class StatusBarTest : public ::testing::Test {
protected:
    // The program's frame (without a window) is the application's; the bar lies in a window of
    // its own, which goes with its window.
    void SetUp() override {
        // Not deleted in TearDown, since a CFrameWnd deletes itself with its window.
        host = new CFrameWnd;
        ASSERT_TRUE(host->Create(nullptr, "Status", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300)));
        program.app.m_pMainWnd = host;
        // The standard status bar id and CBRS_BOTTOM let the RecalcLayout below dock the bar along
        // the host's lower edge.
        ASSERT_TRUE(bar.Create(host, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR));
        bar.KillTimer(CVARDOStatusBarCtrl::ID_CLOCK_TIMER); // the tests drive the clock
        host->RecalcLayout();
    }
    void TearDown() override {
        // Taken from the application before the window is destroyed, so that nothing reaches the
        // host through it afterwards. The bar's window goes with the host; the bar object itself
        // follows later as a member.
        program.app.m_pMainWnd = nullptr;
        if (host != nullptr && ::IsWindow(host->m_hWnd))
            host->DestroyWindow();
    }
    // The unit for the expected text pane widths; the metrics are read before the device context
    // is given back.
    int AverageWidth() {
        CDC* dc = bar.GetDC();
        TEXTMETRIC metrics{};
        dc->GetTextMetrics(&metrics);
        bar.ReleaseDC(dc);
        return static_cast<int>(metrics.tmAveCharWidth);
    }
    int PaneWidth(int index) const {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        bar.GetPaneInfo(index, id, style, width);
        return width;
    }
    // Clicks the middle of the pane, with x in the low and y in the high word, in client
    // coordinates. SendMessage returns only when the bar has handled the click, so results can be
    // checked right after it.
    void ClickPane(int index) {
        CRect rect;
        bar.GetItemRect(index, &rect);
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(rect.CenterPoint().x, rect.CenterPoint().y));
    }
    // One clock tick after more than half a second on the layer's clock.
    void TickAfterHalfASecond() {
        // Waits for more than 600 ticks, clear of the half-second limit. The bar's own timer is
        // off, so the tick sent below is the only one.
        const DWORD start = ::GetTickCount();
        ASSERT_TRUE(RunUntil([&] { return ::GetTickCount() - start > 600; }, 5000));
        bar.SendMessage(WM_TIMER, CVARDOStatusBarCtrl::ID_CLOCK_TIMER);
    }

    doctest::TestProgram program;
    statustest::StatusResources resources; // current while the bar is made and clicked
    CFrameWnd* host = nullptr;
    // Declared last and therefore destroyed first, while the resource module and the program still
    // exist.
    OpenStatusBar bar;
};

TEST_F(StatusBarTest, FivePanesFollowTheMessagePaneWithTheirWidthsIconsAndTips) {
    // Six with the message pane, which is pane 0; the other tests address the panes by these
    // positions.
    ASSERT_EQ(bar.GetCount(), 6);
    const UINT ids[] = {0, 32843, 32846, 32952, 33415, 32844};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bar.GetItemID(i), ids[i]) << "pane " << i;
    const int average = AverageWidth();
    ASSERT_GT(average, 0);
    // The width before any connection state is set; SetConnected and SetDisconnected give the pane
    // other widths.
    EXPECT_EQ(PaneWidth(1), 20 * average);
    // Fifteen average characters at least, and room for the whole clock text in the bar's font.
    EXPECT_GE(PaneWidth(2), 15 * average);
    CDC* dc = bar.GetDC();
    ASSERT_NE(dc, nullptr);
    // The sample has 19 characters, more than the 15 of the minimum, so the minimum alone would
    // not show that the clock fits.
    EXPECT_GT(PaneWidth(2), dc->GetTextExtent("19.12.2026 13:28:05").cx);
    bar.ReleaseDC(dc);
    EXPECT_EQ(PaneWidth(3), 14);
    EXPECT_EQ(PaneWidth(4), 14);
    EXPECT_EQ(PaneWidth(5), 14);
    CStatusBarCtrl& control = bar.GetStatusBarCtrl();
    // Checked for null first, because a pane without an icon would otherwise equal a missing icon.
    EXPECT_NE(bar.m_hTimeSyncIcon, nullptr);
    EXPECT_EQ(control.GetIcon(3), bar.m_hTimeSyncIcon);
    EXPECT_NE(bar.m_hWebIcon, nullptr);
    EXPECT_EQ(control.GetIcon(5), bar.m_hWebIcon);
    EXPECT_EQ(bar.m_toolTip.GetToolCount(), 5);
    CRect rect;
    bar.GetWindowRect(&rect);
    EXPECT_GE(rect.Height(), 22);
}

TEST_F(StatusBarTest, ConnectedAndDisconnectedGiveTheirTextsWidthsAndIcons) {
    const int average = AverageWidth();
    bar.SetDisconnected();
    EXPECT_EQ(bar.GetPaneText(1), "getrennt    ");
    // The text counts 12 characters with its four trailing blanks. At an average width of 7 the
    // pane needs at least 12 * 7 + 50 = 134.
    EXPECT_GE(PaneWidth(1), 12 * average + 50);
    EXPECT_EQ(bar.GetStatusBarCtrl().GetIcon(1), bar.m_hDisconnectedIcon);
    EXPECT_NE(bar.m_hDisconnectedIcon, nullptr);

    // At least the average characters the text counts, and as wide as the text beside the icon.
    for (const char* name : {"Heizung - TCP/IP", "Sim1 - TCP/IP", "WWW Mitte - Modem", "i - TCP/IP"}) {
        bar.SetConnected(name);
        EXPECT_EQ(bar.GetPaneText(1), name);
        const int length = static_cast<int>(std::strlen(name));
        // The names run from 10 to 17 characters, so the pane has to be sized anew for each one.
        EXPECT_GE(PaneWidth(1), length * average) << name;
        CDC* dc = bar.GetDC();
        const int text = dc->GetTextExtent(name).cx;
        bar.ReleaseDC(dc);
        CRect pane;
        bar.GetItemRect(1, &pane);
        // Needed beside the count of characters, since wide letters such as "WWW" take more than
        // the average width. A text 100 wide needs a pane of at least 118.
        EXPECT_GE(pane.Width(), text + 16 + 2) << name;
    }
    EXPECT_EQ(bar.GetStatusBarCtrl().GetIcon(1), bar.m_hConnectedIcon);
}

TEST_F(StatusBarTest, TheClockChangesOnlyAfterHalfASecondAndBlinksOnlyWhileConnected) {
    const double scale = win::Clock::Scale();
    win::Clock::SetScale(10.0);
    CStatusBarCtrl& control = bar.GetStatusBarCtrl();
    // Connected from the start, because the blinking icon is shown only in this state.
    bar.SetConnected("Heizung - TCP/IP");
    // The first tick starts the clock; ticks within half a second change nothing.
    bar.SendMessage(WM_TIMER, CVARDOStatusBarCtrl::ID_CLOCK_TIMER);
    bar.SendMessage(WM_TIMER, CVARDOStatusBarCtrl::ID_CLOCK_TIMER);
    // Still empty: two ticks in quick succession must not write the time.
    EXPECT_EQ(bar.GetPaneText(2), "");
    EXPECT_EQ(control.GetIcon(1), bar.m_hConnectedIcon);

    TickAfterHalfASecond();
    // The whole text must have the form of "19.12.2026 13:28:05"; regex_match allows nothing
    // before or after it.
    const std::regex clock(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)");
    EXPECT_TRUE(std::regex_match(std::string(bar.GetPaneText(2).GetString()), clock)) << bar.GetPaneText(2).GetString();
    EXPECT_EQ(control.GetIcon(1), bar.m_hConnectedIcon); // the phase is set
    bar.SendMessage(WM_TIMER, CVARDOStatusBarCtrl::ID_CLOCK_TIMER);
    EXPECT_EQ(control.GetIcon(1), bar.m_hConnectedIcon); // too soon
    // The second tick that counts: the first one wrote the time and left the plain icon, this one
    // shows the blinking icon.
    TickAfterHalfASecond();
    EXPECT_EQ(control.GetIcon(1), bar.m_hConnectedBlinkIcon);
    // If both icons were the same handle, the check above would pass without any blinking.
    EXPECT_NE(bar.m_hConnectedBlinkIcon, bar.m_hConnectedIcon);

    bar.SetDisconnected();
    TickAfterHalfASecond();
    // Two ticks, because the icon changes only on alternate ones and a single tick could fall on
    // the phase that shows no change.
    TickAfterHalfASecond();
    EXPECT_EQ(control.GetIcon(1), bar.m_hDisconnectedIcon);
    win::Clock::SetScale(scale);
}

TEST_F(StatusBarTest, TheLanguageIconFollowsTheIndex) {
    CStatusBarCtrl& control = bar.GetStatusBarCtrl();
    bar.SetLanguage(1);
    // Kept to be compared with the next icon, which must be a different handle.
    HICON german = bar.m_hLanguageIcon;
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(control.GetIcon(4), german);
    bar.SetLanguage(0);
    EXPECT_NE(bar.m_hLanguageIcon, nullptr);
    EXPECT_NE(bar.m_hLanguageIcon, german);
    EXPECT_EQ(control.GetIcon(4), bar.m_hLanguageIcon);
    HICON english = bar.m_hLanguageIcon;
    bar.SetLanguage(7); // no such language: the icon stays
    EXPECT_EQ(bar.m_hLanguageIcon, english);
    EXPECT_EQ(control.GetIcon(4), english);
}

TEST_F(StatusBarTest, TheLanguageMenuGraysMissingLibrariesAndChecksTheCurrentLanguage) {
    struct Row {
        int english;
        int italian;
        const char* language;
        UINT englishState;
        UINT germanState;
        UINT italianState;
    };
    // German is never grayed; the other two depend on their flags. The first row has neither
    // library, so only German can be chosen, and the last has both, so nothing is gray.
    const Row rows[] = {
        {0, 0, "DE", MF_GRAYED, MF_CHECKED, MF_GRAYED},
        {1, 0, "EN", MF_CHECKED, 0, MF_GRAYED},
        {1, 1, "IT", 0, 0, MF_CHECKED},
    };
    for (const Row& row : rows) {
        program.frame.m_bEnglishLanguage = row.english;
        program.frame.m_bItalianLanguage = row.italian;
        doctest::SetProfile("Language", row.language);
        int popups = 0;
        UINT english = 0;
        UINT german = 0;
        UINT italian = 0;
        // Answers in place of the popup menu. The states are copied out in here, while the menu of
        // the request is open.
        afxwin::ModalPoint::SetAnswerer([&](const afxwin::ModalRequest& request) -> INT_PTR {
            if (request.kind != ModalKind::PopupMenu)
                return 0;
            ++popups;
            // GetMenuState returns all bits set for an item that does not exist. The mask then
            // leaves gray and checked together, which no row expects, so a missing item fails the
            // test.
            english = ::GetMenuState(request.menu, 33364, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
            german = ::GetMenuState(request.menu, 33363, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
            italian = ::GetMenuState(request.menu, 33366, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
            return 0;
        });
        ClickPane(4);
        // The answerer holds references to this round's locals, so it is replaced before they go
        // out of scope.
        afxwin::ModalPoint::SetAnswerer(ModalResponder::Refuse);
        EXPECT_EQ(popups, 1) << row.language;
        EXPECT_EQ(english, row.englishState) << row.language;
        EXPECT_EQ(german, row.germanState) << row.language;
        EXPECT_EQ(italian, row.italianState) << row.language;
    }
}

TEST_F(StatusBarTest, TheWebPaneHandsTheShellOnlyWebAddresses) {
    struct Row {
        const char* address;
        bool opened;
    };
    // Only http and https pass, in upper or lower case; an empty address, a local path and other
    // schemes must open nothing.
    const Row rows[] = {
        {"https://example.invalid/tbq", true}, {"HTTP://example.invalid/", true}, {"", false},
        {"file:///etc/passwd", false},         {"C:\\Programme\\run.exe", false}, {"javascript:alert(1)", false},
        {"ftp://example.invalid/", false},
    };
    for (const Row& row : rows) {
        doctest::SetProfile("WebAddressTBQ", row.address);
        // A new responder for each row, so that the number of requests counts this click alone.
        ModalResponder responder;
        if (row.opened)
            responder.Expect(ModalKind::Shell, 42, row.address);
        ClickPane(5);
        EXPECT_EQ(responder.Requests().size(), row.opened ? 1u : 0u) << row.address;
        // A failed EXPECT does not stop the test, so the list is checked again before its first
        // entry is read.
        if (row.opened && !responder.Requests().empty()) {
            EXPECT_EQ(responder.Requests()[0].caption, "open");
        }
    }
}

TEST_F(StatusBarTest, TheClockAndTheMessagePaneDoNothingWhenClicked) {
    // A valid address is set, so that a click wrongly taken for the web pane would show up as a
    // request.
    doctest::SetProfile("WebAddressTBQ", "https://example.invalid/tbq");
    ModalResponder responder; // anything modal would fail the test
    ClickPane(2);
    ClickPane(0);
    EXPECT_TRUE(responder.Requests().empty());
}

TEST_F(StatusBarTest, ChildControlsTakeTheirPanesAndGoWithThem) {
    // The layer's test control, registered into this test's own registry store.
    HMODULE server = LoadLibrary(TEST_CONTROL_SERVER);
    ASSERT_NE(server, nullptr);
    auto registerServer = reinterpret_cast<DllRegisterServerFunction>(GetProcAddress(server, "DllRegisterServer"));
    ASSERT_NE(registerServer, nullptr);
    // The control must be registered before AddChildControl can create it from its class id.
    ASSERT_EQ(registerServer(), S_OK);
    CoInitialize(nullptr);

    EXPECT_FALSE(bar.AddChildWindow(CVARDOStatusBarCtrl::ID_PANE_CLOCK, 30)); // taken
    // A class id that is not registered and an empty one are both refused, and the count below
    // shows that no pane is left behind.
    EXPECT_FALSE(bar.AddChildControl("{00000000-1111-2222-3333-444444444444}", 40001, 50, 0));
    EXPECT_FALSE(bar.AddChildControl("", 40001, 50, 0));
    EXPECT_EQ(bar.GetChildWindow(40001), nullptr);
    EXPECT_EQ(bar.GetCount(), 6);

    // The bar on the screen at its width: its panes laid out where the control is put.
    host->ShowWindow(SW_SHOW);
    host->MoveWindow(0, 0, 950, 300);
    ASSERT_TRUE(RunUntil([&] { return bar.IsWindowVisible() != FALSE; }, 5000));
    ASSERT_TRUE(bar.AddChildControl("{6A2F0C11-3B7D-4E59-A1C4-8E0D2F6B9A01}", 40000, 120, 0));
    // The id is already in use by now; the count of 7 shows that the refused call added nothing.
    EXPECT_FALSE(bar.AddChildControl("{6A2F0C11-3B7D-4E59-A1C4-8E0D2F6B9A01}", 40000, 120, 0));
    ASSERT_EQ(bar.GetCount(), 7);
    CVARDOStatusBarChildWnd* child = bar.GetChildWindow(40000);
    ASSERT_NE(child, nullptr);
    // Kept apart from child, so that the window can still be tested after RemoveChildWindow.
    const HWND control = child->GetSafeHwnd();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(::GetParent(control), bar.m_hWnd);
    // The pane is found by its id, as its position is the bar's choice; an id without a pane would
    // give -1.
    const int index = bar.CommandToIndex(40000);
    ASSERT_GT(index, 0);
    EXPECT_EQ(PaneWidth(index), 120);
    // The control lies on its pane.
    EXPECT_TRUE(RunUntil(
        [&] {
            // Asked again until it holds, as the layout may still be under way. Both rectangles
            // are in the bar's client coordinates, and the width must be above 0 so that two empty
            // rectangles do not count as a match.
            CRect pane;
            bar.GetItemRect(index, &pane);
            CRect placed;
            ::GetWindowRect(control, &placed);
            bar.ScreenToClient(&placed);
            return pane.Width() > 0 && placed == pane;
        },
        5000));

    EXPECT_TRUE(bar.RemoveChildWindow(40000));
    EXPECT_FALSE(::IsWindow(control));
    EXPECT_EQ(bar.GetChildWindow(40000), nullptr);
    EXPECT_EQ(bar.GetCount(), 6);
    // The first removal took the id with it, so a second one finds nothing and says so.
    EXPECT_FALSE(bar.RemoveChildWindow(40000));
    // Pairs with CoInitialize and comes after the removal, when the control is already gone.
    CoUninitialize();
}

} // namespace
