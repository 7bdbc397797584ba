// The program sheet's geometry as plain values: grid, rectangles and transform at three zooms,
// the zoom clamp, the kept centre of an overflowing axis, the cell arithmetic and look-up, and
// the clipping of grid lines.
#include "app/ui/framework/SheetGeometry.h"
#include "app/ui/readout/CVARDOClipRect.h"

#include <gtest/gtest.h>

namespace {

using namespace vardo::sheet;

// Grid coordinates count from the page's middle with y upward: eight columns of 310 span -1215 to
// 1265, thirteen rows of 135 span 910 down to -845.
TEST(SheetGeometryTest, GridOfTheDocumentSheet) {
    const Grid grid = GridOf(2700, 2000);
    EXPECT_EQ(grid.cellWidth, 310);
    EXPECT_EQ(grid.cellHeight, 135);
    EXPECT_EQ(grid.left, -1215);
    EXPECT_EQ(grid.right, 1265);
    EXPECT_EQ(grid.bottom, -845);
    EXPECT_EQ(grid.top, 910);
}

// Rectangles 0 (A1), 103 (M8), 104 (title), 105 (head "1"), 113 (head "A"), 126 (corner), as
// (left, top, right, bottom) in logical units with y upward and the sheet's top at y = 0.
TEST(SheetGeometryTest, TableRectanglesAtThreeZooms) {
    const struct {
        int zoom;
        int cell;
        CRect expected;
    } cases[] = {
        {1000, 0, CRect(137, -91, 444, -224)},
        {1000, 103, CRect(2307, -1711, 2614, -1844)},
        {1000, 104, CRect(135, -23, 2615, 45)},
        {1000, 105, CRect(135, -40, 445, -90)},
        {1000, 113, CRect(85, -90, 134, -225)},
        {1000, 126, CRect(85, -40, 135, -90)},
        // Halves round away from zero: 137 * 0.5 = 68.5 gives 69, 1909 * 0.5 = 954.5 gives 955.
        {500, 0, CRect(69, -45, 222, -112)},
        {500, 103, CRect(1154, -855, 1307, -922)},
        {500, 104, CRect(68, -11, 1308, 23)},
        {500, 126, CRect(43, -20, 68, -45)},
        {2000, 0, CRect(274, -182, 888, -448)},
        {2000, 103, CRect(4614, -3422, 5228, -3688)},
        {2000, 113, CRect(170, -180, 268, -450)},
        {2000, 126, CRect(170, -80, 270, -180)},
    };
    // The grid does not depend on the zoom, so one serves all cases. Cell 0 takes the column band
    // 135 to 445 and leaves 2 units free at the left and 1 at the right, hence 137 to 444.
    const Grid grid = GridOf(2700, 2000);
    for (const auto& c : cases) {
        // The screen origin: the sheet's top edge at y = 0 of the scroll area.
        const Transform transform{1350, 1000, c.zoom, 0, c.zoom * 2000 / 1000};
        // Both fills write to the same table: the entry cells are 0 to 103, the title, heads and
        // corner follow from 104 to 126.
        CellTable table{};
        FillEntryCells(table, grid, transform);
        FillHeadCells(table, grid, transform);
        EXPECT_EQ(table[c.cell], c.expected) << "zoom " << c.zoom << " cell " << c.cell;
    }
}

// Zoom is in thousandths and held within 500 to 2000. The flags follow the clamped value: 2100
// becomes 2000, from where only zooming out is left.
TEST(SheetGeometryTest, ZoomClampAndSteps) {
    const struct {
        int zoom;
        ZoomState expected;
    } cases[] = {
        {1000, {1000, true, true}},  {1750, {1750, true, true}}, {2000, {2000, false, true}},
        {2100, {2000, false, true}}, {500, {500, true, false}},  {300, {500, true, false}},
    };
    for (const auto& c : cases) {
        const ZoomState state = ClampZoom(c.zoom);
        EXPECT_EQ(state.zoom, c.expected.zoom) << c.zoom;
        EXPECT_EQ(state.canZoomIn, c.expected.canZoomIn) << c.zoom;
        EXPECT_EQ(state.canZoomOut, c.expected.canZoomOut) << c.zoom;
    }
}

// Position and offset together give the point less 1000, held within 0 and 48000 (50000 - 2 *
// 1000). For 20000 that is 15384 + 3616 = 19000; for 49500 the sum stops at 30768 + 17232 = 48000.
TEST(SheetGeometryTest, CentreOfAnOverflowingAxis) {
    const struct {
        int point;
        AxisPosition expected;
    } cases[] = {
        {500, {0, 0}}, {10000, {9000, 0}}, {20000, {15384, 3616}}, {40000, {21768, 17232}}, {49500, {30768, 17232}}};
    for (const auto& c : cases) {
        const AxisPosition at = CenterAxis(c.point, 1000, 50000, true);
        EXPECT_EQ(at.position, c.expected.position) << c.point;
        EXPECT_EQ(at.offset, c.expected.offset) << c.point;
    }
    // Without the split the same point gives the whole 19000 as position.
    const AxisPosition plain = CenterAxis(20000, 1000, 50000, false);
    EXPECT_EQ(plain.position, 19000);
    EXPECT_EQ(plain.offset, 0);
}

// A cell number is row * 8 + column, with the row rounded down for negative numbers: -1 is column
// 7 of row -1, since -8 + 7 = -1. Plain C++ division would give row 0 and column -1.
TEST(SheetGeometryTest, CellNumbersAndTheirColumnAndRow) {
    const struct {
        int cell;
        int column;
        int row;
    } cases[] = {{0, 0, 0}, {7, 7, 0}, {8, 0, 1}, {103, 7, 12}, {-1, 7, -1}, {-9, 7, -2}, {104, 0, 13}};
    for (const auto& c : cases) {
        // No case expects -5, so a call that left an output unset would fail.
        int column = -5;
        int row = -5;
        CellColumnAndRow(c.cell, column, row);
        EXPECT_EQ(column, c.column) << c.cell;
        EXPECT_EQ(row, c.row) << c.cell;
        EXPECT_EQ(CellNumber(column, row), c.cell);
    }
    // Column and row must be checked separately, not by number: (8, 0) would give 8, which is a
    // real cell in the next row.
    EXPECT_TRUE(OnGrid(7, 12));
    EXPECT_FALSE(OnGrid(8, 0));
    EXPECT_FALSE(OnGrid(0, 13));
    EXPECT_FALSE(OnGrid(-1, 3));
    EXPECT_FALSE(IsEntryCell(104));
    EXPECT_FALSE(IsEntryCell(-1));
}

// Cell A1 at 100 % spans x 137..444 and y -224..-91: its left and lower edges are inside, its
// right and upper edges belong to no cell (the gap between cells) or the next one.
TEST(SheetGeometryTest, CellLookUpTakesTheLeftAndLowerEdgesInside) {
    CellTable table{};
    // Only entry cells are filled here. Column 1 starts at x = 447, so 444 to 446 hit nothing;
    // cell 8 has its upper edge at y = -226, so -227 is the first y inside it.
    FillEntryCells(table, GridOf(2700, 2000), Transform{1350, 1000, 1000, 0, 2000});
    const struct {
        int x;
        int y;
        int cell;
    } cases[] = {{137, -224, 0}, {137, -92, 0},      {443, -150, 0},    {444, -150, -1},
                 {137, -91, -1}, {136, -150, -1},    {447, -150, 1},    {300, -225, -1},
                 {300, -227, 8}, {2613, -1844, 103}, {2614, -1844, -1}, {0, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(EntryCellAt(table, c.x, c.y), c.cell) << c.x << ", " << c.y;
}

// The tighter axis fills the target and the other ends about one per cent short of true
// proportion: 2000 * 1000 / 2700 is about 741, and 733 is expected.
TEST(SheetGeometryTest, ScaleToFitKeepsTheProportionsWithAMargin) {
    EXPECT_EQ(ScaleToFit(CSize(2700, 2000), CSize(1000, 2000)), CSize(1000, 733));
    EXPECT_EQ(ScaleToFit(CSize(2700, 2000), CSize(3000, 1000)), CSize(1337, 1000));
}

struct ClipCase {
    POINT first;
    POINT second;
    BOOL accepted;
    // The ends after the call; a rejected line's moved ends are checked where they are known.
    bool checkEnds;
    // checkEnds governs only this end; the second end is compared in every case, rejected lines
    // included.
    POINT clippedFirst;
    POINT clippedSecond;
};

// At x = 10 the line from (5, 5) to (15, 8) has y = 6.5 and gives 7, while the one to (15, 2) has
// 3.5 and gives 3. A line with both ends on the same edge is rejected, as from (10, 2) to (10, 8),
// but one end on an edge is accepted.
TEST(ClipRectTest, LinesAgainstTheRectangleZeroToTen) {
    const ClipCase cases[] = {
        {{5, 5}, {15, 8}, TRUE, true, {5, 5}, {10, 7}},     {{5, 5}, {15, 2}, TRUE, true, {5, 5}, {10, 3}},
        {{-5, 5}, {15, 5}, TRUE, true, {0, 5}, {10, 5}},    {{5, 12}, {5, -3}, TRUE, true, {5, 10}, {5, 0}},
        {{-10, -5}, {20, 25}, TRUE, true, {0, 5}, {5, 10}}, {{-5, 6}, {4, 15}, FALSE, false, {}, {-1, 10}},
        {{0, 1}, {1, -2}, FALSE, false, {}, {0, 0}},        {{10, 2}, {10, 8}, FALSE, true, {10, 2}, {10, 8}},
        {{5, 5}, {10, 5}, TRUE, true, {5, 5}, {10, 5}},     {{5, 5}, {5, 5}, TRUE, true, {5, 5}, {5, 5}},
        {{0, 5}, {0, 5}, FALSE, true, {0, 5}, {0, 5}},
    };
    // The order is left, top, right, bottom with y upward, so top must be the larger number.
    const CVARDOClipRect clip(RECT{0, 10, 10, 0});
    for (const ClipCase& c : cases) {
        // ClipLine moves the ends it is given, so it gets copies and the case keeps the originals
        // for the failure text.
        POINT first = c.first;
        POINT second = c.second;
        const BOOL accepted = clip.ClipLine(first, second);
        const std::string line = std::to_string(c.first.x) + "," + std::to_string(c.first.y) + " - " +
                                 std::to_string(c.second.x) + "," + std::to_string(c.second.y);
        EXPECT_EQ(accepted, c.accepted) << line;
        if (c.checkEnds) {
            EXPECT_EQ(first.x, c.clippedFirst.x) << line;
            EXPECT_EQ(first.y, c.clippedFirst.y) << line;
        }
        EXPECT_EQ(second.x, c.clippedSecond.x) << line;
        EXPECT_EQ(second.y, c.clippedSecond.y) << line;
    }
}

TEST(ClipRectTest, EmptyAndInvertedRectanglesRejectEveryLine) {
    // The last rectangle has top 0 and bottom 10, the usual order with y downward, and counts as
    // inverted here. The test line would lie inside it if the sides were swapped into order, so
    // this also shows that they are not.
    for (const RECT rect : {RECT{0, 0, 0, 0}, RECT{10, 10, 0, 0}, RECT{0, 0, 10, 10}}) {
        const CVARDOClipRect clip(rect);
        POINT first{5, 5};
        POINT second{6, 6};
        EXPECT_FALSE(clip.ClipLine(first, second));
    }
    // A default-constructed rectangle must reject the line as well.
    POINT first{5, 5};
    POINT second{6, 6};
    EXPECT_FALSE(CVARDOClipRect().ClipLine(first, second));
}

// The bits are 1 left, 2 right, 4 top and 8 bottom, and a corner region adds two of them: (-1, -1)
// gives 1 + 8 = 9 and (11, 11) gives 2 + 4 = 6.
TEST(ClipRectTest, OutcodesCountEdgesAsOutside) {
    const CVARDOClipRect clip(RECT{0, 10, 10, 0});
    EXPECT_EQ(clip.GetOutCode(POINT{5, 5}), 0);
    EXPECT_EQ(clip.GetOutCode(POINT{10, 5}), 2);
    EXPECT_EQ(clip.GetOutCode(POINT{0, 5}), 1);
    EXPECT_EQ(clip.GetOutCode(POINT{5, 10}), 4);
    EXPECT_EQ(clip.GetOutCode(POINT{5, 0}), 8);
    EXPECT_EQ(clip.GetOutCode(POINT{-1, -1}), 9);
    EXPECT_EQ(clip.GetOutCode(POINT{11, 11}), 6);
}

} // namespace
