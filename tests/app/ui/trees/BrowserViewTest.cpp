// The tree view base as the project tree uses it: the id maps behind FindItemById, the re-keying
// of SetNewItemID, RemoveItem of stale and null items, the selected state, and the drag of a
// device item's id as text.
#include "TreeFixture.h"

#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/ole/COleDataObject.h"
#include "afxwin/ole/COleDropTarget.h"
#include "afxwin/ole/DragSession.h"
#include "afxwin/testing/WindowTesting.h"

#include <QTest>
#include <QTreeWidget>

namespace {

using treetest::TreeProgram;

// The project tree emptied, with a workspace item, a project below it and a router below that.
class BrowserViewTest : public TreeProgram {
protected:
    void SetUp() override {
        TreeProgram::SetUp();
        ASSERT_TRUE(Project().DeleteAllItems());
        root = Project().AddItem(TVI_ROOT, "Arbeitsbereich", 0, 0, "WORKSPACE", "w-1");
        project = Project().AddItem(root, "Projekt", 1, 1, "PROJECT", "p-1");
        router = Project().AddItem(project, "Zentrale", 3, 7, "DEVICE_ROUTER", "d-1");
        ASSERT_NE(router, nullptr);
    }
    CTreeCtrl& Control() { return Project().GetTreeCtrl(); }

    HTREEITEM root = nullptr, project = nullptr, router = nullptr;
};

TEST_F(BrowserViewTest, FindItemByIdServesTheMapWhileTheControlKnowsTheItemAndWalksOtherwise) {
    // A mapped id: no walk, whatever the start and the flag.
    EXPECT_EQ(Project().FindItemById(nullptr, "d-1", FALSE), router);
    // An id the map does not hold is walked for from the start and cached.
    HTREEITEM second = Project().AddItem(project, "Heizung", 3, 7, "DEVICE_ROUTER", "d-2");
    Project().ResetMapItem();
    EXPECT_EQ(Project().FindItemById(root, "d-2", FALSE), nullptr) << "not recursive: only the root's level";
    EXPECT_EQ(Project().FindItemById(root, "d-2", TRUE), second);
    EXPECT_EQ(Project().GetMapItem("d-2"), second);
    // A mapped item the control has forgotten is no answer: the entry goes and the tree is walked.
    Control().DeleteItem(second);
    EXPECT_EQ(Project().FindItemById(root, "d-2", TRUE), nullptr);
    EXPECT_EQ(Project().GetMapItem("d-2"), nullptr);
}

TEST_F(BrowserViewTest, ANewIdMovesTheMapsSoTheItemGoesOnceUnderTheNewIdAndNeverAgain) {
    Project().SetNewItemID(router, "d-neu");
    EXPECT_EQ(Project().GetIDFromItem(router), "d-neu");
    EXPECT_EQ(Project().GetMapItem("d-1"), nullptr);
    EXPECT_EQ(Project().GetMapItem("d-neu"), router);
    EXPECT_EQ(Project().FindItemById(root, "d-neu", TRUE), router);
    EXPECT_EQ(Project().FindItemById(root, "d-1", TRUE), nullptr);
    EXPECT_TRUE(Project().RemoveItemWithId("d-neu"));
    EXPECT_EQ(Control().GetChildItem(project), nullptr);
    EXPECT_TRUE(Project().RemoveItemWithId("d-1")) << "an id the map does not hold is no failure";
    // Emptying the tree deletes each record once (AddressSanitizer sees a second delete).
    EXPECT_TRUE(Project().DeleteAllItems());
    EXPECT_EQ(Project().GetCount(), 0u);
}

TEST_F(BrowserViewTest, RemoveItemTakesTheBranchWithItsEntriesAndSparesStaleAndNullItems) {
    EXPECT_TRUE(Project().RemoveItem(nullptr));
    HTREEITEM stale = Project().AddItem(project, "weg", 3, 7, "DEVICE_ROUTER", "d-9");
    Control().DeleteItem(stale);
    EXPECT_TRUE(Project().RemoveItem(stale));
    EXPECT_EQ(Project().GetMapItem("d-9"), stale) << "the maps stay as they were";

    EXPECT_TRUE(Project().RemoveItem(project));
    EXPECT_EQ(Project().GetMapItem("p-1"), nullptr);
    EXPECT_EQ(Project().GetMapItem("d-1"), nullptr);
    EXPECT_EQ(Project().GetCount(), 1u);
    EXPECT_EQ(Project().GetIDFromItem(project), "");
    EXPECT_EQ(Project().GetItemType(project), "");
}

TEST_F(BrowserViewTest, TypesAndSelectionStates) {
    HTREEITEM bare = Control().InsertItem("ohne Satz", root);
    EXPECT_EQ(Project().GetItemType(bare), "");
    EXPECT_EQ(Project().GetIDFromItem(bare), "");
    HTREEITEM lower = Project().AddItem(root, "klein", 3, 7, "device_router", "d-3");
    EXPECT_TRUE(Project().IsDropSource(lower));
    EXPECT_FALSE(Project().IsDropSource(project));
    EXPECT_EQ(Project().FindItemByType(root, "DEVICE_ROUTER", TRUE), router) << "the type compares exactly";
    EXPECT_EQ(Project().CountChildItem(root), 3);
    EXPECT_EQ(Project().CountChildItem(nullptr), -1);

    EXPECT_FALSE(Project().SelectItemWithId("d-1")) << "no root item";
    EXPECT_FALSE(Project().SelectItem(nullptr));
}

TEST_F(BrowserViewTest, SelectionStateAndConnectedImagesOverAnOpenedWorkspace) {
    OpenWorkspace(treetest::SampleWorkspace());
    HTREEITEM heating = ItemWithLabel(Project(), "Heizung");
    ASSERT_NE(heating, nullptr);
    ASSERT_TRUE(Project().SelectItemWithId(Project().GetIDFromItem(heating)));
    EXPECT_EQ(Project().GetSelectedItem(), heating);
    Project().DeselectAll();
    EXPECT_EQ(Project().GetSelectedItem(), heating) << "the caret stays";
    EXPECT_EQ(Control().GetItemState(heating, TVIS_SELECTED), 0u);
    Project().DeselectAll();
    EXPECT_EQ(Control().GetItemState(heating, TVIS_SELECTED), 0u);
    EXPECT_FALSE(Project().SelectItemWithId("nirgends"));

    Project().SetDeviceImage(heating, 8, 8);
    EXPECT_TRUE(Project().IsConnectedImage());
    EXPECT_TRUE(Project().SetAllDevicesWithDisconectedImage());
    EXPECT_FALSE(Project().IsConnectedImage());
    int image = -1, selected = -1;
    Control().GetItemImage(heating, image, selected);
    EXPECT_EQ(image, 3);
    EXPECT_EQ(selected, 7);
    // The routers only: a sub-device keeps its images.
    Control().GetItemImage(ItemWithLabel(Project(), "Aussen"), image, selected);
    EXPECT_EQ(image, 9);
}

// Takes the dragged text as the program's drop targets do.
class TextTarget : public COleDropTarget {
public:
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD, CPoint) override {
        HGLOBAL memory = data->GetGlobalData(CF_TEXT);
        if (const auto* bytes = static_cast<const char*>(GlobalLock(memory)); bytes != nullptr)
            text = bytes;
        GlobalUnlock(memory);
        GlobalFree(memory);
        return text.IsEmpty() ? DROPEFFECT_NONE : DROPEFFECT_LINK;
    }
    BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) override {
        dropped = text;
        return TRUE;
    }
    CString text;
    CString dropped;
};

TEST_F(BrowserViewTest, DraggingADeviceDeliversItsIdAsTextAndTheWorkspaceIsNotDragged) {
    CWnd target;
    ASSERT_TRUE(target.CreateEx(0, nullptr, "Ziel", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 10, 200, 150, nullptr,
                                nullptr));
    TextTarget drop;
    ASSERT_TRUE(drop.Register(&target));
    afxwin::DragSession::ScriptNextDrag({{target.m_hWnd, CPoint(20, 20)}, {target.m_hWnd, CPoint(50, 50)}});
    Project().BeginDrag(router);
    EXPECT_EQ(drop.dropped, "d-1");
    EXPECT_EQ(Project().GetSelectedItem(), router);

    drop.dropped.Empty();
    afxwin::DragSession::ScriptNextDrag({{target.m_hWnd, CPoint(20, 20)}, {target.m_hWnd, CPoint(50, 50)}});
    Project().BeginDrag(root);
    EXPECT_EQ(Project().GetSelectedItem(), root) << "selected, not dragged";
    EXPECT_TRUE(drop.dropped.IsEmpty());
    drop.Revoke();
    target.DestroyWindow();
    // The next drag is real again.
    afxwin::DragSession::ScriptNextDrag({});
}

} // namespace
