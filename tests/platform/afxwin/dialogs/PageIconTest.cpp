// A page's icon (PSP_USEHICON) shows on its tab: the sheet's tab control gets an image list
// holding the icons, and pages without one have no image.
#include "DialogsResource.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/dialogs/DialogCodes.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/window/Cursors.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Compares the tab control of a sheet whose page has no icon with that of a sheet where one page
// of two has one. The icon is cut from an image list filled with a plain bitmap, so no icon
// resource is needed. The flag and the handle are put into the page's m_psp before Create, and the
// tab control is read back afterwards.
TEST(PageIcon, APagesIconIsItsTabsImage) {
    {
        CPropertySheet sheet("Symbole");
        CPropertyPage plain(IDD_PAGE_A);
        sheet.AddPage(&plain);
        ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
        EXPECT_EQ(sheet.GetTabControl()->GetImageList(), nullptr) << "no page has an icon";
        sheet.DestroyWindow();
    }

    std::vector<DWORD> bits(16 * 16, 0xFF00A000u);
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(16, 16, 1, 32, bits.data()));
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 0, 1));
    ASSERT_EQ(images.Add(&picture, CLR_NONE), 0);
    HICON icon = images.ExtractIcon(0);
    CPropertySheet sheet("Symbole");
    CPropertyPage plain(IDD_PAGE_A);
    CPropertyPage marked(IDD_PAGE_B);
    sheet.AddPage(&plain);
    sheet.AddPage(&marked);
    // Or-ed in, so that flags already set in the structure stay.
    marked.m_psp.dwFlags |= PSP_USEHICON;
    marked.m_psp.hIcon = icon;
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
    CTabCtrl* tab = sheet.GetTabControl();
    ASSERT_NE(tab->GetImageList(), nullptr);
    EXPECT_EQ(tab->GetImageList()->GetImageCount(), 1);
    // The image index counts icons, not pages: page 0 has none and reports -1, page 1 brings the
    // first icon and reports 0.
    for (const auto& [page, image] : {std::pair{0, -1}, std::pair{1, 0}}) {
        TCITEM item{};
        item.mask = TCIF_IMAGE;
        ASSERT_TRUE(tab->GetItem(page, &item));
        EXPECT_EQ(item.iImage, image) << page;
    }
    // The sheet's window goes before the icon that its page names.
    sheet.DestroyWindow();
    ::DestroyIcon(icon);
}

} // namespace
