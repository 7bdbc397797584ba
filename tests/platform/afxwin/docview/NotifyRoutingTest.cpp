// An application's own notification record (NMHDR first, then its fields) sent as WM_NOTIFY: to a
// parent that is no dialog, and from a control inside a tool bar, which passes it to its frame,
// and the frame on to its active view as it routes commands.
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CToolBar.h"
#include "afxwin/docview/CView.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr UINT kStripId = 1326;
constexpr UINT kSelected = 1;
constexpr UINT kMoved = 7;
constexpr UINT kStripCommand = 32807;

struct StripNotify {
    NMHDR hdr;
    int nItem;
    int nItem2;
    CString strData;
};

// A window that reports to the window it was created in, as a tab strip does.
class Strip : public CWnd {
public:
    LRESULT Notify(UINT code, int item, int item2, const CString& data) {
        StripNotify notify{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code}, item, item2, data};
        return GetParent()->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notify));
    }
};

struct Received {
    UINT code = 0;
    HWND from = nullptr;
    int nItem = -1;
    int nItem2 = -1;
    CString strData;
    int commands = 0;
    void Take(NMHDR* header) {
        const auto* notify = reinterpret_cast<const StripNotify*>(header);
        code = header->code;
        from = header->hwndFrom;
        nItem = notify->nItem;
        nItem2 = notify->nItem2;
        strData = notify->strData;
    }
};

class PlainParent : public CWnd {
public:
    Received received;

protected:
    void OnStripMoved(NMHDR* header, LRESULT* result) {
        received.Take(header);
        *result = 5;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PlainParent, CWnd)
ON_NOTIFY(kMoved, kStripId, OnStripMoved)
END_MESSAGE_MAP()

class SheetView : public CView {
public:
    Received received;

protected:
    void OnDraw(CDC*) override {}
    void OnStripSelected(NMHDR* header, LRESULT* result) {
        received.Take(header);
        *result = 1;
    }
    void OnStripCommand() { ++received.commands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SheetView, CView)
ON_NOTIFY(kSelected, kStripId, OnStripSelected)
ON_COMMAND(kStripCommand, OnStripCommand)
END_MESSAGE_MAP()

TEST(NotifyRouting, APlainParentReadsTheWholeRecord) {
    PlainParent parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Eltern", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    Strip strip;
    ASSERT_TRUE(strip.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 20), &parent, kStripId));
    EXPECT_EQ(strip.Notify(kMoved, 0, 2, "Programm 3"), 5);
    EXPECT_EQ(parent.received.code, kMoved);
    EXPECT_EQ(parent.received.from, strip.m_hWnd);
    EXPECT_EQ(parent.received.nItem, 0);
    EXPECT_EQ(parent.received.nItem2, 2);
    EXPECT_EQ(parent.received.strData, CString("Programm 3"));
    // A code nobody maps is answered 0.
    parent.received = Received{};
    EXPECT_EQ(strip.Notify(kSelected, 1, 0, ""), 0);
    EXPECT_EQ(parent.received.code, 0u);
    strip.DestroyWindow();
    parent.DestroyWindow();
}

TEST(NotifyRouting, AControlInAToolBarReachesTheFramesActiveView) {
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "Programme", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM));
    Strip strip;
    ASSERT_TRUE(strip.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 20), &bar, kStripId));
    auto* view = new SheetView; // goes with its window
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame,
                             AFX_IDW_PANE_FIRST));
    frame->SetActiveView(view);

    EXPECT_EQ(strip.Notify(kSelected, 2, 0, "x"), 1);
    EXPECT_EQ(view->received.code, kSelected);
    EXPECT_EQ(view->received.from, strip.m_hWnd);
    EXPECT_EQ(view->received.nItem, 2);
    EXPECT_EQ(view->received.strData, CString("x"));
    // A command from the same control takes the same way.
    bar.SendMessage(WM_COMMAND, MAKELONG(kStripCommand, 0), 0);
    EXPECT_EQ(view->received.commands, 1);

    // Without an active view nobody takes it.
    frame->SetActiveView(nullptr);
    view->received = Received{};
    EXPECT_EQ(strip.Notify(kSelected, 3, 0, ""), 0);
    EXPECT_EQ(view->received.code, 0u);
    strip.DestroyWindow();
    bar.DestroyWindow();
    frame->DestroyWindow();
}

} // namespace
