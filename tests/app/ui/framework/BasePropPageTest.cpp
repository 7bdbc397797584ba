// The base page in a test sheet: scroll bars once the page is smaller than its contents, line,
// page and wheel steps held inside the contents, the bars gone again when it grows; the scroll
// arithmetic on a window of its own; and the configuration page's modified flag.
#include "FrameworkTestResource.h"
#include "UiTestProgram.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/gdi/SystemParameters.h"
#include "afxwin/testing/ModalResponder.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using uitest::ClientRectIn;

class TestPage : public CVARDOConfigBasePropPage {
public:
    TestPage() : CVARDOConfigBasePropPage(IDD_TEST_PAGE) {}

protected:
    BOOL OnInitDialog() override {
        CVARDOConfigBasePropPage::OnInitDialog();
        // The order matters: setting the text sends EN_CHANGE to OnValueChange, which counts
        // changes only once m_bValuesLoaded is set. Clearing m_bModified last lets the page start
        // unmodified.
        SetDlgItemText(IDC_TEST_PAGE_VALUE, "5"); // loading: no change of the user's
        m_bValuesLoaded = TRUE;
        m_bModified = FALSE;
        return TRUE;
    }
    void OnValueChange() {
        if (m_bValuesLoaded)
            m_bModified = TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestPage, CVARDOConfigBasePropPage)
ON_EN_CHANGE(IDC_TEST_PAGE_VALUE, OnValueChange)
END_MESSAGE_MAP()

SCROLLINFO Bar(HWND h, int bar) {
    // Cleared first, so that a bar for which nothing is filled in reads nMax 0, which the tests
    // take as "no bar". GetScrollInfo needs cbSize to be set.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(h, bar, &info);
    return info;
}

void SetWheelLines(UINT lines) {
    // The line count travels in the second argument. The last one, 0, neither stores the setting
    // in the user's profile nor announces the change to other windows.
    SystemParametersInfo(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
}

void ResizeTo(HWND h, int width, int height) {
    ::SetWindowPos(h, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST(BasePropPage, APageSmallerThanItsContentsScrollsInsideThemAndGrowingRemovesTheBars) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    TestPage page;
    CPropertySheet sheet("Einstellungen");
    sheet.AddPage(&page);
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND) {
        const HWND h = page.m_hWnd;
        ASSERT_NE(h, nullptr);
        // The helper lives only as long as the page's window, so this reference must not be used
        // after the sheet has closed.
        CVARDOScrollHelper& scroll = *page.m_pScrollHelper;
        const CSize display = scroll.GetDisplaySize();
        // The page is made 100 pixels narrower below, which must leave it some width.
        ASSERT_GT(display.cx, 100);
        EXPECT_EQ(Bar(h, SB_HORZ).nMax, 0) << "at its own size the page has no bars";
        EXPECT_EQ(page.m_pView, &program.view);
        EXPECT_FALSE(page.IsModified()) << "loading is no change";

        ResizeTo(h, display.cx - 100, display.cy);
        SCROLLINFO horizontal = Bar(h, SB_HORZ);
        EXPECT_EQ(horizontal.nMin, 0);
        // nMax is the last pixel, not the width. The furthest position is nMax - nPage + 1, here
        // (cx - 1) - (cx - 100) + 1 = 100, the limit in the steps below.
        EXPECT_EQ(horizontal.nMax, display.cx - 1);
        EXPECT_EQ(static_cast<int>(horizontal.nPage), display.cx - 100);
        EXPECT_EQ(Bar(h, SB_VERT).nMax, 0);
        uitest::Shot(sheet.m_hWnd, "CVARDOBasePropPageNarrower");

        // Line steps of 60 pixels, held at both ends; the children move with the contents.
        const CRect note = ClientRectIn(h, IDC_TEST_PAGE_NOTE);
        // Traced from 0: 60, then 120 held at 100, again 100, back to 40, then -20 held at 0. A
        // page down reaches the limit of 100 at once, SB_TOP leaves the position alone, and a page
        // up returns to 0. A template with less than 200 pixels of width would make the page step
        // shorter than 100.
        struct Step {
            UINT code;
            int position;
        } steps[] = {{SB_LINEDOWN, 60}, {SB_LINEDOWN, 100}, {SB_LINEDOWN, 100}, {SB_LINEUP, 40},
                     {SB_LINEUP, 0},    {SB_PAGEDOWN, 100}, {SB_TOP, 100},      {SB_PAGEUP, 0}};
        for (const Step& step : steps) {
            ::SendMessage(h, WM_HSCROLL, MAKELONG(step.code, 0), 0);
            EXPECT_EQ(scroll.GetScrollPosition().cx, step.position) << step.code;
            EXPECT_EQ(::GetScrollPos(h, SB_HORZ), step.position);
            // Compared with the control's place at position 0, so an error in one step does not
            // carry over into the next.
            EXPECT_EQ(ClientRectIn(h, IDC_TEST_PAGE_NOTE).left, note.left - step.position);
        }
        ::SendMessage(h, WM_HSCROLL, MAKELONG(SB_LINEDOWN, 0), 0);
        // The loop ended at 0, so the single line step before this puts the contents at 60 for the
        // picture.
        uitest::Shot(sheet.m_hWnd, "CVARDOBasePropPageScrolled");

        // The wheel: a notch is one step with 3 lines, three with 9, a page with page scrolling.
        ResizeTo(h, display.cx - 100, 60);
        // Read from the bar instead of taken as 60, since the horizontal bar can use up part of
        // the height.
        const int vPage = static_cast<int>(Bar(h, SB_VERT).nPage);
        ASSERT_GT(vPage, 0);
        const int vLimit = display.cy - vPage;
        // Nine lines are three steps, 3 * 60 = 180, and -1 as a UINT is the system's value for
        // scrolling by pages. Both are held at vLimit; the first case is not, so the contents must
        // leave at least 60 pixels to scroll.
        struct Wheel {
            UINT lines;
            int position;
        } wheels[] = {{3, 60}, {9, std::min(180, vLimit)}, {static_cast<UINT>(-1), std::min(vPage, vLimit)}};
        for (const Wheel& wheel : wheels) {
            SetWheelLines(wheel.lines);
            // Only the vertical position goes back, so each notch is measured from 0.
            scroll.ScrollToOrigin(false, true);
            EXPECT_EQ(scroll.GetScrollPosition().cy, 0);
            // -120 is one notch towards the user, which moves down through the contents.
            EXPECT_TRUE(scroll.OnMouseWheel(0, -120, CPoint(0, 0)));
            EXPECT_EQ(scroll.GetScrollPosition().cy, wheel.position) << static_cast<int>(wheel.lines);
        }
        // The setting does not belong to the page and would outlast it, so the usual 3 lines are
        // put back.
        SetWheelLines(3);

        // Larger than the contents: no bars, and the contents back at the origin.
        ResizeTo(h, display.cx + 50, display.cy + 50);
        EXPECT_EQ(Bar(h, SB_HORZ).nMax, 0);
        EXPECT_EQ(Bar(h, SB_VERT).nMax, 0);
        EXPECT_EQ(scroll.GetScrollPosition(), CSize(0, 0));
        EXPECT_EQ(ClientRectIn(h, IDC_TEST_PAGE_NOTE).TopLeft(), note.TopLeft());

        // This sends EN_CHANGE as typing would; m_bValuesLoaded is set by now, so OnValueChange
        // counts it.
        CWnd::FromHandle(::GetDlgItem(h, IDC_TEST_PAGE_VALUE))->SetWindowText("7");
        EXPECT_TRUE(page.IsModified()) << "a change after loading counts";
        ::SendMessage(sheet.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    sheet.DoModal();
    // The page object is the test's own and outlives its window, so its pointers can still be read
    // here.
    EXPECT_EQ(page.m_pScrollHelper, nullptr) << "the scroll object goes with the window";
    EXPECT_EQ(page.m_pApp, nullptr);
}

TEST(ScrollHelper, GrowingKeepsTheShareOfTheContentsInView) {
    CWnd window;
    // A popup without a frame: its client area is the full 120 pixels, which is the page size
    // checked below.
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Inhalt", WS_POPUP | WS_VISIBLE, 0, 0, 120, 100, nullptr, nullptr));
    CVARDOScrollHelper scroll;
    scroll.AttachWindow(&window);
    // Wider than the window but lower than its 100 pixels, so there is only something to scroll
    // horizontally.
    scroll.SetDisplaySize(1000, 50);
    EXPECT_EQ(scroll.GetPageSize().cx, 120);
    scroll.OnHScroll(SB_LINEDOWN, 0, nullptr);
    EXPECT_EQ(scroll.GetScrollPosition().cx, 60);
    // The position keeps its share of the page, held at display - page - 1.
    const struct {
        int width;
        int position;
    } sizes[] = {{400, 200}, {600, 300}, {999, 0}};
    for (const auto& size : sizes) {
        ResizeTo(window.m_hWnd, size.width, 100);
        // Called by hand, because a plain CWnd does not pass its size messages on to the helper.
        scroll.OnSize(SIZE_RESTORED, size.width, 100);
        EXPECT_EQ(scroll.GetScrollPosition().cx, size.position) << size.width;
    }
    scroll.DetachWindow();
    scroll.OnHScroll(SB_LINEDOWN, 0, nullptr); // nothing without a window
    EXPECT_EQ(scroll.GetScrollPosition().cx, 0);
    window.DestroyWindow();
}

} // namespace

namespace {

// A resizable page named by its template: built from it, and its anchored controls follow the
// page's size.
class NamedPage : public CVARDOResizablePage {
public:
    // A name made of "#" and digits stands for the numeric resource identifier, here 9003.
    NamedPage() : CVARDOResizablePage("#9003") {}

protected:
    BOOL OnInitDialog() override {
        CVARDOResizablePage::OnInitDialog();
        // Two corners tie the left edge to the left side and the right edge to the right side, so
        // the control widens. The single corner of the next one moves it without changing its
        // size.
        AddAnchor(IDC_TEST_PAGE_VALUE, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_TEST_PAGE_NOTE, AnchorBottomRight);
        return TRUE;
    }
};

TEST(ResizablePage, APageNamedByItsTemplateArrangesItsAnchorsOnEverySize) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    NamedPage page;
    CPropertySheet sheet("Einstellungen");
    sheet.AddPage(&page);
    // Created modeless, so the test goes on at once without a responder and has to destroy the
    // sheet itself.
    ASSERT_TRUE(sheet.Create());
    const HWND h = page.m_hWnd;
    ASSERT_NE(::GetDlgItem(h, IDC_TEST_PAGE_NOTE), nullptr) << "built from template 9003";
    CRect client;
    ::GetClientRect(h, &client);
    const CRect value = ClientRectIn(h, IDC_TEST_PAGE_VALUE);
    const CRect note = ClientRectIn(h, IDC_TEST_PAGE_NOTE);
    // The window's size is worked out from the client area, so the growth is exactly 40 by 30 only
    // while the page has no frame.
    ResizeTo(h, client.Width() + 40, client.Height() + 30);
    CRect stretched = value;
    stretched.right += 40;
    EXPECT_EQ(ClientRectIn(h, IDC_TEST_PAGE_VALUE), stretched);
    CRect moved = note;
    moved.OffsetRect(40, 30);
    EXPECT_EQ(ClientRectIn(h, IDC_TEST_PAGE_NOTE), moved);
    sheet.DestroyWindow();
}

} // namespace
