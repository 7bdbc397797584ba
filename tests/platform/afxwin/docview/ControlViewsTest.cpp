// Views that are controls: the tree, list and rich edit views are their control's window and
// reach it through their accessor; the control draws itself.
#include "afxwin/docview/CListView.h"
#include "afxwin/docview/CRichEditView.h"
#include "afxwin/docview/CTreeView.h"
#include "afxwin/testing/WindowTesting.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class ControlViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Ansichten", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                    nullptr));
    }
    // Views delete themselves with their windows, so they are made on the heap.
    template <class View> View* Make(UINT id) {
        auto* view = new View;
        EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 180), &parent, id));
        return view;
    }
    CWnd parent;
};

TEST_F(ControlViewsTest, EachViewIsItsControlsWindow) {
    auto* tree = Make<CTreeView>(1);
    EXPECT_EQ(tree->GetClassName(), CString("SysTreeView32"));
    EXPECT_EQ(tree->GetTreeCtrl().m_hWnd, tree->m_hWnd);
    HTREEITEM root = tree->GetTreeCtrl().InsertItem("Netzwerk");
    tree->GetTreeCtrl().InsertItem("Anlage 1", root);
    EXPECT_EQ(tree->GetTreeCtrl().GetCount(), 2u);
    EXPECT_TRUE(tree->GetStyle() & TVS_HASLINES);
    EXPECT_EQ(CWnd::FromHandlePermanent(tree->m_hWnd), static_cast<CWnd*>(tree));

    auto* list = Make<CListView>(2);
    EXPECT_EQ(list->GetClassName(), CString("SysListView32"));
    EXPECT_TRUE(list->GetStyle() & LVS_REPORT);
    list->GetListCtrl().InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    EXPECT_EQ(list->GetListCtrl().InsertItem(0, "Eintrag"), 0);
    EXPECT_EQ(list->GetListCtrl().GetItemCount(), 1);

    auto* edit = Make<CRichEditView>(3);
    EXPECT_EQ(edit->GetClassName(), CString("RichEdit20A"));
    edit->GetRichEditCtrl().SetWindowText("Protokoll");
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, CString("Protokoll"));
    // The view lifts a rich edit's 32767-character default, as the platform's view does.
    EXPECT_EQ(edit->GetRichEditCtrl().GetLimitText(), 0x0FFFFFFF);
    const CString longText(std::string(40000, 'x').c_str());
    edit->GetRichEditCtrl().SetSel(0, -1);
    edit->GetRichEditCtrl().ReplaceSel(longText);
    EXPECT_EQ(edit->GetRichEditCtrl().GetTextLength(), 40000);

    // The tree still paints itself: its screenshot is not the empty backing of a view.
    list->ShowWindow(SW_HIDE);
    edit->ShowWindow(SW_HIDE);
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(parent.m_hWnd, "docview-tree-view").empty());
}

} // namespace
