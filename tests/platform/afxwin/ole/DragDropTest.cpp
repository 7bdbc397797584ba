// OLE drag and drop: a tree starts a drag of its item's text on TVN_BEGINDRAG through a data
// source; a view's drop target reads the text as CF_TEXT, offers the link effect inside its drop
// area and gets the drop. The offscreen platform has no drag loop, so the drags run on a
// scripted route, which sends the windows the events a platform drag sends.
#include "ScreenshotPixels.h"

#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/ole/COleDataSource.h"
#include "afxwin/ole/COleDropTarget.h"
#include "afxwin/ole/DragSession.h"
#include "afxwin/testing/WindowTesting.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using afxwin::DragSession;
using afxwin::testing::WidgetOf;

constexpr UINT kTree = 80;

// Reads the dragged text as the program's drop targets do: the last offered CF_TEXT wins.
CString DraggedText(COleDataObject* data) {
    CString text;
    FORMATETC format{};
    data->BeginEnumFormats();
    while (data->GetNextFormat(&format)) {
        if (format.cfFormat != CF_TEXT || !data->IsDataAvailable(CF_TEXT))
            continue;
        HGLOBAL memory = data->GetGlobalData(CF_TEXT, &format);
        if (const auto* bytes = static_cast<const char*>(GlobalLock(memory)); bytes != nullptr)
            text = bytes;
        GlobalUnlock(memory);
        GlobalFree(memory);
    }
    return text;
}

// Accepts a non-empty text with the link effect inside its drop area.
class CTextDropTarget : public COleDropTarget {
public:
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD keyState, CPoint) override {
        calls.push_back("enter");
        text = DraggedText(data);
        keys = keyState;
        return DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint point) override {
        calls.push_back("over");
        return !text.IsEmpty() && dropArea.PtInRect(point) ? DROPEFFECT_LINK : DROPEFFECT_NONE;
    }
    void OnDragLeave(CWnd*) override { calls.push_back("leave"); }
    BOOL OnDrop(CWnd* window, COleDataObject*, DROPEFFECT effect, CPoint point) override {
        calls.push_back("drop");
        dropped = text;
        dropEffect = effect;
        dropPoint = point;
        window->Invalidate();
        return TRUE;
    }

    CRect dropArea{50, 50, 250, 150};
    CString text;
    CString dropped;
    DWORD keys = 0;
    DROPEFFECT dropEffect = DROPEFFECT_NONE;
    CPoint dropPoint;
    std::vector<std::string> calls;
};

// A view that registers its drop target and shows what was dropped.
class CDropView : public CWnd {
public:
    CDropView() {
        CreateEx(0, nullptr, "Ziel", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 420, 10, 300, 200, nullptr, nullptr);
        target.Register(this);
    }
    CTextDropTarget target;

protected:
    void OnPaint() {
        CPaintDC dc(this);
        dc.FillSolidRect(&target.dropArea, RGB(255, 255, 255));
        dc.TextOut(60, 60, target.dropped);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDropView, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

// A window with a tree whose items start drags of their text.
class CTreeSource : public CWnd {
public:
    CTreeSource() {
        CreateEx(0, nullptr, "Quelle", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, nullptr, nullptr);
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(5, 5, 380, 280), this, kTree);
        root = tree.InsertItem("Netzwerk");
        device = tree.InsertItem("Ger\xE4t 1", root);
        tree.Expand(root, TVE_EXPAND);
    }
    // Presses on the item and moves past the drag distance, as the user starts a drag.
    void DragItem(HTREEITEM item) {
        auto* view = qobject_cast<QTreeWidget*>(WidgetOf(tree.m_hWnd));
        CRect label;
        tree.GetItemRect(item, &label, TRUE);
        const QPoint at = view->viewport()->mapFrom(view, QPoint(label.CenterPoint().x, label.CenterPoint().y));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseMove(view->viewport(), at + QPoint(20, 15));
        QTest::mouseMove(view->viewport(), at + QPoint(40, 30));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + QPoint(40, 30));
    }

    CTreeCtrl tree;
    HTREEITEM root = nullptr;
    HTREEITEM device = nullptr;
    CString dragText; // what the next drag carries; by default the item's label
    bool useLabel = true;
    std::vector<DROPEFFECT> results;

protected:
    void OnBeginDrag(NMHDR* header, LRESULT* result) {
        const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
        const CString text = useLabel ? tree.GetItemText(item) : dragText;
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<std::size_t>(text.GetLength()) + 1);
        std::memcpy(GlobalLock(memory), text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
        GlobalUnlock(memory);
        COleDataSource source;
        source.CacheGlobalData(CF_TEXT, memory);
        results.push_back(source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_LINK));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeSource, CWnd)
ON_NOTIFY(TVN_BEGINDRAG, kTree, OnBeginDrag)
END_MESSAGE_MAP()

TEST(DragDrop, TreeItemDraggedIntoTheDropAreaDeliversItsText) {
    CTreeSource source;
    CDropView view;
    DragSession::ScriptNextDrag(
        {{source.tree.m_hWnd, CPoint(30, 30)}, {view.m_hWnd, CPoint(10, 10)}, {view.m_hWnd, CPoint(100, 100)}});
    source.DragItem(source.device);

    ASSERT_EQ(source.results, std::vector<DROPEFFECT>{DROPEFFECT_LINK});
    EXPECT_STREQ(view.target.dropped, "Ger\xE4t 1");
    EXPECT_EQ(view.target.dropEffect, DROPEFFECT_LINK);
    EXPECT_EQ(view.target.dropPoint, CPoint(100, 100));
    EXPECT_EQ(view.target.keys, MK_LBUTTON);
    // Entering offers nothing yet; the move right after it and the next decide.
    EXPECT_EQ(view.target.calls, (std::vector<std::string>{"enter", "over", "over", "drop"}));

    view.UpdateWindow();
    const std::string path = afxwin::testing::SaveScreenshot(view.m_hWnd, "ole_drop_view");
    ASSERT_FALSE(path.empty());
    afxwin::testing::SaveScreenshot(source.m_hWnd, "ole_drag_source_tree");
    // The dropped text is drawn in the drop area (dark pixels on its white).
    const QImage image(QString::fromStdString(path));
    EXPECT_GT(ole_test::DarkPixels(image, QRect(60, 60, 60, 16)), 10);
}

TEST(DragDrop, DragThatEndsWhereNoDropIsOfferedDropsNothing) {
    struct Case {
        const char* what;
        const char* text;
        CPoint end;
    };
    const Case cases[] = {
        {"outside the drop area", "Ger\xE4t 1", CPoint(10, 180)},
        {"empty text", "", CPoint(100, 100)},
    };
    for (const Case& c : cases) {
        CTreeSource source;
        source.useLabel = false;
        source.dragText = c.text;
        CDropView view;
        DragSession::ScriptNextDrag({{view.m_hWnd, CPoint(100, 100)}, {view.m_hWnd, c.end}});
        source.DragItem(source.device);
        EXPECT_EQ(source.results, std::vector<DROPEFFECT>{DROPEFFECT_NONE}) << c.what;
        EXPECT_TRUE(view.target.dropped.IsEmpty()) << c.what;
        EXPECT_EQ(view.target.calls.back(), "leave") << c.what;
    }
}

TEST(DragDrop, DragLeavingTheViewEndsThereAndRevokedTargetHearsNothing) {
    CTreeSource source;
    CDropView view;
    DragSession::ScriptNextDrag({{view.m_hWnd, CPoint(100, 100)}, {source.m_hWnd, CPoint(10, 10)}});
    source.DragItem(source.device);
    EXPECT_EQ(source.results.back(), DROPEFFECT_NONE);
    EXPECT_EQ(view.target.calls, (std::vector<std::string>{"enter", "over", "leave"}));

    view.target.Revoke();
    view.target.calls.clear();
    DragSession::ScriptNextDrag({{view.m_hWnd, CPoint(100, 100)}});
    source.DragItem(source.device);
    EXPECT_EQ(source.results.back(), DROPEFFECT_NONE);
    EXPECT_TRUE(view.target.calls.empty());
}

TEST(DragDrop, PlainTextFromAnotherProgramArrivesAsWindows1252) {
    CDropView view;
    QMimeData mime;
    mime.setText(QString::fromUtf8("Z\xC3\xA4hler \xE2\x82\xAC \xE4\xB8\xAD"));
    QWidget* widget = WidgetOf(view.m_hWnd);
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(widget, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // a-umlaut and the euro sign have cp1252 bytes; the CJK character becomes '?'.
    EXPECT_STREQ(view.target.text, "Z\xE4hler \x80 ?");
    EXPECT_EQ(view.target.keys, MK_LBUTTON | MK_SHIFT);

    QDragMoveEvent move(QPoint(100, 100), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(move.dropAction(), Qt::LinkAction);
}

} // namespace
