/*
 * Checks the arithmetic of CRect, CPoint and CSize: measures, hit tests, moving, resizing, and the
 * intersection and union of two rectangles.
 */
#include "afx/Afx.h" // the umbrella must compile on its own

#include <gtest/gtest.h>

namespace {

TEST(CRect, MeasuresAndTests) {
    CRect rect(10, 20, 110, 70);
    EXPECT_EQ(rect.Width(), 100);
    EXPECT_EQ(rect.Height(), 50);
    EXPECT_EQ(rect.Size(), CSize(100, 50));
    // Halfway between the sides: (10 + 110) / 2 = 60 and (20 + 70) / 2 = 45.
    EXPECT_EQ(rect.CenterPoint(), CPoint(60, 45));
    EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(rect.PtInRect(CPoint(110, 20))); // right and bottom are outside
    EXPECT_FALSE(rect.PtInRect(CPoint(10, 70)));
    EXPECT_FALSE(rect.IsRectEmpty());
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
}

TEST(CRect, MovesAndCombines) {
    CRect rect(0, 0, 10, 10);
    rect.OffsetRect(5, -5);
    EXPECT_EQ(rect, CRect(5, -5, 15, 5));
    // Every side moves outwards, so the width grows by 2 and the height by 4.
    rect.InflateRect(1, 2);
    EXPECT_EQ(rect, CRect(4, -7, 16, 7));
    rect.DeflateRect(CSize(1, 2));
    EXPECT_EQ(rect, CRect(5, -5, 15, 5));
    CRect flipped(10, 10, 0, 0);
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(0, 0, 10, 10));

    struct Case {
        CRect a, b, intersection, union_;
        BOOL overlaps;
    } const cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, {0, 0, 20, 20}, TRUE},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}, FALSE}, // touching sides only
        {{0, 0, 10, 10}, {3, 3, 3, 3}, {0, 0, 0, 0}, {0, 0, 10, 10}, FALSE},    // an empty one
    };
    for (const auto& c : cases) {
        // Starts out filled, so that an empty intersection must be written as zeros and not just
        // reported as FALSE.
        CRect result(1, 1, 2, 2);
        EXPECT_EQ(result.IntersectRect(&c.a, &c.b), c.overlaps);
        EXPECT_EQ(result, c.intersection);
        // An empty rectangle adds nothing to the union, even when its position lies elsewhere; the
        // result is the other one.
        EXPECT_TRUE(result.UnionRect(&c.a, &c.b));
        EXPECT_EQ(result, c.union_);
    }
    CPoint point(1, 1);
    point += CSize(2, 3);
    EXPECT_EQ(point - CPoint(1, 1), CSize(2, 3));
}

} // namespace
