// The resizable dialog on a test template (a list, a text and two buttons): the anchors'
// arithmetic at a table of sizes, the opening size as the smallest, the grip's corner and its
// state while maximised, the notifications that do not rearrange, the placement in the profile,
// and the static controls' refresh and clipping tables.
#include "FrameworkTestResource.h"
#include "UiTestProgram.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/window/MoreUserCodes.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <cstdio>
#include <string>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using uitest::ClientRectIn;
using uitest::Item;

class CVARDOResizableTestDlg : public CVARDOResizableDlg {
public:
    CVARDOResizableTestDlg() : CVARDOResizableDlg(IDD_TEST_RESIZABLE, nullptr) {}
    // Read in OnInitDialog, so it has to be set before the dialog is run.
    bool saveRestore = false;

protected:
    BOOL OnInitDialog() override {
        CVARDOResizableDlg::OnInitDialog();
        AddAnchor(IDC_TEST_LIST, AnchorTopLeft, AnchorBottomRight);
        // If the later call won, the list would keep its size and shift sideways, and the size
        // checks on the list would fail.
        AddAnchor(IDC_TEST_LIST, AnchorTopCenter, AnchorTopCenter); // a second anchor changes nothing
        AddAnchor(IDC_TEST_TEXT, AnchorBottomLeft, AnchorBottomRight);
        // With a single anchor both corners follow the same point, so the button moves but keeps
        // its size.
        AddAnchor(IDOK, AnchorBottomCenter);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        // This comes after the anchors so that a restored size finds them registered; the
        // placement test checks that Cancel keeps its distance from the right edge.
        if (saveRestore)
            EnableSaveRestore("VARDOResizableTestDlg");
        return TRUE;
    }
};

CSize ClientSize(HWND h) {
    CRect client;
    ::GetClientRect(h, &client);
    return client.Size();
}

CRect WindowRect(HWND h) {
    CRect rect;
    ::GetWindowRect(h, &rect);
    return rect;
}

// Adds the missing client size to the window size, so the width of borders and caption cancels
// out: a client 300 wide in a window 316 wide, asked for 301, gives 317. The dialog may refuse a
// size below its minimum, so callers check what they got.
void ResizeClient(HWND h, CSize client) {
    const CSize now = ClientSize(h);
    const CRect window = WindowRect(h);
    ::SetWindowPos(h, nullptr, 0, 0, window.Width() + client.cx - now.cx, window.Height() + client.cy - now.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The product comes first and the division truncates, so 150 and 151 both give 75. The order
// matters: dividing first would give 50 for both.
int Half(int length) {
    return length * 50 / 100;
}

class ResizableDlgTest : public ::testing::Test {
protected:
    // Runs the dialog with `drive`, ending it with Cancel.
    void Run(CVARDOResizableTestDlg& dialog, const std::function<void(HWND)>& drive) {
        ModalResponder responder;
        // The handler is registered before DoModal, which blocks until the dialog ends. Capturing
        // `drive` by reference is sound because DoModal returns before Run does.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
            // A failed ASSERT inside `drive` leaves only that lambda, so the Cancel below is still
            // sent and the dialog does not stay open.
            drive(h);
            ::SendMessage(h, WM_COMMAND, IDCANCEL, 0);
        });
        dialog.DoModal();
    }
    // Section and entry must match the name given to EnableSaveRestore in the test dialog. The
    // string is empty as long as nothing has been saved.
    CString Placement() { return program.app.GetProfileString("VARDOResizableTestDlg", "WindowPlacement"); }

    // Members are built in this order and destroyed in reverse, so the program outlives the
    // templates.
    uitest::TestProgram program;
    uitest::TestTemplates templates;
};

TEST_F(ResizableDlgTest, ChildrenFollowTheAnchorsAndShrinkingStopsAtTheOpeningSize) {
    CVARDOResizableTestDlg dialog;
    Run(dialog, [&](HWND h) {
        EXPECT_TRUE(::GetWindowLongPtr(h, GWL_STYLE) & WS_THICKFRAME);
        EXPECT_FALSE(::GetWindowLongPtr(h, GWL_STYLE) & DS_MODALFRAME);
        // Taken before any resize: all expected positions below are computed from these opening
        // values.
        const CSize opened = ClientSize(h);
        const CRect list0 = ClientRectIn(h, IDC_TEST_LIST), text0 = ClientRectIn(h, IDC_TEST_TEXT),
                    ok0 = ClientRectIn(h, IDOK), cancel0 = ClientRectIn(h, IDCANCEL);
        uitest::Shot(h, "CVARDOResizableDlgOpened");
        // The odd steps bring out the rounding of the centre anchor. The last size is smaller than
        // the one before it, so rounding errors that piled up from step to step would show.
        const CSize grown[] = {{opened.cx + 1, opened.cy},
                               {opened.cx + 50, opened.cy + 1},
                               {opened.cx + 151, opened.cy + 80},
                               {opened.cx + 2, opened.cy + 2}};
        for (const CSize& size : grown) {
            ResizeClient(h, size);
            // The differences below are taken from the requested size, so they mean nothing unless
            // the window really took it.
            ASSERT_EQ(ClientSize(h), size);
            const CSize d(size.cx - opened.cx, size.cy - opened.cy);
            EXPECT_EQ(ClientRectIn(h, IDC_TEST_LIST),
                      CRect(list0.left, list0.top, list0.right + d.cx, list0.bottom + d.cy));
            // Both corners hang on the bottom edge, so the text moves down at its old height while
            // its right side follows the width.
            EXPECT_EQ(ClientRectIn(h, IDC_TEST_TEXT),
                      CRect(text0.left, text0.top + d.cy, text0.right + d.cx, text0.bottom + d.cy));
            // Halving the difference would be wrong for odd widths: from 301 to 302 the halves are
            // 150 and 151, a shift of 1, whereas half of the difference 1 is 0.
            const int okShift = Half(size.cx) - Half(opened.cx); // each half truncated on its own
            EXPECT_EQ(ClientRectIn(h, IDOK),
                      CRect(ok0.left + okShift, ok0.top + d.cy, ok0.right + okShift, ok0.bottom + d.cy));
            EXPECT_EQ(ClientRectIn(h, IDCANCEL),
                      CRect(cancel0.left + d.cx, cancel0.top + d.cy, cancel0.right + d.cx, cancel0.bottom + d.cy));
        }
        uitest::Shot(h, "CVARDOResizableDlgGrown");

        // Anchor 50 at widths 150 and 151: 75 both times.
        CRect place;
        for (int width : {150, 151}) {
            ASSERT_TRUE(dialog.GetAnchorPosition(IDOK, CRect(0, 0, width, opened.cy), place));
            // The left edge is the anchor point, 75, plus the button's offset from the anchor
            // point at the opening size.
            EXPECT_EQ(place.left, 75 + ok0.left - Half(opened.cx)) << width;
        }
        // The grip was never given to AddAnchor, so there is no position to compute for it.
        EXPECT_FALSE(dialog.GetAnchorPosition(static_cast<HWND>(dialog.m_wndGrip.m_hWnd), CRect(0, 0, 10, 10), place));

        ResizeClient(h, CSize(opened.cx - 60, opened.cy - 40));
        EXPECT_EQ(ClientSize(h), opened) << "the opening size is the smallest";
        // Back at the opening size the list must have exactly its first rectangle, with nothing
        // left over from the growing.
        EXPECT_EQ(ClientRectIn(h, IDC_TEST_LIST), list0);
    });
}

TEST_F(ResizableDlgTest, TheGripIsTheSizingCornerAndIsDisabledWhileMaximised) {
    CVARDOResizableTestDlg dialog;
    Run(dialog, [&](HWND h) {
        const HWND grip = dialog.m_wndGrip.m_hWnd;
        ASSERT_NE(grip, nullptr);
        EXPECT_NE(::GetProp(grip, "ResizableGrip"), nullptr);
        EXPECT_TRUE(::IsWindowVisible(grip));
        const CRect corner = WindowRect(grip);
        CRect client;
        ::GetClientRect(h, &client);
        // ScreenToClient converts in place, so it works on a copy; `corner` is needed in screen
        // coordinates for the hit tests.
        CRect inClient = corner;
        CWnd::FromHandle(h)->ScreenToClient(&inClient);
        EXPECT_EQ(inClient.BottomRight(), client.BottomRight()) << "the grip sits in the lower right corner";
        // WM_NCHITTEST takes a screen point, x in the low word and y in the high word. Right and
        // bottom are exclusive, so subtracting 2 lands one pixel inside the last column and row.
        const LPARAM inside = MAKELONG(corner.right - 2, corner.bottom - 2);
        EXPECT_EQ(::SendMessage(grip, WM_NCHITTEST, 0, inside), HTBOTTOMRIGHT);
        EXPECT_EQ(::SendMessage(grip, WM_GETDLGCODE, 0, 0), static_cast<LRESULT>(DLGC_STATIC));
        ::SetWindowLongPtr(grip, GWL_EXSTYLE, ::GetWindowLongPtr(grip, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
        // The same point now counts as the left corner, because in a mirrored layout the grip
        // sizes the other side.
        EXPECT_EQ(::SendMessage(grip, WM_NCHITTEST, 0, inside), HTBOTTOMLEFT);
        // The triangle: the corner's lower right half only.
        CRgn region;
        // GetWindowRgn copies into a region that must already exist, hence the empty one.
        region.CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(::GetWindowRgn(grip, static_cast<HRGN>(region.m_hObject)), RGN_ERROR);
        EXPECT_TRUE(region.PtInRegion(corner.Width() - 1, corner.Height() - 1));
        EXPECT_FALSE(region.PtInRegion(0, 0));
        // The diagonal runs from the upper right to the lower left: in the top row the last column
        // but one is outside, while one row down the last column is inside.
        EXPECT_FALSE(region.PtInRegion(corner.Width() - 2, 0));
        EXPECT_TRUE(region.PtInRegion(corner.Width() - 1, 1));

        // The background path of the layout: the dialog class and its brush.
        EXPECT_EQ(::GetClassLongPtr(h, GCW_ATOM), 32770u);
        EXPECT_NE(::GetClassLongPtr(grip, GCW_ATOM), 32770u);
        EXPECT_EQ(reinterpret_cast<HBRUSH>(::SendMessage(h, WM_CTLCOLORDLG, 0, reinterpret_cast<LPARAM>(h))),
                  GetSysColorBrush(COLOR_3DFACE));

        // The window system answers a maximise with a resize that may come later.
        const auto settle = [grip](BOOL enabled) {
            QElapsedTimer timer;
            timer.start();
            while (::IsWindowEnabled(grip) != enabled && timer.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return ::IsWindowEnabled(grip);
        };
        ::ShowWindow(h, SW_MAXIMIZE);
        // The argument is the state waited for and the result is the state found, so a disabled
        // grip gives FALSE here.
        EXPECT_FALSE(settle(FALSE));
        uitest::Shot(h, "CVARDOResizableDlgMaximised");
        ::ShowWindow(h, SW_RESTORE);
        EXPECT_TRUE(settle(TRUE));

        // Another window maximised or restored: no rearrangement.
        const CRect list = ClientRectIn(h, IDC_TEST_LIST);
        // Moved behind the layout's back, so any rearrangement would be seen putting the list back
        // in its place.
        CWnd::FromHandle(Item(h, IDC_TEST_LIST))->MoveWindow(0, 0, 10, 10);
        const CSize size = ClientSize(h);
        for (WPARAM other : {SIZE_MAXHIDE, SIZE_MAXSHOW}) {
            ::SendMessage(h, WM_SIZE, other, MAKELONG(size.cx, size.cy));
            EXPECT_EQ(ClientRectIn(h, IDC_TEST_LIST), CRect(0, 0, 10, 10));
        }
        ::SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELONG(size.cx, size.cy));
        // The control to the loop above: the same size sent with SIZE_RESTORED does rearrange, so
        // the list stayed put because of the notification's kind.
        EXPECT_EQ(ClientRectIn(h, IDC_TEST_LIST), list);
    });
}

TEST_F(ResizableDlgTest, ThePlacementIsSavedOnClosingAndRestoredOnOpening) {
    EXPECT_TRUE(Placement().IsEmpty());
    CRect closedAt;
    int cancelMargin = 0;
    CVARDOResizableTestDlg first;
    first.saveRestore = true;
    Run(first, [&](HWND h) {
        // Cancel is anchored to the bottom right, so this distance stays the same at any size the
        // layout has handled.
        cancelMargin = ClientSize(h).cx - ClientRectIn(h, IDCANCEL).right;
        ::SetWindowPos(h, nullptr, 40, 30, WindowRect(h).Width() + 80, WindowRect(h).Height() + 60, SWP_NOZORDER);
        closedAt = WindowRect(h);
    });
    int numbers[6] = {};
    // The saved string is four numbers for the rectangle, then the show command and one more
    // number. All six must parse before any is used.
    ASSERT_EQ(std::sscanf(Placement().GetString(), "%d,%d,%d,%d,%d,%d", &numbers[0], &numbers[1], &numbers[2],
                          &numbers[3], &numbers[4], &numbers[5]),
              6)
        << Placement().GetString();
    EXPECT_EQ(CRect(numbers[0], numbers[1], numbers[2], numbers[3]), closedAt);
    EXPECT_EQ(numbers[4], SW_SHOWNORMAL);

    CVARDOResizableTestDlg second;
    second.saveRestore = true;
    Run(second, [&](HWND h) {
        // The second dialog starts from what the first one saved on closing, so the three runs
        // have to stay in this order.
        EXPECT_EQ(WindowRect(h), closedAt);
        EXPECT_EQ(ClientSize(h).cx - ClientRectIn(h, IDCANCEL).right, cancelMargin)
            << "restoring arranged the controls";
        ::ShowWindow(h, SW_MAXIMIZE);
    });
    ASSERT_EQ(std::sscanf(Placement().GetString(), "%d,%d,%d,%d,%d,%d", &numbers[0], &numbers[1], &numbers[2],
                          &numbers[3], &numbers[4], &numbers[5]),
              6);
    EXPECT_EQ(numbers[4], SW_SHOWMAXIMIZED) << "closed maximised";
    // The record keeps the rectangle of the unmaximised window, so maximising before closing
    // changes only the show command.
    EXPECT_EQ(CRect(numbers[0], numbers[1], numbers[2], numbers[3]), closedAt) << "the normal position stays";

    CVARDOResizableTestDlg third;
    third.saveRestore = true;
    Run(third, [&](HWND h) { EXPECT_TRUE(CWnd::FromHandle(h)->IsZoomed()) << "the show command comes back"; });

    // Five numbers leave the dialog where a new one opens.
    CRect fresh;
    CVARDOResizableTestDlg plain;
    // Run without saving or restoring, so it gives the opening position to compare with,
    // unaffected by the maximised record now in the profile.
    Run(plain, [&](HWND h) { fresh = WindowRect(h); });
    // The rectangle is 490 by 390 at (10, 10), so a dialog that accepted the short record would be
    // seen to move or change size.
    program.app.WriteProfileString("VARDOResizableTestDlg", "WindowPlacement", "10,10,500,400,1");
    CVARDOResizableTestDlg fiveNumbers;
    fiveNumbers.saveRestore = true;
    Run(fiveNumbers, [&](HWND h) { EXPECT_EQ(WindowRect(h), fresh); });
}

// The Part's tables, by static type (the low five style bits), without and with SS_CENTERIMAGE.
struct StaticCase {
    // The first flag of each pair is the expected answer for the plain type, the second for the
    // same type with SS_CENTERIMAGE. Type 4, for example, needs a refresh only when centred but is
    // clipped either way.
    UINT type;
    bool refresh, refreshCentred, clip, clipCentred;
};
constexpr StaticCase kStaticCases[] = {
    {0, true, true, false, false},   {1, true, true, false, false},   {2, true, true, false, false},
    {3, false, false, true, false},  {4, false, true, true, true},    {5, false, true, true, true},
    {6, false, true, true, true},    {7, false, true, false, false},  {8, false, true, false, false},
    {9, false, true, false, false},  {10, false, true, false, false}, {11, false, false, false, false},
    {12, false, true, false, false}, {13, false, true, false, false}, {14, true, true, true, true},
    {15, true, true, true, false},   {16, false, false, true, true},  {17, false, false, true, true},
    {18, false, true, false, false}, {19, false, true, false, false},
};

TEST_F(ResizableDlgTest, RefreshAndClippingFollowTheTablesForEveryStaticType) {
    CVARDOResizableTestDlg dialog;
    Run(dialog, [&](HWND h) {
        CWnd* parent = CWnd::FromHandle(h);
        for (const StaticCase& c : kStaticCases) {
            for (bool centred : {false, true}) {
                // A new control for each combination, destroyed at the end of the pass, so the id
                // 500 is never in use twice at once.
                CWnd control;
                // SS_CENTERIMAGE lies outside the five type bits, so adding it leaves the type
                // unchanged. Without WS_VISIBLE the control stays hidden; the answers are asked of
                // its window alone.
                const DWORD style = WS_CHILD | c.type | (centred ? SS_CENTERIMAGE : 0);
                ASSERT_TRUE(control.Create("Static", "", style, CRect(0, 0, 20, 20), parent, 500));
                // The BOOL is compared with FALSE first, so any non-zero answer counts as true
                // against the table's bool.
                EXPECT_EQ(dialog.NeedsRefresh(control.m_hWnd) != FALSE, centred ? c.refreshCentred : c.refresh)
                    << "type " << c.type << (centred ? " centred" : "");
                EXPECT_EQ(dialog.LikesClipping(control.m_hWnd) != FALSE, centred ? c.clipCentred : c.clip)
                    << "type " << c.type << (centred ? " centred" : "");
                control.DestroyWindow();
            }
        }
        struct Other {
            const char* className;
            DWORD style;
            // Only clipping varies here: none of these controls needs a refresh. The two buttons
            // share a class, so the group box can be told apart only by its style.
            bool clip;
        } others[] = {{"Button", BS_GROUPBOX, false}, {"Button", BS_PUSHBUTTON, true}, {"Edit", 0, true}};
        for (const Other& o : others) {
            CWnd control;
            ASSERT_TRUE(control.Create(o.className, "", WS_CHILD | o.style, CRect(0, 0, 20, 20), parent, 501));
            EXPECT_FALSE(dialog.NeedsRefresh(control.m_hWnd)) << o.className;
            EXPECT_EQ(dialog.LikesClipping(control.m_hWnd) != FALSE, o.clip) << o.className << o.style;
            control.DestroyWindow();
        }
    });
}

} // namespace
