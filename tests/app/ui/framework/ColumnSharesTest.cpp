// The column widths by shares: whole pixels of each share, and at creation the last column
// taking what the others leave less 2.
#include "app/ui/framework/CVARDOColumnShares.h"

#include "afxwin/controls/CListCtrl.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/RegisterWndClass.h"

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

// A report list on a window of its own, its columns inserted by `shares` of its width.
class ContentsFit : public testing::Test {
protected:
    void Make(const std::vector<CString>& headings, const std::vector<int>& shares) {
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Liste", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr,
                                   nullptr));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 150), &owner, 1));
        int sum = 0;
        for (int share : shares)
            sum += share;
        for (std::size_t column = 0; column < headings.size(); ++column)
            list.InsertColumn(static_cast<int>(column), headings[column], LVCFMT_LEFT, 300 * shares[column] / sum);
    }
    int Extent(const CString& text) {
        CClientDC dc(&list);
        CFont* previous = dc.SelectObject(list.GetFont());
        const int width = static_cast<int>(dc.GetTextExtent(text).cx);
        dc.SelectObject(previous);
        return width;
    }
    void TearDown() override {
        if (owner.GetSafeHwnd() != nullptr)
            owner.DestroyWindow();
    }
    CWnd owner;
    CListCtrl list;
    CVARDOColumnShares fit;
};

// A value wider than its column's share widens the column, the wide columns giving up the room.
TEST_F(ContentsFit, AValueWiderThanItsShareWidensItsColumn) {
    const std::vector<CString> headings = {"Nr.", "Name", "Aktuelle IP"};
    const std::vector<int> shares = {1, 7, 2};
    Make(headings, shares);
    const CString address = "192.168.100.200";
    list.InsertItem(0, "1");
    list.SetItemText(0, 1, "vardo");
    list.SetItemText(0, 2, address);
    ASSERT_LT(list.GetColumnWidth(2), Extent(address)) << "the share alone cuts the address";
    fit.FitToContents(list, headings, shares, 300, false);
    EXPECT_GE(list.GetColumnWidth(2), Extent(address));
    EXPECT_LE(list.GetColumnWidth(0) + list.GetColumnWidth(1) + list.GetColumnWidth(2), 300);
}

// Headings wider than the list together each keep their whole width; the list scrolls sideways.
TEST_F(ContentsFit, HeadingsWiderThanTheListTogetherEachStayWhole) {
    const std::vector<CString> headings = {"Nr.", "Aktuelle Subnetzmaske", "Aktueller Gateway",
                                           "MAC-Adresse des Geräts"};
    const std::vector<int> shares = {1, 3, 3, 3};
    Make(headings, shares);
    fit.FitToContents(list, headings, shares, 300, false);
    int total = 0;
    for (std::size_t column = 0; column < headings.size(); ++column) {
        EXPECT_GE(list.GetColumnWidth(static_cast<int>(column)), Extent(headings[column])) << headings[column];
        total += list.GetColumnWidth(static_cast<int>(column));
    }
    EXPECT_GT(total, 300);
}

// The widths a resize gives, from what the object kept, are those a fresh measurement gives:
// after resizes with the same rows, and after a value grew, a row went and a heading changed.
TEST_F(ContentsFit, ResizesKeepTheMeasuredWidthsAndAChangedContentIsMeasuredAgain) {
    std::vector<CString> headings = {"Nr.", "Name", "Aktuelle IP"};
    const std::vector<int> shares = {1, 7, 2};
    Make(headings, shares);
    for (int row = 0; row < 3; ++row) {
        list.InsertItem(row, "1");
        list.SetItemText(row, 1, "vardo");
        list.SetItemText(row, 2, "10.0.0.1");
    }
    const auto resized = [&](int width) {
        std::vector<int> widths = CVARDOColumnShares::Widths(
            std::vector<CVARDOColumnShares::Column>{{1, 1}, {2, 7}, {3, 2}}, 10, width, false);
        std::vector<int> fresh = widths;
        fit.KeepHeadingsWhole(list, widths, headings, shares, width, false);
        CVARDOColumnShares().KeepHeadingsWhole(list, fresh, headings, shares, width, false);
        EXPECT_EQ(widths, fresh) << "at " << width;
        return widths;
    };
    const std::size_t address = 2;
    const std::vector<int> narrow = resized(300);
    for (int width : {260, 340})
        resized(width);
    EXPECT_EQ(resized(300), narrow);

    const CString wide = "192.168.100.200 Heizzentrale";
    list.SetItemText(1, static_cast<int>(address), wide);
    ASSERT_LT(narrow[address], Extent(wide));
    EXPECT_GE(resized(300)[address], Extent(wide)) << "the wider value is measured";
    for (int width : {280, 320})
        EXPECT_GE(resized(width)[address], Extent(wide));

    list.DeleteItem(1);
    EXPECT_EQ(resized(300), narrow) << "the row with the wide value is gone";

    headings[address] = "Die aktuelle IP-Adresse";
    EXPECT_GE(resized(300)[address], Extent(headings[address]));
}

} // namespace
