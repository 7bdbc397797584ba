// The sheet in a window smaller than its page, as a device's read-out leaves it: the first size
// opens it at the page's top left with the first column whole, and wherever the bars move it,
// the boxes are drawn where the view converts their cells and a click there hits them.
#include "ProgramViewFixture.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/programview/CVARDODrawTool.h"

#include <QTest>

#include <algorithm>

namespace {

using programviewtest::ProgramViewFixture;

// Device pixels from a box's left edge that hold its type picture at 100 %.
constexpr int kTypePictureWidth = 25;

class SheetScrollTest : public ProgramViewFixture {
protected:
    void SetUp() override {
        ProgramViewFixture::SetUp();
        Open(CSize(700, 450));
        CVARDODrawTool::s_nCurrentShape = 0;
        CVARDOWorkTable* program = AddProgram("1", "Heizung");
        AddEntry(*program, "1", 0, 0);  // A1
        AddEntry(*program, "2", 7, 3);  // D8
        AddEntry(*program, "3", 7, 12); // M8
        // The sheet built as the read-out builds it.
        ASSERT_TRUE(view->UpdateAllPrograms());
        view->SelectFirstProgramItem();
        view->SetFocus();
    }
    static void AddEntry(CVARDOWorkTable& program, const char* tableId, int column, int row) {
        auto* entry = new CVARDOWorkTableEntry(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP"));
        entry->SetId(tableId);
        entry->SetName(tableId);
        entry->SetXPosition(column);
        entry->SetYPosition(row);
        entry->SetZPosition(0);
        EXPECT_TRUE(program.AddEntry(entry));
    }
    // The box of `tableId` on the client area, as the view converts it.
    CRect ClientBox(const char* tableId) {
        CRect rect = doc.GetObjectWithTableId(tableId)->GetPosition();
        view->DocToClient(rect);
        return rect;
    }
    // Pixels of the temperature entry's type picture (the inputs' sky-blue tile) on one row
    // between x0 and x1.
    static int PicturePixels(const QImage& image, int x0, int x1, int y) {
        int count = 0;
        for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qBlue(pixel) > 120 && qBlue(pixel) - qRed(pixel) > 60 ? 1 : 0;
        }
        return count;
    }
    // The box of `tableId` in the entry cell (`column`, `row`) lies whole in the client area, its
    // type picture is drawn at its left edge and not left of it, and a click at the cell's middle
    // selects that box alone.
    void ExpectDrawnAndHitWhereConverted(const char* tableId, int column, int row) {
        SCOPED_TRACE(tableId);
        CRect client;
        view->GetClientRect(&client);
        const CRect box = ClientBox(tableId);
        ASSERT_TRUE(client.PtInRect(box.TopLeft()) && client.PtInRect(CPoint(box.right - 1, box.bottom - 1)))
            << box.left << "," << box.top << " " << box.right << "," << box.bottom;
        const QImage image = Grab();
        const int middle = box.CenterPoint().y;
        EXPECT_GT(PicturePixels(image, box.left, box.left + kTypePictureWidth, middle), 5);
        EXPECT_EQ(PicturePixels(image, box.left - kTypePictureWidth, box.left, middle), 0);
        const QPoint at = CellPoint(column, row);
        EXPECT_TRUE(box.PtInRect(CPoint(at.x(), at.y())));
        QTest::mouseClick(Sheet(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(view->GetSelection().GetCount(), 1);
        EXPECT_TRUE(view->IsSelected(doc.GetObjectWithTableId(tableId)));
    }
    CPoint Bars() { return CPoint(view->GetScrollPos(SB_HORZ), view->GetScrollPos(SB_VERT)); }
    void Scroll(UINT horizontal, UINT vertical) {
        view->SendMessage(WM_HSCROLL, horizontal, 0);
        view->SendMessage(WM_VSCROLL, vertical, 0);
    }
};

// The page (1021 by 756 pixels at 100 %) is larger than the window on both axes; the first size
// used to centre the window on the page's middle, which cut the first column's pictures off.
TEST_F(SheetScrollTest, TheFirstSizeOpensTheSheetAtThePageTopLeftWithTheFirstColumnWhole) {
    ASSERT_TRUE(view->GetStyle() & WS_HSCROLL);
    ASSERT_TRUE(view->GetStyle() & WS_VSCROLL);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 0));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    CRect rowHead = view->GetCellRect(113); // "A"
    view->DocToClient(rowHead);
    EXPECT_GE(rowHead.left, 0);
    ExpectDrawnAndHitWhereConverted("1", 0, 0);
}

// To the far end and back, as a user reaches the cells beyond the window.
TEST_F(SheetScrollTest, ABoxIsDrawnAndHitAtItsConvertedCellWhereverTheBarsStand) {
    const struct {
        UINT horizontal;
        UINT vertical;
        const char* tableId;
        int column;
        int row;
    } steps[] = {
        {SB_RIGHT, SB_BOTTOM, "3", 7, 12},
        {SB_LEFT, SB_TOP, "1", 0, 0},
        {SB_RIGHT, SB_TOP, "2", 7, 3},
        {SB_LEFT, SB_TOP, "1", 0, 0},
    };
    for (const auto& step : steps) {
        Scroll(step.horizontal, step.vertical);
        const CPoint bars = Bars();
        EXPECT_EQ(bars.x == 0, step.horizontal == SB_LEFT) << bars.x;
        EXPECT_EQ(bars.y == 0, step.vertical == SB_TOP) << bars.y;
        EXPECT_EQ(view->GetDeviceScrollPosition(), bars);
        ExpectDrawnAndHitWhereConverted(step.tableId, step.column, step.row);
    }
}

} // namespace
