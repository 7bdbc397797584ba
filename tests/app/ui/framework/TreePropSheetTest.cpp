// The tree property sheet: page titles as paths become nested tree items, pages after the first
// start disabled and cannot be reached until enabled, the walks over the tree wrap and end, a
// page may refuse to be left, and the owner hears of every change of the current page.
#include "FrameworkTestResource.h"
#include "UiTestProgram.h"
#include "afxwin/gdi/GdiTypes.h"
#include "app/ui/framework/CVARDOTreePropSheetBase.h"
#include "app/ui/framework/CVARDOTreePropSheetTreeCtrl.h"
#include "app/ui/framework/IVARDOTreeSheetOwner.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

TEST(TreePropSheet, APathSplitsAtItsFirstUnescapedSeparator) {
    struct Case {
        const char* path;
        const char* first;
        const char* rest;
    };
    const Case cases[] = {
        {"A", "A", ""},
        {"B::x", "B", "x"},
        {"a\\::b", "a\\::b", ""},   // one backslash: the separator is part of the name, kept as it is
        {"a\\::b::c", "a::b", "c"}, // the escape goes once the name is split off
        {"a\\\\::b", "a\\", "b"},   // two backslashes are one, and the separator splits
        {"::c", "c", ""},           // an empty component is skipped
        {"x::y::z", "x", "y::z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CString path = c.path;
        EXPECT_EQ(std::string(CVARDOTreePropSheetBase::SplitPageTreePath(path)), c.first);
        EXPECT_EQ(std::string(path), c.rest);
    }
}

class Owner : public CWnd, public IVARDOTreeSheetOwner {
public:
    int calls = 0;
    void UpdateButtonsCheck() override { ++calls; }
};

// A page that may refuse to be left.
class RefusingPage : public CPropertyPage {
public:
    explicit RefusingPage(const char* title) : CPropertyPage(IDD_TEST_PAGE) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = title;
    }
    bool refuse = false;
    BOOL OnKillActive() override { return refuse ? FALSE : CPropertyPage::OnKillActive(); }
};

struct TreeSheet {
    TreeSheet() : sheet("Assistent") {
        const char* titles[] = {"A", "B::x", "B::y", "C"};
        for (std::size_t i = 0; i < pages.size(); ++i) {
            pages[i] = std::make_unique<RefusingPage>(titles[i]);
            sheet.AddPage(pages[i].get());
        }
        EXPECT_TRUE(sheet.SetTreeMode(true, true, false));
        sheet.SetOwnerDialog(&owner);
        EXPECT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
        tree = sheet.GetPageTree();
    }
    ~TreeSheet() {
        if (sheet.GetSafeHwnd() != nullptr)
            sheet.DestroyWindow();
    }
    HTREEITEM Item(const char* top, const char* child = nullptr) const {
        HTREEITEM item = tree->GetRootItem();
        while (item != nullptr && tree->GetItemText(item) != top)
            item = tree->GetNextSiblingItem(item);
        if (child == nullptr || item == nullptr)
            return item;
        for (item = tree->GetChildItem(item); item != nullptr && tree->GetItemText(item) != child;)
            item = tree->GetNextSiblingItem(item);
        return item;
    }
    CString Selected() const { return tree->GetItemText(tree->GetSelectedItem()); }

    Owner owner;
    std::array<std::unique_ptr<RefusingPage>, 4> pages;
    CVARDOTreePropSheetBase sheet;
    CTreeCtrl* tree = nullptr;
};

TEST(TreePropSheet, TitlesBecomeNestedItemsAndOnlyTheFirstPageIsEnabledAtStart) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    TreeSheet shown;
    ASSERT_NE(shown.tree, nullptr);
    EXPECT_EQ(shown.tree->GetDlgCtrlID(), static_cast<int>(CVARDOTreePropSheetBase::kPageTreeId));
    EXPECT_EQ(shown.sheet.GetTabControl()->GetStyle() & TCS_MULTILINE, 0u) << "stacked tabs are off in tree mode";
    ASSERT_NE(shown.Item("A"), nullptr);
    ASSERT_NE(shown.Item("B"), nullptr);
    EXPECT_EQ(shown.tree->GetItemData(shown.Item("B")), static_cast<DWORD_PTR>(-1)) << "a folder without a page";
    EXPECT_EQ(shown.tree->GetItemData(shown.Item("B", "x")), 1u);
    EXPECT_EQ(shown.tree->GetItemData(shown.Item("B", "y")), 2u);
    EXPECT_EQ(shown.sheet.GetPageTreeItemText(3), "C");
    EXPECT_EQ(shown.Selected(), "A");
    EXPECT_TRUE(shown.sheet.IsPageEnabled(shown.pages[0].get()));
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(shown.sheet.IsPageEnabled(shown.pages[static_cast<std::size_t>(i)].get())) << i;
    auto* colours = dynamic_cast<CVARDOTreePropSheetTreeCtrl*>(shown.tree);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->GetItemTextColor(shown.Item("C")), ::GetSysColor(COLOR_GRAYTEXT)) << "a disabled page is grey";
    uitest::Shot(shown.sheet.m_hWnd, "CVARDOTreePropSheetBase");

    // A disabled page is refused and the selection stays; a walk with nothing to reach ends.
    shown.tree->SelectItem(shown.Item("C"));
    EXPECT_EQ(shown.Selected(), "A");
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 0);
    shown.sheet.ActivateNextPage();
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(shown.sheet.EnablePage(shown.pages[0].get(), false)) << "its state before";
    EXPECT_TRUE(shown.sheet.IsPageEnabled(shown.pages[0].get())) << "the only reachable page stays enabled";
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 0);
}

TEST(TreePropSheet, EnabledPagesAreReachedInTurnAndTheOwnerHearsOfEveryChange) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    TreeSheet shown;
    const int before = shown.owner.calls;
    EXPECT_TRUE(CVARDOTreePropSheetBase::EnablePage(shown.sheet.m_hWnd, shown.pages[3].get(), TRUE));
    EXPECT_TRUE(shown.sheet.IsPageEnabled(shown.pages[3].get()));
    shown.tree->SelectItem(shown.Item("C"));
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 3);
    EXPECT_EQ(shown.Selected(), "C");
    EXPECT_GT(shown.owner.calls, before) << "told of the change";

    // The next walk wraps over the enabled pages only: from C back to A, then to C again.
    shown.sheet.ActivateNextPage();
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 0);
    shown.sheet.ActivateNextPage();
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 3);
    shown.sheet.ActivatePreviousPage();
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 0);

    // A page that refuses to be left keeps the selection.
    shown.pages[0]->refuse = true;
    shown.tree->SelectItem(shown.Item("C"));
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 0);
    EXPECT_EQ(shown.Selected(), "A");
    shown.pages[0]->refuse = false;

    // Disabling the active page moves on first.
    const int calls = shown.owner.calls;
    EXPECT_TRUE(shown.sheet.EnablePage(shown.pages[0].get(), false));
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 3);
    EXPECT_FALSE(shown.sheet.IsPageEnabled(shown.pages[0].get()));
    EXPECT_GT(shown.owner.calls, calls);
}

// Without tree mode the sheet is a plain one, its tabs stacked.
TEST(TreePropSheet, WithoutTreeModeTheTabsStayStacked) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    RefusingPage page("A");
    CVARDOTreePropSheetBase sheet("Blatt");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
    EXPECT_EQ(sheet.GetPageTree(), nullptr);
    EXPECT_NE(sheet.GetTabControl()->GetStyle() & TCS_MULTILINE, 0u);
    sheet.DestroyWindow();
}

// A click on a page that cannot be reached goes to the next one that can: inside a folder that
// cannot be reached, the walk goes on from the folder's first child, so it passes that child by.
TEST(TreePropSheet, AnUnreachablePagesClickGoesOnPastAnUnreachableFoldersFirstChild) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    TreeSheet shown;
    shown.sheet.EnablePage(shown.pages[1].get(), true); // B::x
    shown.sheet.EnablePage(shown.pages[3].get(), true); // C
    shown.tree->SelectItem(shown.Item("C"));
    ASSERT_EQ(shown.sheet.GetActiveIndex(), 3);
    shown.sheet.EnablePage(shown.pages[0].get(), false);

    shown.tree->SelectItem(shown.Item("A"));
    EXPECT_EQ(shown.Selected(), "C");
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 3);

    shown.sheet.EnablePage(shown.pages[2].get(), true); // B::y, the child after x
    shown.tree->SelectItem(shown.Item("A"));
    EXPECT_EQ(shown.tree->GetSelectedItem(), shown.Item("B", "y"));
    EXPECT_EQ(shown.sheet.GetActiveIndex(), 2);
}

// With the tree expanded automatically, folders inside folders open too.
TEST(TreePropSheet, AutoExpandOpensEveryFolderDownToTheDeepest) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    RefusingPage first("A");
    RefusingPage deep("B::C::d");
    CVARDOTreePropSheetBase sheet("Blatt");
    sheet.AddPage(&first);
    sheet.AddPage(&deep);
    ASSERT_TRUE(sheet.SetTreeMode(true));
    sheet.SetAutoExpandTree(true);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
    CTreeCtrl* tree = sheet.GetPageTree();
    ASSERT_NE(tree, nullptr);
    HTREEITEM outer = tree->GetNextSiblingItem(tree->GetRootItem());
    ASSERT_NE(outer, nullptr);
    HTREEITEM inner = tree->GetChildItem(outer);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(tree->GetItemText(inner), "C");
    EXPECT_NE(tree->GetItemState(outer, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    EXPECT_NE(tree->GetItemState(inner, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    sheet.DestroyWindow();
}

} // namespace
