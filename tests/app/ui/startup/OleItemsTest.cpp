// The OLE items of the workspace document: the client item's extent and position arithmetic on
// its drawing object, the server item's extent and drawing on a memory DC, and the in-place
// frame that nothing creates but that stands when made.
#include "app/ui/shell/CInPlaceFrame.h"
#include "app/ui/shell/CVARDOManagerCntrItem.h"
#include "app/document/CVARDOManagerSrvrItem.h"

#include "afxwin/gdi/CDC.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/document/CVARDODrawObject.h"

#include "AppTestSupport.h"
#include "StartupProgram.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class OleItemsTest : public ::testing::Test {
protected:
    void SetUp() override { doc.m_bAutoDelete = FALSE; }

    apptest::ScopedConfigHome config;
    startuptest::StartupApp app;
    CVARDOManagerDoc doc;
};

// A new object takes its size from the extent (HIMETRIC to hundredths of an inch, the sheet
// growing downwards to negative y); a known one is scaled by the change.
TEST_F(OleItemsTest, TheClientItemSizesANewObjectFromItsExtentAndScalesAKnownOne) {
    CVARDODrawObject object(CRect(100, -100, 100, -100));
    CVARDOManagerCntrItem item(&doc, &object);
    object.m_pClientItem = &item;
    EXPECT_EQ(doc.GetFirstClientItem(), &item);
    EXPECT_FALSE(item.UpdateExtent()) << "no extent yet";

    item.SetExtent(CSize(2540, 1270));
    ASSERT_TRUE(item.UpdateExtent());
    EXPECT_EQ(object.GetPosition(), CRect(100, -100, 200, -150));
    EXPECT_EQ(object.m_extent, CSize(2540, 1270));
    EXPECT_FALSE(item.UpdateExtent()) << "the same extent again changes nothing";

    item.SetExtent(CSize(5080, 635));
    ASSERT_TRUE(item.UpdateExtent());
    EXPECT_EQ(object.GetPosition(), CRect(100, -100, 300, -125));
    EXPECT_EQ(object.m_extent, CSize(5080, 635));

    // The item's new place is stored with the extent it has, and the document is changed.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(item.OnChangeItemPosition(CRect(10, -20, 110, -70)));
    EXPECT_EQ(object.GetPosition(), CRect(10, -20, 110, -70));
    EXPECT_TRUE(doc.IsModified());
    CRect position;
    item.OnGetItemPosition(position);
    EXPECT_EQ(position, CRect(10, -20, 110, -70)) << "without a view the document's coordinates";

    // A change of the object's content takes the new extent.
    item.SetExtent(CSize(10160, 1270));
    item.OnChange(OLE_CHANGED, 0);
    EXPECT_EQ(object.GetPosition(), CRect(10, -20, 210, -120));
    item.OnDeactivateUI(FALSE);
}

TEST_F(OleItemsTest, TheItemLeavesItsObjectAndItsDocumentWhenItGoes) {
    CVARDODrawObject object(CRect(0, 0, 10, -10));
    {
        CVARDOManagerCntrItem item(&doc, &object);
        object.m_pClientItem = &item;
        CRect position;
        item.OnGetItemPosition(position);
        EXPECT_EQ(position, CRect(0, 0, 10, -10));
    }
    EXPECT_EQ(object.m_pClientItem, nullptr);
    EXPECT_EQ(doc.GetFirstClientItem(), nullptr);
    CVARDOManagerCntrItem lonely;
    CRect position(1, 2, 3, 4);
    lonely.OnGetItemPosition(position);
    EXPECT_TRUE(position.IsRectEmpty());
}

TEST_F(OleItemsTest, TheServerItemIsASquareOf3000HimetricDrawnAnisotropically) {
    std::unique_ptr<COleServerItem> item(doc.OnGetEmbeddedItem());
    ASSERT_NE(dynamic_cast<CVARDOManagerSrvrItem*>(item.get()), nullptr);
    EXPECT_EQ(item->GetDocument(), &doc);
    EXPECT_TRUE(item->m_bAutoDelete);
    EXPECT_FALSE(item->IsLinkedItem());
    CSize size;
    ASSERT_TRUE(item->OnGetExtent(DVASPECT_CONTENT, size));
    EXPECT_EQ(size, CSize(3000, 3000));
    EXPECT_FALSE(item->OnGetExtent(4, size)) << "other aspects go to the base";

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CVARDODrawObject object(CRect(0, 0, 10, -10));
    CVARDOManagerCntrItem client(&doc, &object); // drawn into (10, 10, 1010, 1010), when it can draw
    EXPECT_TRUE(item->OnDraw(&dc, size));
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetWindowExt(), CSize(3000, 3000));
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
}

// Nothing makes it here; made, it has its resize bar, and without its tool bar resource it
// says so.
TEST_F(OleItemsTest, TheInPlaceFrameStandsWithItsResizeBarAndSaysWhenItsToolBarIsMissing) {
    auto* frame = static_cast<CInPlaceFrame*>(RUNTIME_CLASS(CInPlaceFrame)->CreateObject());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Create(nullptr, "Vor Ort"));
    EXPECT_NE(frame->GetDlgItem(AFX_IDW_RESIZE_BAR), nullptr);
    auto* container = new CFrameWnd; // frames go with their windows
    ASSERT_TRUE(container->Create(nullptr, "Container"));
    apptest::LogCapture log;
    EXPECT_FALSE(frame->OnCreateControlBars(container, nullptr));
    EXPECT_NE(log.Lines().find("CInPlaceFrame::OnCreate - Failed to create toolbar"), std::string::npos);
    frame->DestroyWindow();
    container->DestroyWindow();
}

} // namespace
