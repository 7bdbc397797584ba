// The sheet's placement checks and line clipping as tables of cases: the move check and the
// object order over plain values, and CVARDOClipRect::ClipLine compared over many lines with a
// plain reference written from the clipping's description.
#include "app/ui/readout/CVARDOClipRect.h"
#include "app/ui/readout/SheetPlacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace readouttest {
namespace {

using vardo::placement::SheetCommand;

// Cells of 10 x 10 units, row by row from the origin, y downward as the client area has them.
vardo::sheet::CellTable TenUnitCells() {
    vardo::sheet::CellTable cells{};
    // The cell number gives the column as remainder and the row as quotient. With eight columns,
    // cell 10 is column 2, row 1 and covers 20,10 to 30,20. Neighbouring cells share an edge
    // coordinate, which the case with x = 80 depends on.
    for (int cell = 0; cell < vardo::sheet::kEntryCells; ++cell) {
        const int column = cell % vardo::sheet::kColumns;
        const int row = cell / vardo::sheet::kColumns;
        cells[static_cast<std::size_t>(cell)] = CRect(column * 10, row * 10, column * 10 + 10, row * 10 + 10);
    }
    return cells;
}

TEST(SheetPlacement, MovesOfTheSelectionAsTheCellsUnderItsCornersAllow) {
    // The corner points in the cases are given in the units of this table: 15,5 falls into cell 1
    // and 25,5 into cell 2.
    const vardo::sheet::CellTable cells = TenUnitCells();
    // Commands in cells 0 and 1 of program 0 (both selected), 2 of program 0 and 3 of program 1
    // (not selected).
    const std::vector<SheetCommand> commands = {{0, 0, true}, {1, 0, true}, {2, 0, false}, {3, 1, false}};
    struct Case {
        const char* what;
        std::vector<POINT> corners;
        int program;
        bool possible;
    };
    // A target cell blocks the move when it holds an unselected command of the same program.
    // Selected commands do not block, since they move away themselves, so cells 0 and 1 can be
    // exchanged. One corner outside the sheet refuses the whole move, and x = 80 already counts as
    // outside. An empty corner list is allowed. The point 45,125 lies in column 4, row 12, where
    // no command stands.
    const Case cases[] = {
        {"onto each other's cells", {{15, 5}, {5, 5}}, 0, true},
        {"onto an unselected command", {{25, 5}}, 0, false},
        {"onto the cell of a command of another program", {{35, 5}}, 0, true},
        {"onto that command in its own program", {{35, 5}}, 1, false},
        {"a corner outside every cell", {{5, 5}, {85, 5}}, 0, false},
        {"a corner on the right edge of the last column", {{80, 5}}, 0, false},
        {"nothing selected", {}, 0, true},
        {"an empty cell", {{45, 125}}, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vardo::placement::CanMoveSelection(cells, c.corners, commands, c.program), c.possible) << c.what;
    // Cell 3 is taken in program 1 but free in program 0, so the second lookup gives -1. In this
    // list a command's position equals its cell number, so the 3 fits both.
    EXPECT_EQ(vardo::placement::CommandAt(commands, 3, 1), 3);
    EXPECT_EQ(vardo::placement::CommandAt(commands, 3, 0), -1);
}

TEST(SheetPlacement, TheObjectBroughtToTheFrontIsDrawnLast) {
    struct Case {
        std::size_t index;
        std::vector<char> order;
    };
    // Bringing index 2 forward moves 'c' to the end and keeps the order of the others. Index 3 is
    // already last, and index 4 lies past the end; both leave the list unchanged.
    const Case cases[] = {
        {0, {'b', 'c', 'd', 'a'}}, {2, {'a', 'b', 'd', 'c'}}, {3, {'a', 'b', 'c', 'd'}}, {4, {'a', 'b', 'c', 'd'}}};
    for (const Case& c : cases) {
        std::vector<char> order = {'a', 'b', 'c', 'd'};
        vardo::placement::BringToFront(order, c.index);
        EXPECT_EQ(order, c.order) << c.index;
    }
}

// ---- The reference clipping, written from the description of the clipping alone.

// n x m / k rounded to the nearest integer, halves away from zero.
long long RoundedMulDiv(long long n, long long m, long long k) {
    // k must not be zero. The product is formed in 64 bits, which the small coordinates of these
    // tests do not come near to filling.
    const long long product = n * m;
    const bool negative = (product < 0) != (k < 0);
    // Half the divisor is added to the magnitude before the truncating division, and the sign is
    // put back afterwards: 7 x 1 / 2 gives (7 + 1) / 2 = 4, and -7 x 1 / 2 gives -4.
    const long long magnitude = (std::llabs(product) + std::llabs(k) / 2) / std::llabs(k);
    return negative ? -magnitude : magnitude;
}

// The order of the edges is relied on: indices 0 and 1 are limits for x, 2 and 3 for y. Top is the
// larger y in an upright rectangle.
struct ReferenceRect {
    long long edge[4]; // right, left, top, bottom
};

// Bits 1, 2, 4 and 8 mean beyond left, right, top and bottom. A point lying on an edge counts as
// beyond it. In an inverted rectangle both tests of an axis can hold; then right wins over left
// and top over bottom.
int ReferenceOutcode(const ReferenceRect& r, long long x, long long y) {
    int code = 0;
    if (x >= r.edge[0])
        code |= 2;
    else if (x <= r.edge[1])
        code |= 1;
    if (y >= r.edge[2])
        code |= 4;
    else if (y <= r.edge[3])
        code |= 8;
    return code;
}

// Moves `moved` onto edge `index` along the line from `fixed`.
void ReferenceMove(const ReferenceRect& r, int index, const long long fixed[2], long long moved[2]) {
    const int a = index < 2 ? 0 : 1; // the axis set to the edge
    const int b = 1 - a;
    // With fixed 0,0, moved 20,10 and the right edge at 10, t is 10 and d is 20, so the point goes
    // to 10,5. d is not zero, because the caller moves a point only when the two ends differ in
    // their bit for this edge, hence in this coordinate.
    const long long t = r.edge[index] - fixed[a];
    const long long d = moved[a] - fixed[a];
    const long long newA = fixed[a] + RoundedMulDiv(d, t, d);
    const long long newB = fixed[b] + RoundedMulDiv(moved[b] - fixed[b], t, d);
    moved[a] = newA;
    moved[b] = newB;
}

// Works on the points in place, and they may already have been moved when it returns false.
bool ReferenceClip(const ReferenceRect& r, long long first[2], long long second[2]) {
    int firstCode = ReferenceOutcode(r, first[0], first[1]);
    int secondCode = ReferenceOutcode(r, second[0], second[1]);
    if (firstCode == 0 && secondCode == 0)
        return true;
    const struct {
        int bit;
        int index;
    } order[] = {{8, 3}, {4, 2}, {1, 1}, {2, 0}};
    // The order bottom, top, left, right is part of the result: each move rounds, so another order
    // can end on other coordinates. A moved point still carries the bit of its edge, but each edge
    // is visited once.
    for (const auto& edge : order) {
        const bool firstOut = (firstCode & edge.bit) != 0;
        const bool secondOut = (secondCode & edge.bit) != 0;
        if (firstOut && secondOut)
            return false;
        if (!firstOut && !secondOut)
            continue;
        if (firstOut)
            ReferenceMove(r, edge.index, second, first);
        else
            ReferenceMove(r, edge.index, first, second);
        // The codes are taken again because a move along the line also changes the other
        // coordinate, which can clear or set bits for edges still to come.
        firstCode = ReferenceOutcode(r, first[0], first[1]);
        secondCode = ReferenceOutcode(r, second[0], second[1]);
    }
    return true;
}

TEST(SheetClipping, ClipLineAgreesWithTheReferenceOverManyLines) {
    // The fixed seed repeats the same cases from run to run with the same standard library, so a
    // reported failure can be reproduced.
    std::mt19937 random(17212);
    std::uniform_int_distribution<int> coordinate(-60, 160);
    std::uniform_int_distribution<int> edge(-20, 120);
    int accepted = 0;
    for (int rectangle = 0; rectangle < 200; ++rectangle) {
        // Every fifth rectangle is degenerate or inverted.
        RECT rect{edge(random), edge(random), edge(random), edge(random)};
        // Rectangles 0, 5, 10 and so on stay as drawn. The others are put upright, with the larger
        // y as top.
        if (rectangle % 5 != 0) {
            rect = RECT{std::min(rect.left, rect.right), std::max(rect.top, rect.bottom),
                        std::max(rect.left, rect.right), std::min(rect.top, rect.bottom)};
        }
        const CVARDOClipRect clip(rect);
        const ReferenceRect reference{{rect.right, rect.left, rect.top, rect.bottom}};
        for (int line = 0; line < 200; ++line) {
            POINT first{coordinate(random), coordinate(random)};
            POINT second{coordinate(random), coordinate(random)};
            if (line % 10 == 0)
                second.x = first.x; // vertical
            if (line % 10 == 1)
                second.y = first.y; // horizontal
            long long expectedFirst[2] = {first.x, first.y};
            long long expectedSecond[2] = {second.x, second.y};
            // ClipLine changes its arguments, so the failure message needs copies of the original
            // ends.
            const POINT from = first, to = second;
            const bool expected = ReferenceClip(reference, expectedFirst, expectedSecond);
            const BOOL clipped = clip.ClipLine(first, second);
            ASSERT_EQ(clipped != FALSE, expected)
                << "rect " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom << " line "
                << from.x << "," << from.y << " - " << to.x << "," << to.y;
            // For a rejected line the end points are not compared, only the verdict.
            if (!expected)
                continue;
            ++accepted;
            EXPECT_EQ(first.x, expectedFirst[0]);
            EXPECT_EQ(first.y, expectedFirst[1]);
            EXPECT_EQ(second.x, expectedSecond[0]);
            EXPECT_EQ(second.y, expectedSecond[1]);
        }
    }
    // Of 40000 lines more than 2000 must be accepted; otherwise the agreement would rest almost
    // wholly on rejected lines, whose coordinates are not checked.
    EXPECT_GT(accepted, 2000) << "the table should hold many accepted lines";
}

} // namespace
} // namespace readouttest
