// Property sheets of the layer: pages created when first shown, a page that refuses to be
// left, Apply and Cancel, pages added and removed while the sheet is open, a child dialog
// nested in a page under the sheet's keyboard, a sheet inside another dialog, and a wizard
// that moves with "Weiter >" and finishes.
#include "DialogsResource.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;

// Opens sheets, works them with clicks, keys and direct calls, and checks windows, focus and the
// order in which pages are notified. TestPage's overrides append entries such as "A init" to this
// shared list, which the fixture clears before each test. The fixture also adds pages A and B;
// tests that need C add it themselves. Modal sheets are worked from a callback queued before
// DoModal, while sheets opened with Create are destroyed by the test. The closing test on named
// templates uses plain pages and leaves the list alone.
std::vector<std::string> g_events;

// The switches are read at the moment of each notification, so a test may change them while the
// sheet is open. Only m_withChild has to be set before the page is first shown, as OnInitDialog
// reads it once.
class TestPage : public CPropertyPage {
public:
    TestPage(UINT id, const char* name) : CPropertyPage(id), m_name(name) {}

    std::string m_name;
    BOOL m_allowLeave = TRUE;
    BOOL m_allowCancel = TRUE;
    // 0 leaves the sheet's wizard buttons untouched, as the tests without a wizard need.
    DWORD m_wizardButtons = 0;
    // Starts inside the range 1 to 10 that DoDataExchange checks, so page A can be left unless a
    // test types something else.
    int m_count = 3;
    // A member, so that the dialog object lives on after OnInitDialog has created its window.
    CDialog m_child{IDD_CHILD};
    bool m_withChild = false;

    BOOL OnInitDialog() override {
        CPropertyPage::OnInitDialog();
        g_events.push_back(m_name + " init");
        if (m_withChild) {
            m_child.Create(IDD_CHILD, this);
            CRect place;
            GetDlgItem(IDC_PAGE_PLACE)->GetWindowRect(&place);
            // GetWindowRect gives screen coordinates, but a child window is placed in its parent's
            // client coordinates. Without this step the child dialog would be off by the page's
            // position on the screen.
            ScreenToClient(&place);
            // SWP_NOSIZE makes the two zeros count for nothing and SWP_NOZORDER does the same for
            // the null window, so only the position changes.
            m_child.SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            m_child.ShowWindow(SW_SHOW);
        }
        return TRUE;
    }
    BOOL OnSetActive() override {
        g_events.push_back(m_name + " setactive");
        // Asked on each activation, so the buttons follow the page when the wizard moves back as
        // well as forward. The page's parent is the sheet.
        if (m_wizardButtons != 0)
            static_cast<CPropertySheet*>(GetParent())->SetWizardButtons(m_wizardButtons);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        g_events.push_back(m_name + " killactive");
        // The entry is logged before the decision, so a refused attempt appears in the list too.
        // With m_allowLeave FALSE the base class is not called; otherwise it decides, and a failed
        // data exchange makes it refuse.
        return m_allowLeave && CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override {
        g_events.push_back(m_name + " apply");
        return CPropertyPage::OnApply();
    }
    // Writes no entry, so a refused cancel leaves no trace in g_events.
    BOOL OnQueryCancel() override { return m_allowCancel; }
    void OnReset() override { g_events.push_back(m_name + " reset"); }
    LRESULT OnWizardNext() override {
        g_events.push_back(m_name + " next");
        return CPropertyPage::OnWizardNext();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Only template A's page exchanges data; the others would be asked for a control that
        // belongs to A.
        if (GetTemplateId() == IDD_PAGE_A) {
            DDX_Text(pDX, IDC_PAGE_COUNT, m_count);
            // Has to follow the DDX call for the same control, as it checks the value just read
            // and a failure sends the focus back to that control. With "11" typed, m_count is read
            // as 11, the check against 1 to 10 fails and the exchange ends.
            DDV_MinMaxInt(pDX, m_count, 1, 10);
        }
    }
};

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is global and would otherwise still hold the entries of the test before.
        g_events.clear();
        sheet.AddPage(&a);
        sheet.AddPage(&b);
    }
    void ClickTab(int index) {
        // The click has to reach the QTabBar inside the tab control's widget, since tabRect() is
        // given in that bar's coordinates.
        auto* tabs = WidgetOf(::GetDlgItem(sheet.m_hWnd, AFX_IDC_TAB_CONTROL))->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    void ClickButton(HWND dialog, int id) {
        QTest::mouseClick(WidgetOf(::GetDlgItem(dialog, id)), Qt::LeftButton, {}, QPoint(5, 5));
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Goes to whatever holds the focus at this moment, so a row of presses follows the focus
        // from control to control.
        QTest::keyClick(WidgetOf(::GetFocus()), key, modifiers);
    }

    // AddPage is given pointers to the pages below, which stay members of the fixture.
    CPropertySheet sheet{"Eigenschaften"};
    TestPage a{IDD_PAGE_A, "A"};
    TestPage b{IDD_PAGE_B, "B"};
    TestPage c{IDD_PAGE_C, "C"};
};

TEST_F(PropertySheetTest, APageIsCreatedWhenFirstShownAndAPageThatSaysNoIsNotLeft) {
    ASSERT_TRUE(sheet.Create());
    EXPECT_NE(a.m_hWnd, nullptr);
    EXPECT_EQ(b.m_hWnd, nullptr) << "the second page waits until it is shown";
    EXPECT_EQ(::GetParent(a.m_hWnd), sheet.m_hWnd);
    EXPECT_EQ(::SendMessage(::GetDlgItem(sheet.m_hWnd, AFX_IDC_TAB_CONTROL), TCM_GETITEMCOUNT, 0, 0), 2);

    a.m_allowLeave = FALSE;
    ClickTab(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(b.m_hWnd, nullptr);
    // The direct call asks the page as a click does, and so adds another "A killactive".
    EXPECT_FALSE(sheet.SetActivePage(1));

    a.m_allowLeave = TRUE;
    ClickTab(1);
    EXPECT_EQ(sheet.GetActivePage(), &b);
    EXPECT_TRUE(b.IsWindowVisible());
    EXPECT_FALSE(a.IsWindowVisible());
    // Three times "A killactive": the refused click, the refused SetActivePage and the click that
    // was allowed. Page B's "init" comes only after A has agreed to be left.
    const std::vector<std::string> expected = {"A init",       "A setactive", "A killactive", "A killactive",
                                               "A killactive", "B init",      "B setactive"};
    EXPECT_EQ(g_events, expected);
    afxwin::testing::SaveScreenshot(sheet.m_hWnd, "property-sheet");
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, ApplyGoesToTheCreatedPagesAndAFailingExchangeKeepsThePage) {
    ASSERT_TRUE(sheet.Create());
    CWnd* apply = sheet.GetDlgItem(ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->IsWindowEnabled());
    a.SetModified();
    EXPECT_TRUE(apply->IsWindowEnabled());
    ModalResponder responder;
    // Queued before the click, because the message box opens while the click is still being
    // handled.
    responder.ExpectMessageBox(IDOK, "zwischen 1 und 10");
    a.GetDlgItem(IDC_PAGE_COUNT)->SetWindowText("11");
    ClickButton(sheet.m_hWnd, ID_APPLY_NOW);
    EXPECT_TRUE(apply->IsWindowEnabled()) << "nothing was applied";
    EXPECT_EQ(CWnd::GetFocus(), a.GetDlgItem(IDC_PAGE_COUNT));
    a.GetDlgItem(IDC_PAGE_COUNT)->SetWindowText("7");
    // Drops the entries from creation and from the failed attempt, so that the list below shows
    // the second Apply alone.
    g_events.clear();
    ClickButton(sheet.m_hWnd, ID_APPLY_NOW);
    EXPECT_EQ(a.m_count, 7);
    EXPECT_FALSE(apply->IsWindowEnabled());
    EXPECT_EQ(g_events, (std::vector<std::string>{"A killactive", "A apply"})) << "B was never created";
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, PagesAreAddedAndRemovedWhileTheSheetIsOpen) {
    ASSERT_TRUE(sheet.Create());
    sheet.AddPage(&c);
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetTabControl()->SendMessage(TCM_GETITEMCOUNT), 3);
    EXPECT_TRUE(sheet.SetActivePage(&c));
    EXPECT_NE(c.m_hWnd, nullptr);
    // C is the active page at index 2 when it goes, so B at index 1 becomes active. Removing page
    // 0 afterwards moves B from index 1 to 0 while it stays the active page.
    sheet.RemovePage(&c);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(c.m_hWnd, nullptr) << "a removed page's window goes";
    EXPECT_EQ(sheet.GetActivePage(), &b) << "the page before it takes its place";
    EXPECT_EQ(sheet.GetTabControl()->SendMessage(TCM_GETCURSEL), 1);
    sheet.RemovePage(0);
    EXPECT_EQ(sheet.GetPage(0), &b);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, TheTabRowIsARealTabControlWhoseDisplayAreaHoldsThePage) {
    ASSERT_TRUE(sheet.Create());
    CTabCtrl* tabs = sheet.GetTabControl();
    ASSERT_NE(tabs, nullptr);
    EXPECT_STREQ(tabs->GetClassName(), "SysTabControl32");
    EXPECT_EQ(tabs->GetDlgCtrlID(), AFX_IDC_TAB_CONTROL);
    EXPECT_EQ(tabs->GetItemCount(), 2);
    char text[32] = {};
    // The mask asks for the text alone; the control copies it into the buffer, whose size is
    // passed as the limit.
    TCITEM item{TCIF_TEXT, 0, 0, text, sizeof text, 0, 0};
    ASSERT_TRUE(tabs->GetItem(1, &item));
    EXPECT_STREQ(text, "Verbindung") << "the page's title is its tab's text";

    // The page lies in the tab control's display area, in the sheet's coordinates.
    CRect area;
    tabs->GetWindowRect(&area);
    // FALSE turns a window rectangle into the display area, the part left over for the page. This
    // happens in screen coordinates; only then is the result converted to the sheet's.
    tabs->AdjustRect(FALSE, &area);
    sheet.ScreenToClient(&area);
    CRect page;
    a.GetWindowRect(&page);
    sheet.ScreenToClient(&page);
    EXPECT_EQ(page.TopLeft(), area.TopLeft());
    CRect first;
    ASSERT_TRUE(tabs->GetItemRect(0, &first));
    // GetItemRect answers in the tab control's own client coordinates, so the rectangle goes by
    // way of the screen into the sheet's, where it can be compared with the area.
    tabs->ClientToScreen(&first);
    sheet.ScreenToClient(&first);
    EXPECT_LE(first.bottom, area.top) << "the tabs lie above it";
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, KeysRunAcrossAChildDialogInAPageAndEndTheModalSheet) {
    a.m_withChild = true;
    b.m_allowCancel = TRUE;
    ModalResponder responder;
    // Runs inside DoModal while the sheet is open. The stops are the page's field, the child
    // dialog's two controls, then OK; Shift+Tab from OK leads back to the child's second control.
    responder.ExpectDriven(ModalKind::Dialog, [this](HWND h) {
        EXPECT_EQ(::GetFocus(), a.GetDlgItem(IDC_PAGE_COUNT)->m_hWnd) << "the sheet's focus starts on the page";
        Press(Qt::Key_Tab);
        EXPECT_EQ(::GetFocus(), a.m_child.GetDlgItem(IDC_CHILD_FIRST)->m_hWnd) << "into the child dialog";
        Press(Qt::Key_Tab);
        EXPECT_EQ(::GetFocus(), a.m_child.GetDlgItem(IDC_CHILD_SECOND)->m_hWnd);
        Press(Qt::Key_Tab);
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDOK) << "then the sheet's buttons";
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(::GetFocus(), a.m_child.GetDlgItem(IDC_CHILD_SECOND)->m_hWnd);
        Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(sheet.GetActivePage(), &b) << "Ctrl+Tab turns the page";
        afxwin::testing::SaveScreenshot(h, "property-sheet-page-b");
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Both pages exist by now, and the last entry shows that the cancel reached B, the page
    // created second.
    EXPECT_EQ(g_events.back(), "B reset");
}

TEST_F(PropertySheetTest, EnterAppliesAndEndsWithOkButAPageMayRefuseTheCancel) {
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [this](HWND h) {
        // Set only once the sheet is open; the sheet asks the page at the click, and the refusal
        // keeps DoModal running so that the callback can go on.
        a.m_allowCancel = FALSE;
        ClickButton(h, IDCANCEL);
        EXPECT_TRUE(::IsWindowVisible(h)) << "the page refused the cancel";
        a.GetDlgItem(IDC_PAGE_COUNT)->SetWindowText("4");
        sheet.GotoDlgCtrl(a.GetDlgItem(IDC_PAGE_COUNT)); // the click left the focus on Cancel
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(a.m_count, 4);
    // B was never shown and so has no window; the last apply is therefore A's.
    EXPECT_EQ(g_events.back(), "A apply");
}

TEST_F(PropertySheetTest, ASheetLivesAsAChildOfAnotherDialogUnderItsKeyboard) {
    CDialog host(IDD_NAV);
    ASSERT_TRUE(host.Create(IDD_NAV));
    host.ShowWindow(SW_SHOW);
    // WS_CHILD puts the sheet inside the host, and WS_EX_CONTROLPARENT lets the host's Tab order
    // go into the sheet's controls instead of treating it as one stop.
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT));
    EXPECT_EQ(sheet.GetParent(), &host);
    EXPECT_TRUE(sheet.GetStyle() & WS_CHILD);
    // Puts the focus on the stop just before the sheet, so that a single Tab enters it.
    host.GotoDlgCtrl(host.GetDlgItem(IDCANCEL));
    QTest::keyClick(WidgetOf(::GetFocus()), Qt::Key_Tab);
    EXPECT_EQ(CWnd::GetFocus(), sheet.GetDlgItem(IDOK)) << "the host's order runs into the sheet";
    QTest::keyClick(WidgetOf(::GetFocus()), Qt::Key_Tab);
    QTest::keyClick(WidgetOf(::GetFocus()), Qt::Key_Tab);
    EXPECT_EQ(CWnd::GetFocus(), a.GetDlgItem(IDC_PAGE_COUNT)) << "and on into its page";
    // The child sheet is taken down before the window that holds it.
    sheet.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(PropertySheetTest, AWizardMovesWithWeiterAndFinishes) {
    sheet.AddPage(&c);
    sheet.SetWizardMode();
    // Each page names the buttons that fit its place: no way back from the first, both ways from
    // the middle one, and finishing in place of going on from the last.
    a.m_wizardButtons = PSWIZB_NEXT;
    b.m_wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    c.m_wizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [this](HWND h) {
        CString text;
        CWnd::FromHandle(::GetDlgItem(h, ID_WIZNEXT))->GetWindowText(text);
        EXPECT_EQ(text, "Weiter >");
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(h, ID_WIZBACK)));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(h, AFX_IDC_TAB_CONTROL)));
        ClickButton(h, ID_WIZNEXT);
        EXPECT_EQ(sheet.GetActivePage(), &b);
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(h, ID_WIZBACK)));
        ClickButton(h, ID_WIZNEXT);
        EXPECT_EQ(sheet.GetActivePage(), &c);
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(h, ID_WIZNEXT)));
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(h, ID_WIZFINISH)));
        afxwin::testing::SaveScreenshot(h, "wizard-last-page");
        ClickButton(h, ID_WIZBACK);
        EXPECT_EQ(sheet.GetActivePage(), &b);
        sheet.GotoDlgCtrl(b.GetDlgItem(IDC_PAGE_FLAG)); // off the clicked button
        Press(Qt::Key_Return);                          // Enter: the default, "Weiter >"
        EXPECT_EQ(sheet.GetActivePage(), &c);
        Press(Qt::Key_Return); // now "Fertigstellen"
    });
    // A finished wizard ends with the finish button's own ID, not with IDOK.
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    // Going back logs "C killactive" and "B setactive" without a "next". "C init" appears once
    // although C is shown twice, since a page keeps its window when it is left. Finishing adds no
    // entry, so the list ends with C's second activation.
    const std::vector<std::string> expected = {
        "A init", "A setactive", "A next",       "A killactive", "B init", "B setactive",  "B next",     "B killactive",
        "C init", "C setactive", "C killactive", "B setactive",  "B next", "B killactive", "C setactive"};
    EXPECT_EQ(g_events, expected);
}

} // namespace

namespace {

// A page named by its template, in both forms a name takes, is built from that template: its
// controls are there and its tab shows the template's caption.
TEST(PropertyPageByName, APageNamedByItsTemplateIsBuiltFromIt) {
    // The text form writes the ID as a decimal number after "#", here that of IDD_PAGE_B;
    // MAKEINTRESOURCE carries the number in the pointer itself. The constructor has to tell the
    // two apart.
    CPropertyPage byNumber("#111");
    CPropertyPage byResource(MAKEINTRESOURCE(IDD_PAGE_C));
    EXPECT_EQ(byNumber.GetTemplateId(), static_cast<UINT>(IDD_PAGE_B));
    EXPECT_EQ(byNumber.m_psp.pszTemplate, static_cast<UINT>(IDD_PAGE_B));
    CPropertySheet sheet("Eigenschaften");
    sheet.AddPage(&byNumber);
    sheet.AddPage(&byResource);
    ASSERT_TRUE(sheet.Create());
    // The second page gets its window only when shown, and the control lookup in it below needs
    // that window.
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_NE(::GetDlgItem(byNumber.m_hWnd, IDC_PAGE_FLAG), nullptr);
    EXPECT_NE(::GetDlgItem(byResource.m_hWnd, IDC_PAGE_NOTE), nullptr);
    CTabCtrl* tabs = sheet.GetTabControl();
    const char* titles[] = {"Verbindung", "Bemerkung"};
    for (int i = 0; i < 2; ++i) {
        char text[32] = {};
        TCITEM item{TCIF_TEXT, 0, 0, text, sizeof text, 0, 0};
        ASSERT_TRUE(tabs->GetItem(i, &item));
        EXPECT_STREQ(text, titles[i]);
    }
    sheet.DestroyWindow();
}

} // namespace
