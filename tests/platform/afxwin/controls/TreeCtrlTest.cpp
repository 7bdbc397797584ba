// The tree control: items with data, images and states behind handles that go stale with their
// item; walks and sorted inserts; selection from code and from the user with the parent able to
// refuse it; expansion with its notifications; drop highlight apart from selection; label
// editing; hit tests; sorting; and a view's own mouse handlers before the tree's default.
#include "NotifiedParent.h"
#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/testing/WindowTesting.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

constexpr UINT kTree = 70;

struct Tree {
    NotifiedParent parent;
    CTreeCtrl tree;
    HTREEITEM workspace = nullptr, project = nullptr, device = nullptr, channel = nullptr;

    explicit Tree(DWORD style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT) {
        tree.Create(WS_CHILD | WS_VISIBLE | style, CRect(5, 5, 380, 280), &parent, kTree);
        workspace = tree.InsertItem("Arbeitsbereich");
        project = tree.InsertItem("Projekt", workspace);
        device = tree.InsertItem("Ger\xE4t", 1, 2, project);
        channel = tree.InsertItem("Kanal 1", device);
        tree.SetItemData(device, 42);
        parent.seen.clear();
    }
    QTreeWidget* View() const { return qobject_cast<QTreeWidget*>(WidgetOf(tree.m_hWnd)); }
    QPoint LabelCentre(HTREEITEM item) const {
        CRect rect;
        tree.GetItemRect(item, &rect, TRUE);
        return View()->viewport()->mapFrom(View(), QPoint(rect.CenterPoint().x, rect.CenterPoint().y));
    }
};

int TreeByDataDescending(LPARAM a, LPARAM b, LPARAM) {
    return a < b ? 1 : a > b ? -1 : 0;
}

TEST(TreeCtrl, ItemsWalksAndStaleHandles) {
    Tree t;
    EXPECT_STREQ(t.tree.GetClassName(), "SysTreeView32");
    EXPECT_EQ(t.tree.GetCount(), 4u);
    EXPECT_EQ(t.tree.GetRootItem(), t.workspace);
    EXPECT_EQ(t.tree.GetChildItem(t.workspace), t.project);
    EXPECT_EQ(t.tree.GetParentItem(t.device), t.project);
    EXPECT_EQ(t.tree.GetParentItem(t.workspace), nullptr);
    EXPECT_STREQ(t.tree.GetItemText(t.device), "Ger\xE4t");
    EXPECT_EQ(t.tree.GetItemData(t.device), 42u);
    int image = -1, selected = -1;
    ASSERT_TRUE(t.tree.GetItemImage(t.device, image, selected));
    EXPECT_EQ(image, 1);
    EXPECT_EQ(selected, 2);
    EXPECT_TRUE(t.tree.ItemHasChildren(t.device));
    EXPECT_FALSE(t.tree.ItemHasChildren(t.channel));

    // Sorted, first and after-sibling inserts under the project.
    HTREEITEM b = t.tree.InsertItem("b-Ger\xE4t", t.project, TVI_SORT);
    HTREEITEM a = t.tree.InsertItem("A-Ger\xE4t", t.project, TVI_SORT);
    HTREEITEM first = t.tree.InsertItem("Erstes", t.project, TVI_FIRST);
    HTREEITEM after = t.tree.InsertItem("Danach", t.project, a);
    std::vector<CString> order;
    for (HTREEITEM item = t.tree.GetChildItem(t.project); item != nullptr; item = t.tree.GetNextSiblingItem(item))
        order.push_back(t.tree.GetItemText(item));
    EXPECT_EQ(order, (std::vector<CString>{"Erstes", "A-Ger\xE4t", "Danach", "b-Ger\xE4t", "Ger\xE4t"}));
    EXPECT_EQ(t.tree.GetPrevSiblingItem(after), a);
    EXPECT_EQ(t.tree.InsertItem("Fremd", reinterpret_cast<HTREEITEM>(0x12345)), nullptr);

    // Deleting a branch tells the parent of each item and leaves its handles finding nothing.
    t.parent.seen.clear();
    ASSERT_TRUE(t.tree.DeleteItem(t.device));
    EXPECT_EQ(t.parent.seen, (Notifications{{kTree, TVN_DELETEITEM}, {kTree, TVN_DELETEITEM}}));
    EXPECT_STREQ(t.tree.GetItemText(t.channel), "");
    EXPECT_FALSE(t.tree.SetItemText(t.device, "weg"));
    EXPECT_FALSE(t.tree.DeleteItem(t.device));
    EXPECT_EQ(t.tree.GetCount(), 6u);
    (void)b;
    (void)first;
    ASSERT_TRUE(t.tree.DeleteAllItems());
    EXPECT_EQ(t.tree.GetCount(), 0u);
    EXPECT_EQ(t.tree.GetRootItem(), nullptr);
}

TEST(TreeCtrl, SelectionFromCodeAndUserNotifiesAndCanBeRefused) {
    Tree t;
    std::vector<NMTREEVIEW> changes;
    bool refuse = false;
    t.parent.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code == TVN_SELCHANGED || header->code == TVN_SELCHANGING)
            changes.push_back(*reinterpret_cast<NMTREEVIEW*>(header));
        return header->code == TVN_SELCHANGING && refuse;
    };
    ASSERT_TRUE(t.tree.SelectItem(t.device));
    EXPECT_EQ(t.parent.seen, (Notifications{{kTree, TVN_SELCHANGING}, {kTree, TVN_SELCHANGED}}));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].action, TVC_UNKNOWN);
    EXPECT_EQ(changes[1].itemOld.hItem, nullptr);
    EXPECT_EQ(changes[1].itemNew.hItem, t.device);
    EXPECT_EQ(changes[1].itemNew.lParam, 42);
    EXPECT_EQ(t.tree.GetSelectedItem(), t.device);
    EXPECT_EQ(t.tree.GetItemState(t.device, TVIS_SELECTED), TVIS_SELECTED);
    EXPECT_TRUE(t.tree.GetItemState(t.project, TVIS_EXPANDED)); // a selected item is shown

    // The user's click on another item, refused by the parent: the selection stays.
    refuse = true;
    changes.clear();
    t.parent.seen.clear();
    QTest::mouseClick(t.View()->viewport(), Qt::LeftButton, {}, t.LabelCentre(t.project));
    EXPECT_EQ(t.parent.seen, (Notifications{{kTree, TVN_SELCHANGING}, {kTree, NM_CLICK}})) << "the click itself too";
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].action, TVC_BYMOUSE);
    EXPECT_EQ(changes[0].itemNew.hItem, t.project);
    EXPECT_EQ(t.tree.GetSelectedItem(), t.device);
    // Qt's current item goes back to the item the parent kept.
    EXPECT_TRUE(RunUntil(
        [&] {
            return t.View()->currentItem() != nullptr &&
                   t.View()->currentItem()->text(0) == QString::fromUtf8("Ger\xC3\xA4t");
        },
        1000));

    refuse = false;
    QTest::mouseClick(t.View()->viewport(), Qt::LeftButton, {}, t.LabelCentre(t.project));
    EXPECT_EQ(t.tree.GetSelectedItem(), t.project);

    // The drop highlight is apart from the selection.
    t.parent.seen.clear();
    ASSERT_TRUE(t.tree.SelectDropTarget(t.channel));
    EXPECT_TRUE(t.parent.seen.empty());
    EXPECT_EQ(t.tree.GetDropHilightItem(), t.channel);
    EXPECT_EQ(t.tree.GetItemState(t.channel, TVIS_DROPHILITED | TVIS_SELECTED), TVIS_DROPHILITED);
    EXPECT_EQ(t.tree.GetSelectedItem(), t.project);
}

TEST(TreeCtrl, ExpansionNotifiesAndCanBeRefused) {
    Tree t;
    std::vector<UINT> actions;
    bool refuse = true;
    t.parent.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code == TVN_ITEMEXPANDING || header->code == TVN_ITEMEXPANDED)
            actions.push_back(reinterpret_cast<NMTREEVIEW*>(header)->action);
        return header->code == TVN_ITEMEXPANDING && refuse;
    };
    EXPECT_FALSE(t.tree.Expand(t.workspace, TVE_EXPAND));
    EXPECT_EQ(t.parent.seen, (Notifications{{kTree, TVN_ITEMEXPANDING}}));
    EXPECT_FALSE(t.tree.GetItemState(t.workspace, TVIS_EXPANDED));

    refuse = false;
    t.parent.seen.clear();
    ASSERT_TRUE(t.tree.Expand(t.workspace, TVE_EXPAND));
    EXPECT_EQ(t.parent.seen, (Notifications{{kTree, TVN_ITEMEXPANDING}, {kTree, TVN_ITEMEXPANDED}}));
    EXPECT_EQ(t.tree.GetItemState(t.workspace, TVIS_EXPANDED | TVIS_EXPANDEDONCE), TVIS_EXPANDED | TVIS_EXPANDEDONCE);
    // From code, only the first expansion is announced.
    t.parent.seen.clear();
    ASSERT_TRUE(t.tree.Expand(t.workspace, TVE_COLLAPSE));
    ASSERT_TRUE(t.tree.Expand(t.workspace, TVE_EXPAND));
    EXPECT_TRUE(t.parent.seen.empty());

    // The user collapses with the keyboard; the parent refuses, and it stays open.
    refuse = true;
    actions.clear();
    t.tree.SelectItem(t.workspace);
    t.View()->setFocus();
    t.parent.seen.clear();
    QTest::keyClick(t.View(), Qt::Key_Left);
    EXPECT_EQ(t.parent.seen, (Notifications{{kTree, TVN_ITEMEXPANDING}}));
    EXPECT_EQ(actions, (std::vector<UINT>{TVE_COLLAPSE}));
    EXPECT_TRUE(t.tree.GetItemState(t.workspace, TVIS_EXPANDED));
}

TEST(TreeCtrl, LabelEditingAsksTheParentBeforeAndAfter) {
    Tree t(TVS_HASBUTTONS | TVS_EDITLABELS);
    bool refuseBegin = true;
    std::string ended;
    t.parent.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code == TVN_BEGINLABELEDIT)
            return refuseBegin;
        if (header->code == TVN_ENDLABELEDIT) {
            const auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
            ended = info->item.pszText != nullptr ? info->item.pszText : "(cancelled)";
            return TRUE;
        }
        return 0;
    };
    t.tree.Expand(t.workspace, TVE_EXPAND);
    t.tree.EditLabel(t.project);
    EXPECT_EQ(t.View()->findChild<QLineEdit*>(), nullptr);

    refuseBegin = false;
    t.parent.seen.clear();
    t.tree.EditLabel(t.project);
    auto* editor = t.View()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Neubau");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits from the event loop, after the key.
    ASSERT_TRUE(RunUntil([&] { return !ended.empty(); }, 2000));
    EXPECT_EQ(t.parent.seen, (Notifications{{kTree, TVN_BEGINLABELEDIT}, {kTree, TVN_ENDLABELEDIT}}));
    EXPECT_EQ(ended, "Neubau");
    EXPECT_STREQ(t.tree.GetItemText(t.project), "Neubau");
}

TEST(TreeCtrl, HitTestsRectanglesAndSorting) {
    Tree t;
    t.tree.Expand(t.workspace, TVE_EXPAND);
    CRect label;
    ASSERT_TRUE(t.tree.GetItemRect(t.project, &label, TRUE));
    UINT flags = 0;
    EXPECT_EQ(t.tree.HitTest(label.CenterPoint(), &flags), t.project);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    EXPECT_EQ(t.tree.HitTest(CPoint(label.right + 100, label.CenterPoint().y), &flags), t.project);
    EXPECT_EQ(flags, TVHT_ONITEMRIGHT);
    EXPECT_EQ(t.tree.HitTest(CPoint(20, 250), &flags), nullptr);
    EXPECT_EQ(flags, TVHT_NOWHERE);
    CRect hidden;
    EXPECT_FALSE(t.tree.GetItemRect(t.channel, &hidden, TRUE)); // under a collapsed parent

    HTREEITEM second = t.tree.InsertItem("Altbau", t.workspace);
    t.tree.SetItemData(t.project, 1);
    t.tree.SetItemData(second, 2);
    ASSERT_TRUE(t.tree.SortChildren(t.workspace));
    EXPECT_EQ(t.tree.GetChildItem(t.workspace), second); // by label
    TVSORTCB sort{t.workspace, &TreeByDataDescending, 0};
    ASSERT_TRUE(t.tree.SortChildrenCB(&sort));
    EXPECT_EQ(t.tree.GetChildItem(t.workspace), second); // by data, 2 before 1
    EXPECT_EQ(t.tree.GetNextSiblingItem(second), t.project);
}

// The program's tree views pre-select on a press and run their own drag on TVN_BEGINDRAG.
class BrowserTree : public CTreeCtrl {
public:
    std::vector<HTREEITEM> dragged;
    int rightPresses = 0;

protected:
    void OnRButtonDown(UINT, CPoint point) {
        ++rightPresses;
        if (HTREEITEM item = HitTest(point))
            SelectDropTarget(item); // no default: the tree's own right-click handling never runs
    }
    void OnBeginDrag(NMHDR* header, LRESULT* result) {
        dragged.push_back(reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem);
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BrowserTree, CTreeCtrl)
ON_WM_RBUTTONDOWN()
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
END_MESSAGE_MAP()

class ReflectingParent : public CWnd {
public:
    ReflectingParent() {
        CreateEx(0, nullptr, "Baum", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, nullptr, nullptr);
    }
};

TEST(TreeCtrl, ViewsOwnMouseHandlersAndReflectedDragStart) {
    ReflectingParent parent;
    BrowserTree tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(5, 5, 380, 280), &parent, kTree));
    HTREEITEM root = tree.InsertItem("Arbeitsbereich");
    HTREEITEM device = tree.InsertItem("Ger\xE4t", root);
    tree.Expand(root, TVE_EXPAND);
    auto* view = qobject_cast<QTreeWidget*>(WidgetOf(tree.m_hWnd));
    CRect label;
    tree.GetItemRect(device, &label, TRUE);
    const QPoint at = view->viewport()->mapFrom(view, QPoint(label.CenterPoint().x, label.CenterPoint().y));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
    EXPECT_EQ(tree.rightPresses, 1);
    EXPECT_EQ(tree.GetDropHilightItem(), device);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);

    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(view->viewport(), at + QPoint(20, 15)); // past the drag distance, twice as Qt asks
    QTest::mouseMove(view->viewport(), at + QPoint(40, 30));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + QPoint(40, 30));
    EXPECT_EQ(tree.GetSelectedItem(), device);
    EXPECT_EQ(tree.dragged, (std::vector<HTREEITEM>{device}));
}

} // namespace

namespace {

std::vector<CString> ChildLabels(const CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<CString> labels;
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item))
        labels.push_back(tree.GetItemText(item));
    return labels;
}

TEST(TreeCtrl, SortingComparesCp1252LettersWithoutRegardToCase) {
    Tree t;
    for (const char* label : {"\xD6l", "Zeta", "\x8Aum", "apfel", "\xE4rger", "Birne", "\xC4rger2"})
        t.tree.InsertItem(label, t.workspace);
    ASSERT_TRUE(t.tree.SortChildren(t.workspace));
    // Byte order once folded: ASCII, then Š (0x9A folded), then ä (0xE4) and ö (0xF6); a
    // Unicode comparison puts Š (U+0160) after the umlauts.
    EXPECT_EQ(ChildLabels(t.tree, t.workspace),
              (std::vector<CString>{"apfel", "Birne", "Projekt", "Zeta", "\x8Aum", "\xE4rger", "\xC4rger2", "\xD6l"}));
}

// Sorting moves the children in place (taking them out and back would cost a look at every
// expanded item of the tree for each parent sorted): no row leaves the tree, a recursive sort
// orders the levels below, and what is expanded and selected stays with its items.
TEST(TreeCtrl, SortingMovesTheChildrenInPlaceAndKeepsWhatIsExpandedAndSelected) {
    Tree t; // workspace > project > device > "Kanal 1"
    HTREEITEM first = t.tree.InsertItem("Altbau", t.workspace);
    t.tree.InsertItem("Kanal 0", t.device);
    t.tree.Expand(t.workspace, TVE_EXPAND);
    t.tree.Expand(t.project, TVE_EXPAND);
    t.tree.SelectItem(t.project);
    int taken = 0;
    QObject::connect(t.View()->model(), &QAbstractItemModel::rowsRemoved, [&] { ++taken; });

    ASSERT_TRUE(t.tree.SortChildren(t.workspace));
    EXPECT_EQ(ChildLabels(t.tree, t.workspace), (std::vector<CString>{"Altbau", "Projekt"}));
    EXPECT_EQ(t.tree.GetChildItem(t.workspace), first);
    EXPECT_EQ(ChildLabels(t.tree, t.device), (std::vector<CString>{"Kanal 1", "Kanal 0"})) << "one level only";

    ASSERT_TRUE(t.tree.SendMessage(TVM_SORTCHILDREN, TRUE, reinterpret_cast<LPARAM>(t.workspace)));
    EXPECT_EQ(ChildLabels(t.tree, t.device), (std::vector<CString>{"Kanal 0", "Kanal 1"}));
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(t.tree.GetItemState(t.project, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_FALSE(t.tree.GetItemState(t.device, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(t.tree.GetSelectedItem(), t.project);
    EXPECT_EQ(t.View()->currentItem()->text(0), "Projekt");
    EXPECT_TRUE(t.View()->selectionModel()->isSelected(t.View()->currentIndex()));
}

TEST(TreeCtrl, TheSelectedStateIsKeptApartFromTheCaretAndTheDropHighlight) {
    Tree t;
    t.tree.SelectItem(t.project);
    EXPECT_EQ(t.tree.GetItemState(t.project, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));
    // The parent takes the selected state from the caret: the caret stays.
    t.tree.SetItemState(t.project, 0, TVIS_SELECTED);
    EXPECT_EQ(t.tree.GetSelectedItem(), t.project);
    EXPECT_EQ(t.tree.GetItemState(t.project, TVIS_SELECTED), 0u);
    EXPECT_FALSE(t.View()->selectionModel()->isSelected(t.View()->currentIndex()));
    // Another item gets it without becoming the caret; the drop highlight is a third item's.
    t.tree.SetItemState(t.workspace, TVIS_SELECTED, TVIS_SELECTED);
    t.tree.SelectDropTarget(t.device);
    EXPECT_EQ(t.tree.GetSelectedItem(), t.project);
    EXPECT_EQ(t.tree.GetItemState(t.workspace, TVIS_SELECTED | TVIS_DROPHILITED), static_cast<UINT>(TVIS_SELECTED));
    EXPECT_EQ(t.tree.GetItemState(t.device, TVIS_SELECTED | TVIS_DROPHILITED), static_cast<UINT>(TVIS_DROPHILITED));
    // Moving the caret gives the new caret the state and takes it from the old one only.
    t.tree.SelectItem(t.device);
    EXPECT_EQ(t.tree.GetItemState(t.device, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));
    EXPECT_EQ(t.tree.GetItemState(t.project, TVIS_SELECTED), 0u);
    EXPECT_EQ(t.tree.GetItemState(t.workspace, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));
}

TEST(TreeCtrl, TheFirstExpansionIsAnnouncedBeforeTheItemCountsAsExpandedOnce) {
    Tree t;
    std::vector<UINT> states;
    t.parent.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code == TVN_ITEMEXPANDED)
            states.push_back(reinterpret_cast<NMTREEVIEW*>(header)->itemNew.state &
                             (TVIS_EXPANDED | TVIS_EXPANDEDONCE));
        return 0;
    };
    // Making a hidden item visible opens its parents as code does: announced once, not as the
    // user's expansion.
    ASSERT_TRUE(t.tree.EnsureVisible(t.channel));
    EXPECT_EQ(states, (std::vector<UINT>{TVIS_EXPANDED, TVIS_EXPANDED, TVIS_EXPANDED}));
    EXPECT_EQ(t.tree.GetItemState(t.device, TVIS_EXPANDEDONCE), static_cast<UINT>(TVIS_EXPANDEDONCE));
    // The user's collapse afterwards carries the expanded-once state.
    states.clear();
    t.View()->collapseItem(t.View()->topLevelItem(0)->child(0)->child(0));
    EXPECT_EQ(states, (std::vector<UINT>{TVIS_EXPANDEDONCE}));
}

// While the tree does not redraw, making items visible opens their parents at once and scrolls
// once, to the last of them, when the redrawing resumes; a parent collapsed in between stays
// collapsed and is scrolled to in the item's place.
TEST(TreeCtrl, ItemsMadeVisibleWithoutRedrawScrollOnceWhenItResumes) {
    Tree t;
    t.tree.MoveWindow(CRect(5, 5, 205, 85));
    std::vector<HTREEITEM> buildings;
    for (int building = 0; building < 40; ++building) {
        buildings.push_back(t.tree.InsertItem("Haus", t.workspace));
        t.tree.InsertItem("Ger\xE4t", buildings.back());
    }
    QApplication::processEvents();
    QTreeWidget* view = t.View();
    const int top = view->verticalScrollBar()->value();
    t.tree.SetRedraw(FALSE);
    for (HTREEITEM building : buildings)
        ASSERT_TRUE(t.tree.EnsureVisible(t.tree.GetChildItem(building)));
    EXPECT_EQ(t.tree.GetItemState(buildings.front(), TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    EXPECT_EQ(view->verticalScrollBar()->value(), top) << "scrolled before the redrawing resumed";
    t.tree.Expand(buildings.back(), TVE_COLLAPSE);
    t.tree.SetRedraw(TRUE);
    QApplication::processEvents();
    EXPECT_EQ(t.tree.GetItemState(buildings.back(), TVIS_EXPANDED), 0u);
    CRect shown;
    ASSERT_TRUE(t.tree.GetItemRect(buildings.back(), &shown, FALSE));
    CRect client;
    t.tree.GetClientRect(&client);
    EXPECT_GE(shown.top, client.top);
    EXPECT_LE(shown.bottom, client.bottom);
}

} // namespace

// A label wider than the control stands whole, as Win32 draws it: the control scrolls across to
// it and its row answers hit tests right of it; nothing is cut to "...".
// The label column follows each label's size as it is now: renamed shorter and back, and bold.
TEST(TreeCtrl, TheLabelColumnFollowsALabelRenamedAndMadeBold) {
    Tree t;
    t.tree.MoveWindow(CRect(5, 5, 125, 205));
    QTreeWidget* view = t.View();
    const auto column = [&] {
        QApplication::processEvents();
        return view->header()->sectionSize(0);
    };
    const char* text = "Arbeitsbereich \"Liegenschaften der Gemeinde Nord\"";
    t.tree.SetItemText(t.workspace, text);
    const int wide = column();
    t.tree.SetItemText(t.workspace, "A");
    EXPECT_LT(column(), wide);
    t.tree.SetItemText(t.workspace, text);
    EXPECT_EQ(column(), wide);
    t.tree.SetItemState(t.workspace, TVIS_BOLD, TVIS_BOLD);
    QFont bold = view->font();
    bold.setBold(true);
    EXPECT_GT(column(), wide);
    EXPECT_GE(column(), QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(text)));
}

TEST(TreeCtrl, ALongLabelStandsWholeAndTheControlScrollsAcrossToIt) {
    Tree t;
    const char* text = "Arbeitsbereich \"Liegenschaften der Gemeinde Nord\"";
    t.tree.SetItemText(t.workspace, text);
    t.tree.MoveWindow(CRect(5, 5, 125, 205));
    t.tree.Expand(t.workspace, TVE_EXPAND);
    QTreeWidget* view = t.View();
    QApplication::processEvents();
    const QRect shown = view->visualItemRect(view->topLevelItem(0));
    EXPECT_GE(shown.width(), view->fontMetrics().horizontalAdvance(QString::fromLatin1(text)));
    EXPECT_EQ(view->textElideMode(), Qt::ElideNone);
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
    CRect label;
    ASSERT_TRUE(t.tree.GetItemRect(t.project, &label, TRUE));
    UINT flags = 0;
    EXPECT_EQ(t.tree.HitTest(CPoint(100, label.CenterPoint().y), &flags), t.project);
    EXPECT_EQ(flags, TVHT_ONITEMRIGHT);
}
