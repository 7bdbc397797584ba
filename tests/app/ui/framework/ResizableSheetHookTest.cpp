// A property sheet made resizable by the sheet hook: the tab row and the active page follow the
// sheet's size while the buttons keep to its bottom-right corner, the grip goes while it is
// maximised, and the active page is saved and restored with the placement.
#include "FrameworkTestResource.h"
#include "UiTestProgram.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/dialogs/DialogCodes.h"
#include "afxwin/window/MoreUserCodes.h"
#include "app/ui/framework/CVARDOResizableSheetHook.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr const char* kSection = "ResizableSheetTest";

// Three pages on the test template in a modeless sheet, hooked as the tree sheet hooks itself.
struct HookedSheet {
    HookedSheet() : sheet("Bl\xE4tter") {
        for (auto& page : pages) {
            page = std::make_unique<CPropertyPage>(IDD_TEST_PAGE);
            sheet.AddPage(page.get());
        }
        EXPECT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_VISIBLE));
        hook = std::make_unique<CVARDOResizableSheetHook>(&sheet);
        EXPECT_TRUE(hook->Initialize());
    }
    ~HookedSheet() {
        if (sheet.GetSafeHwnd() != nullptr)
            sheet.DestroyWindow();
    }
    CRect RectOf(CWnd* child) const { return uitest::RectIn(&sheet, child); }
    void Widen(int by) { uitest::Widen(&sheet, by); }

    std::array<std::unique_ptr<CPropertyPage>, 3> pages;
    CPropertySheet sheet;
    std::unique_ptr<CVARDOResizableSheetHook> hook;
};

TEST(ResizableSheetHook, TheTabRowAndThePageFollowTheSheetWhileTheButtonsKeepToTheCorner) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    HookedSheet hooked;
    CWnd* tab = hooked.sheet.GetTabControl();
    CWnd* ok = hooked.sheet.GetDlgItem(IDOK);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(ok, nullptr);
    const CRect tabBefore = hooked.RectOf(tab);
    const CRect okBefore = hooked.RectOf(ok);
    const CRect pageBefore = hooked.RectOf(hooked.sheet.GetActivePage());
    hooked.Widen(100);
    EXPECT_EQ(hooked.RectOf(tab).Width(), tabBefore.Width() + 100);
    CRect okMoved = okBefore;
    okMoved.OffsetRect(100, 0);
    EXPECT_EQ(hooked.RectOf(ok), okMoved) << "moved, not resized";
    EXPECT_EQ(hooked.RectOf(hooked.sheet.GetActivePage()).Width(), pageBefore.Width() + 100);
    EXPECT_GT(hooked.hook->GetMinimumWidth(), 0);
    uitest::Shot(hooked.sheet.m_hWnd, "CVARDOResizableSheetHook-wider");

    EXPECT_TRUE(hooked.hook->IsGripVisible());
    CRect client;
    hooked.sheet.GetClientRect(&client);
    const auto size = static_cast<LPARAM>((client.Height() << 16) | client.Width());
    hooked.sheet.SendMessage(WM_SIZE, SIZE_MAXIMIZED, size);
    EXPECT_FALSE(hooked.hook->IsGripVisible()) << "a maximised sheet shows no grip";
    hooked.sheet.SendMessage(WM_SIZE, SIZE_MAXSHOW, size);
    EXPECT_FALSE(hooked.hook->IsGripVisible()) << "another window's restore changes nothing";
    hooked.sheet.SendMessage(WM_SIZE, SIZE_RESTORED, size);
    EXPECT_TRUE(hooked.hook->IsGripVisible());
}

TEST(ResizableSheetHook, ClosedOnItsThirdPageTheSheetReopensThere) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    {
        HookedSheet hooked;
        hooked.hook->EnableSaveRestore(kSection, FALSE, TRUE);
        ASSERT_TRUE(hooked.sheet.SetActivePage(2));
    }
    EXPECT_EQ(AfxGetApp()->GetProfileInt(kSection, CVARDOResizableSheetHook::kActivePageEntry, -1), 2u);
    {
        HookedSheet hooked;
        hooked.hook->EnableSaveRestore(kSection, FALSE, TRUE);
        EXPECT_EQ(hooked.sheet.GetActiveIndex(), 2);
    }
    // A saved page the sheet does not have is ignored.
    AfxGetApp()->WriteProfileInt(kSection, CVARDOResizableSheetHook::kActivePageEntry, 7);
    HookedSheet hooked;
    hooked.hook->EnableSaveRestore(kSection, FALSE, TRUE);
    EXPECT_EQ(hooked.sheet.GetActiveIndex(), 0);
}

} // namespace
