// The assistant's tree sheet as the sheet tests and the dialog gallery open it: pages "A",
// "B::x", "B::y" and "C" from the tests' page template, tree mode with captions and images, panes
// of at least 50 and 200, a popup or a child of `parent`.
#pragma once

#include "FrameworkTestResource.h"
#include "UiTestProgram.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/IVARDOTreeSheetOwner.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace uitest {

// The sheet's owner, counting its button updates.
class RecordingOwner : public CWnd, public IVARDOTreeSheetOwner {
public:
    int calls = 0;
    void UpdateButtonsCheck() override { ++calls; }
};

struct ExSheet {
    explicit ExSheet(CWnd* parent = nullptr) : sheet("Assistent") {
        const char* titles[] = {"A", "B::x", "B::y", "C"};
        for (std::size_t i = 0; i < pages.size(); ++i) {
            pages[i] = std::make_unique<CPropertyPage>(IDD_TEST_PAGE);
            pages[i]->m_psp.dwFlags |= PSP_USETITLE;
            pages[i]->m_psp.pszTitle = titles[i];
            sheet.AddPage(pages[i].get());
        }
        EXPECT_TRUE(sheet.SetTreeMode(true, true, true));
        EXPECT_TRUE(sheet.SetPaneMinimumSizes(50, 200));
        sheet.SetOwnerDialog(&owner);
        const DWORD style =
            parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
        EXPECT_TRUE(sheet.Create(parent, style));
    }
    ~ExSheet() {
        if (sheet.GetSafeHwnd() != nullptr)
            sheet.DestroyWindow();
    }
    CRect RectOf(CWnd* child) const { return uitest::RectIn(&sheet, child); }
    void Widen(int by) { uitest::Widen(&sheet, by); }

    RecordingOwner owner;
    std::array<std::unique_ptr<CPropertyPage>, 4> pages;
    CVARDOTreePropSheetEx sheet;
};

} // namespace uitest
