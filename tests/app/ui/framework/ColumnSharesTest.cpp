// The column widths by shares: whole pixels of each share, and at creation the last column
// taking what the others leave less 2.
#include "app/ui/framework/CVARDOColumnShares.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr CVARDOColumnShares::Column kFive[] = {{1, 5}, {2, 3}, {3, 3}, {4, 4}, {5, 4}};

struct SharesCase {
    int width;
    bool lastTakesRest;
    std::vector<int> widths;
};

class ColumnShares : public testing::TestWithParam<SharesCase> {};

TEST_P(ColumnShares, EachColumnGetsItsShareAndTheLastTheRestAtCreation) {
    const SharesCase& expected = GetParam();
    EXPECT_EQ(CVARDOColumnShares::Widths(kFive, 19, expected.width, expected.lastTakesRest), expected.widths);
}

// 101 pixels do not divide by 19: the shares are rounded down, and the rest falls to the last
// column only at creation.
INSTANTIATE_TEST_SUITE_P(Widths, ColumnShares,
                         testing::Values(SharesCase{190, true, {50, 30, 30, 40, 38}},
                                         SharesCase{190, false, {50, 30, 30, 40, 40}},
                                         SharesCase{101, true, {26, 15, 15, 21, 22}},
                                         SharesCase{101, false, {26, 15, 15, 21, 21}}));

TEST(ColumnSharesEdges, ATableWithoutColumnsGivesNoWidths) {
    EXPECT_TRUE(CVARDOColumnShares::Widths({}, 19, 190, true).empty());
}

} // namespace
