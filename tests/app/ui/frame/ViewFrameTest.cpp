// The layout builder in a test frame: a tree with every node kind and test classes in every
// role (views, a form view, a tab window nested in a tab window, a splitter as a tab page, the
// bottom tab pane with the layer's list view), a page class of no kind and a view that cannot
// be made; activation, tabs, the keyboard, captions after a language switch and release.
#include "app/ui/frame/CVARDOTabDisplay.h"
#include "app/ui/controls/CVARDOTabItem.h"
#include "app/ui/controls/CVARDOTabTree.h"
#include "app/ui/frame/CVARDOViewFrame.h"
#include "app/ui/frame/CVARDOViewObject.h"

#include "app/ui/shell/CVARDOManagerApp.h"

#include "AppTestSupport.h"
#include "LayoutTestResource.h"
#include "LayoutWindows.h"
#include "afx/AfxResource.h"
#include "afxwin/docview/CListView.h"
#include "afxwin/docview/CSplitterWnd.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/InputState.h"

#include <gtest/gtest.h>

#include <map>

using namespace layouttest;

namespace {

using Node = CVARDOViewObject;

// The test layout: splitter 1 of two rows; in row 0 splitter 2 with a view (3) beside a tab
// window (4: a view, a page of no kind, a form view, a nested tab window with a view and a
// splitter page of two views); in row 1 the bottom tab pane (13: the list view, a view that
// cannot be made).
class ViewFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        RefusingTabs::refused.clear();
        ASSERT_TRUE(frame.Open());
        CCreateContext* context = &frame.context;
        CVARDOViewFrame& b = frame.builder;
        add(0, new Node(1, "", 2, 1, context));
        add(1, new Node(2, 0, 0, 1, 2, context));
        add(2, new Node(3, 0, 0, context, RUNTIME_CLASS(PlainView), 200, 140));
        add(2, new Node(4, 0, 1, context, RUNTIME_CLASS(RefusingTabs), 50, 240));
        add(4, new Node(5, "eins", context, RUNTIME_CLASS(PlainView)));
        add(4, new Node(12, "keine", context, RUNTIME_CLASS(PlainWnd)));
        add(4, new Node(6, "Formular", context, RUNTIME_CLASS(TestForm)));
        add(4, new Node(7, "innen", context, RUNTIME_CLASS(RefusingTabs)));
        add(7, new Node(8, "vier", context, RUNTIME_CLASS(OtherView)));
        add(7, new Node(9, "geteilt", 1, 2, context));
        add(9, new Node(10, 0, 0, context, RUNTIME_CLASS(PlainView), 100, 100));
        add(9, new Node(11, 0, 1, context, RUNTIME_CLASS(OtherView), 100, 100));
        add(1, new Node(13, 1, 0, context, RUNTIME_CLASS(CVARDOTabDisplay), 200, 200));
        add(13, new Node(14, "Nachrichten", context, RUNTIME_CLASS(CListView)));
        add(13, new Node(15, "Monitor", context, RUNTIME_CLASS(FailingView)));
        node(3)->SetPaneKey('W');
        node(6)->SetPaneKey('F');
        ASSERT_EQ(b.GetObjectCount(), 15);
        ASSERT_TRUE(b.Create(&frame));
        activeAfterCreate = b.GetActiveObject();
        // The tests start on the first pages.
        ASSERT_TRUE(tabs(7)->SetActivePane(0, TRUE));
        ASSERT_TRUE(tabs(4)->SetActivePane(0, TRUE));
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        afxwin::InputState::Instance().SetModifiers(Qt::NoModifier);
        frame.builder.Destroy();
        frame.DestroyWindow();
    }
    void add(int parent, Node* object) {
        nodes[object->GetId()] = object;
        ASSERT_TRUE(parent == 0 ? frame.builder.Add(object) : frame.builder.Add(nodes[parent], object));
    }
    Node* node(int id) { return frame.builder.Get(id); }
    CVARDOTabWnd* tabs(int id) { return dynamic_cast<CVARDOTabWnd*>(node(id)->GetWnd()); }
    BOOL key(UINT message, WPARAM key, CWnd* window, Qt::KeyboardModifiers modifiers) {
        afxwin::InputState::Instance().SetModifiers(modifiers);
        MSG msg{};
        msg.hwnd = window != nullptr ? window->GetSafeHwnd() : nullptr;
        msg.message = message;
        msg.wParam = key;
        return frame.builder.ProcessMessage(&msg);
    }

    LayoutFrame frame;
    std::map<int, Node*> nodes;
    Node* activeAfterCreate = nullptr;
};

TEST_F(ViewFrameTest, BuildsEveryKindAndLeavesFailedCellsAndPagesEmpty) {
    struct Row {
        int id;
        CRuntimeClass* windowClass; // null: the node has no window
        int parent;                 // the node whose window is the parent window; 0 the frame
    };
    const Row rows[] = {
        {1, RUNTIME_CLASS(CSplitterWnd), 0},
        {2, RUNTIME_CLASS(CSplitterWnd), 1},
        {3, RUNTIME_CLASS(PlainView), 2},
        {4, RUNTIME_CLASS(RefusingTabs), 2},
        {5, RUNTIME_CLASS(PlainView), 4},
        {12, nullptr, 0},
        {6, RUNTIME_CLASS(TestForm), 4},
        {7, RUNTIME_CLASS(RefusingTabs), 4},
        {8, RUNTIME_CLASS(OtherView), 7},
        {9, RUNTIME_CLASS(CSplitterWnd), 7},
        {10, RUNTIME_CLASS(PlainView), 9},
        {11, RUNTIME_CLASS(OtherView), 9},
        {13, RUNTIME_CLASS(CVARDOTabDisplay), 1},
        {14, RUNTIME_CLASS(CListView), 13},
        {15, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        CWnd* window = node(row.id)->GetWnd();
        if (row.windowClass == nullptr) {
            EXPECT_EQ(window, nullptr);
            continue;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(::IsWindow(window->GetSafeHwnd()));
        EXPECT_TRUE(window->IsKindOf(row.windowClass));
        CWnd* parent = row.parent == 0 ? static_cast<CWnd*>(&frame) : node(row.parent)->GetWnd();
        EXPECT_EQ(node(row.id)->GetParentWnd(), parent);
        EXPECT_EQ(window->GetParent()->GetSafeHwnd(), parent->GetSafeHwnd());
    }
    EXPECT_EQ(node(12)->GetKind(), 0);
    // Create made the first node that can take the focus the active pane.
    ASSERT_NE(activeAfterCreate, nullptr);
    EXPECT_TRUE(activeAfterCreate->CanFocus());
    // The pages made, in order; the first shown, the later ones hidden until activated; each
    // tab item found under its node's unique id.
    EXPECT_EQ(tabs(4)->GetItemCount(), 3);
    EXPECT_EQ(tabs(7)->GetItemCount(), 2);
    EXPECT_EQ(tabs(13)->GetItemCount(), 1);
    for (int id : {5, 6, 7, 8, 9, 14}) {
        SCOPED_TRACE(id);
        CVARDOTabItem* item = frame.builder.GetTabItemWithId(node(id)->GetUniqueId());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetWnd(), node(id)->GetWnd());
        EXPECT_EQ(item->GetKey(), node(id)->GetUniqueId());
    }
    EXPECT_TRUE(node(5)->GetWnd()->IsWindowVisible());
    EXPECT_FALSE(node(6)->GetWnd()->IsWindowVisible());
    EXPECT_FALSE(node(7)->GetWnd()->IsWindowVisible());
    EXPECT_EQ(tabs(4)->GetActiveTabLabel(), "eins");
    // As the main frame does on its first size event: the nested splitter's row gets its height.
    auto* root = static_cast<CSplitterWnd*>(node(1)->GetWnd());
    root->SetRowInfo(0, 450, 20);
    frame.RecalcLayout();
    root->RecalcLayout();
    EXPECT_TRUE(afxwin::testing::RunUntil(
        [&] {
            CRect page;
            node(5)->GetWnd()->GetClientRect(&page);
            return page.Width() > 0 && page.Height() > 0;
        },
        2000));
    EXPECT_NE(afxwin::testing::SaveScreenshot(frame.GetSafeHwnd(), "layout_every_kind"), "");
}

TEST_F(ViewFrameTest, AddRefusesNullAndHeldNodes) {
    EXPECT_FALSE(frame.builder.Add(nullptr));
    EXPECT_FALSE(frame.builder.Add(node(5)));
    EXPECT_FALSE(frame.builder.Add(node(4), node(8)));
    EXPECT_EQ(frame.builder.GetObjectCount(), 15);
    EXPECT_EQ(frame.builder.findObject(node(8)->GetUniqueId().MakeUpper()), node(8));
}

TEST_F(ViewFrameTest, SetActivePaneBringsNestedPagesToTheFront) {
    frame.builder.Enable(node(10), FALSE);
    struct Row {
        int id;
        BOOL result;
        int outerTab; // the active tab of node 4 afterwards
        int innerTab; // of node 7
    };
    const Row rows[] = {
        {8, TRUE, 2, 0},   // the view in the nested tab window
        {11, TRUE, 2, 1},  // a view in the splitter page of the nested tab window
        {6, TRUE, 1, 1},   // the form view
        {1, FALSE, 1, 1},  // a splitter
        {4, FALSE, 1, 1},  // a tab window
        {10, FALSE, 1, 1}, // a disabled view
        {5, TRUE, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        CView* before = frame.GetActiveView();
        EXPECT_EQ(frame.builder.SetActivePane(node(row.id)), row.result);
        EXPECT_EQ(tabs(4)->GetActiveTab(), row.outerTab);
        EXPECT_EQ(tabs(7)->GetActiveTab(), row.innerTab);
        CWnd* expected = row.result ? node(row.id)->GetWnd() : before;
        EXPECT_EQ(static_cast<CWnd*>(frame.GetActiveView()), expected);
        if (row.result) {
            EXPECT_EQ(frame.builder.GetActiveObject(), node(row.id));
        }
    }
    apptest::LogCapture log;
    EXPECT_FALSE(frame.builder.SetActivePane(nullptr));
    EXPECT_NE(log.Lines().find("CVARDOViewFrame::SetActivePane - Invalid object"), std::string::npos);
}

TEST_F(ViewFrameTest, RefusedTabFailsActivationWithItsIndex) {
    RefusingTabs::refused = {2};
    apptest::LogCapture log;
    EXPECT_FALSE(frame.builder.SetActivePane(node(8)));
    EXPECT_NE(log.Lines().find("CVARDOViewFrame::SetActivePane - Failed to set active pane with index: 2"),
              std::string::npos);
    EXPECT_EQ(tabs(4)->GetActiveTab(), 0);
}

TEST_F(ViewFrameTest, TabsOfTheActivePageAreNotShownOrHidden) {
    struct Row {
        const char* operation;
        int id;
        BOOL show;
        BOOL result;
        BOOL visibleAfter;
    };
    const Row rows[] = {
        {"EnableTab", 5, FALSE, FALSE, TRUE}, // the active tab
        {"ShowTab", 5, FALSE, FALSE, TRUE},   {"ShowTab", 6, FALSE, TRUE, FALSE},     {"ShowTab", 6, TRUE, TRUE, TRUE},
        {"EnableTab", 7, FALSE, TRUE, FALSE}, {"EnableTab", 10, FALSE, FALSE, FALSE}, // not a page of a tab window
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.operation) + " " + std::to_string(row.id));
        Node* object = node(row.id);
        const BOOL result =
            std::string(row.operation) == "ShowTab" ? object->ShowTab(row.show) : object->EnableTab(row.show);
        EXPECT_EQ(result, row.result);
        BOOL visible = FALSE;
        if (object->IsTabVisible(visible)) {
            EXPECT_EQ(visible, row.visibleAfter);
        }
    }
    BOOL enabled = TRUE;
    EXPECT_TRUE(node(7)->IsEnabled(enabled));
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(node(7)->SetActive());
}

TEST_F(ViewFrameTest, CtrlTabWrapsThroughThePagesAndSkipsRefusingOnes) {
    const Qt::KeyboardModifiers back = Qt::ControlModifier | Qt::ShiftModifier;
    struct Row {
        int tabWindow; // the node whose tabs the key moves through
        int from;
        int source; // the node of the view that has the key
        Qt::KeyboardModifiers modifiers;
        std::set<int> refused;
        int to;
    };
    const Row rows[] = {
        {4, 0, 5, Qt::ControlModifier, {}, 1},
        {4, 1, 6, back, {}, 0},
        {4, 0, 5, back, {}, 2},                 // the first goes to the last
        {7, 1, 10, Qt::ControlModifier, {}, 0}, // the last goes to the first (from a splitter page)
        {4, 0, 5, Qt::ControlModifier, {1}, 2}, // a refusing tab is stepped over
        {4, 0, 5, back, {1, 2}, 0},             // every other one refuses: the active tab stays
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.tabWindow) + " from " + std::to_string(row.from));
        RefusingTabs::refused.clear();
        ASSERT_TRUE(tabs(row.tabWindow)->SetActivePane(row.from, TRUE));
        RefusingTabs::refused = row.refused;
        EXPECT_TRUE(key(WM_KEYDOWN, VK_TAB, node(row.source)->GetWnd(), row.modifiers));
        EXPECT_EQ(tabs(row.tabWindow)->GetActiveTab(), row.to);
    }
    RefusingTabs::refused.clear();
    struct Unused {
        const char* what;
        CWnd* window;
        Qt::KeyboardModifiers modifiers;
    };
    const Unused unused[] = {
        {"the frame itself", &frame, Qt::ControlModifier},
        {"outside any view", node(1)->GetWnd(), Qt::ControlModifier},
        {"without Ctrl", node(5)->GetWnd(), Qt::NoModifier},
        {"no window", nullptr, Qt::ControlModifier},
    };
    for (const Unused& row : unused) {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(key(WM_KEYDOWN, VK_TAB, row.window, row.modifiers));
    }
    frame.builder.SetTabKeys(FALSE);
    EXPECT_FALSE(key(WM_KEYDOWN, VK_TAB, node(5)->GetWnd(), Qt::ControlModifier));
}

TEST_F(ViewFrameTest, AltPaneKeysActivateTheirNodes) {
    EXPECT_TRUE(key(WM_SYSKEYDOWN, 'F', nullptr, Qt::AltModifier));
    EXPECT_EQ(tabs(4)->GetActiveTab(), 1);
    EXPECT_EQ(static_cast<CWnd*>(frame.GetActiveView()), node(6)->GetWnd());
    EXPECT_TRUE(key(WM_SYSKEYDOWN, 'W', nullptr, Qt::AltModifier));
    EXPECT_EQ(static_cast<CWnd*>(frame.GetActiveView()), node(3)->GetWnd());
    EXPECT_FALSE(key(WM_SYSKEYDOWN, 'Q', nullptr, Qt::AltModifier));
    EXPECT_FALSE(key(WM_KEYUP, 'F', nullptr, Qt::AltModifier));
}

TEST_F(ViewFrameTest, CaptionsFollowTheLanguageLibrary) {
    // The left pane's pages, keyed after node 3 as the main frame keys them.
    auto* trees = new CVARDOTabTree;
    trees->SetAutoDelete(TRUE);
    ASSERT_TRUE(trees->Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 200, 140), node(3)->GetWnd(), 1));
    for (int page = 0; page < 3; ++page) {
        CVARDOTabItem* item = trees->CreatePane("Baum", RUNTIME_CLASS(PlainView), &frame.context, nullptr);
        ASSERT_NE(item, nullptr);
        CString pageKey;
        pageKey.Format("%s::%d", static_cast<LPCSTR>(node(3)->GetUniqueId()), page);
        frame.builder.AddTabItem(pageKey, item);
    }
    CVARDOManagerApp app;
    app.SetLanguage(CVARDOManagerAppCore::LANGUAGE_EN);
    ASSERT_EQ(app.GetLanguageIndex(), CVARDOManagerAppCore::LANGUAGE_EN);
    EXPECT_TRUE(frame.builder.RedrawAllObjects());
    app.FreeLanguagesLibrary();
    AfxSetResourceHandle(AfxGetInstanceHandle());

    struct Row {
        CVARDOTabWnd* tabs;
        int index;
        const char* caption;
    };
    const Row rows[] = {
        {tabs(4), 0, "en-33050"}, {tabs(4), 1, "en-33051"}, {tabs(4), 2, "en-33052"},
        {tabs(7), 0, "en-33082"}, {tabs(7), 1, "en-33083"}, {tabs(13), 0, "en-33090"},
        {trees, 0, "en-33091"},   {trees, 1, "en-33092"},   {trees, 2, "en-33229"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.tabs->GetTabCaption(row.index), row.caption);
        CString label;
        ASSERT_TRUE(row.tabs->GetTabLabel(row.index, label));
        EXPECT_EQ(label, row.caption);
    }
    // Node 15 is named after the device family of the running edition.
    EXPECT_EQ(node(15)->GetCaption(), app.GetDeviceFamilyName());
    EXPECT_FALSE(node(15)->GetCaption().IsEmpty());
}

TEST_F(ViewFrameTest, IconsLoadOnceFromTheCurrentModule) {
    Node* object = node(14);
    EXPECT_TRUE(object->SetIcon(IDI_LAYOUT_PANE));
    EXPECT_NE(object->GetIcon(), nullptr);
    EXPECT_FALSE(object->SetIcon(IDI_LAYOUT_PANE));
    EXPECT_FALSE(node(5)->SetIcon(4999)); // no such icon
    EXPECT_TRUE(node(5)->SetIcon(0));
    EXPECT_EQ(node(5)->GetIcon(), nullptr);
}

// Counts its releases.
class CountedNode : public CVARDOViewObject {
public:
    using CVARDOViewObject::CVARDOViewObject;
    ~CountedNode() override { ++released; }
    static int released;
};
int CountedNode::released = 0;

TEST(ViewFrameRelease, DestroyAfterAPartialBuildReleasesEveryNode) {
    LayoutFrame frame;
    ASSERT_TRUE(frame.Open());
    CountedNode::released = 0;
    CVARDOViewFrame builder;
    auto* top = new CountedNode(1, "", 1, 2, &frame.context);
    ASSERT_TRUE(builder.Add(top));
    ASSERT_TRUE(builder.Add(top, new CountedNode(3, 0, 0, &frame.context, RUNTIME_CLASS(PlainView), 10, 10)));
    ASSERT_TRUE(builder.Add(top, new CountedNode(4, 0, 1, &frame.context, RUNTIME_CLASS(FailingView), 10, 10)));
    // A view cell with no splitter above it fails the build; the top node after it is never made.
    ASSERT_TRUE(builder.Add(new CountedNode(13, 0, 0, &frame.context, RUNTIME_CLASS(PlainView), 10, 10)));
    auto* never = new CountedNode(2, "", 2, 1, &frame.context);
    ASSERT_TRUE(builder.Add(never));
    ASSERT_TRUE(builder.Add(never, new CountedNode(15, 0, 0, &frame.context, RUNTIME_CLASS(PlainView), 10, 10)));
    apptest::LogCapture log;
    EXPECT_FALSE(builder.Create(&frame));
    EXPECT_NE(log.Lines().find("CVARDOViewFrame::Create - Failed to create view object"), std::string::npos);
    EXPECT_EQ(never->GetWnd(), nullptr);
    EXPECT_TRUE(builder.Destroy());
    EXPECT_EQ(CountedNode::released, 6);
    EXPECT_EQ(builder.GetObjectCount(), 0);
    EXPECT_EQ(builder.Get(1), nullptr);
    frame.DestroyWindow();
}

} // namespace

// A node lets go of its window: a view deletes itself with its window, asked or not; a node
// without a window stays as it is; the builder's release afterwards frees nothing twice.
TEST_F(ViewFrameTest, DestroyOfANodeLetsGoOfItsWindowOnce) {
    struct Case {
        int id;
        BOOL destroyWindow;
    };
    for (const Case& c : {Case{3, TRUE}, Case{10, FALSE}, Case{11, TRUE}}) {
        SCOPED_TRACE(c.id);
        const HWND window = node(c.id)->GetWnd()->GetSafeHwnd();
        ASSERT_TRUE(::IsWindow(window));
        node(c.id)->Destroy(c.destroyWindow);
        EXPECT_EQ(node(c.id)->GetWnd(), nullptr);
        EXPECT_FALSE(::IsWindow(window));
        EXPECT_FALSE(node(c.id)->CanFocus());
        node(c.id)->Destroy(TRUE);
    }
    node(12)->Destroy(TRUE);
    EXPECT_EQ(node(12)->GetWnd(), nullptr);
    EXPECT_TRUE(::IsWindow(node(5)->GetWnd()->GetSafeHwnd())) << "the other panes stay";
    EXPECT_TRUE(frame.builder.Destroy());
    EXPECT_EQ(frame.builder.GetObjectCount(), 0);
}
