// The engine's bars follow the room its columns and rows need: columns as wide as the client
// area need no horizontal bar, a pixel more does; a vertical bar takes its width from the
// room, so the same columns then no longer fit; and the rows' area is what the bars leave.
#include "ReportHost.h"

#include <gtest/gtest.h>

namespace {

using grid_test::ReportHost;

bool Shows(CReportCtrl& engine, DWORD bar) {
    return (engine.GetStyle() & bar) != 0;
}

void ExpectItemsAreaIsTheClientBelowTheHeader(CReportCtrl& engine) {
    CRect client;
    engine.GetClientRect(&client);
    CRect header;
    engine.GetHeaderCtrl()->GetWindowRect(&header);
    EXPECT_EQ(engine.ItemsArea().Width(), client.Width());
    EXPECT_EQ(engine.ItemsArea().bottom, client.bottom);
    EXPECT_EQ(engine.ItemsArea().top, header.Height());
}

TEST(ReportScrollBars, TheHorizontalBarShowsOnlyForColumnsWiderThanTheRoomLeft) {
    ReportHost host(RCS_SHOWSELALWAYS | WS_BORDER);
    CReportCtrl& engine = host.engine;
    host.AddColumns(3);
    CRect client;
    engine.GetClientRect(&client);
    // A narrow column keeps its width: the header is no wider than the columns.
    engine.SetSubItemWidth(0, 9);
    engine.SetSubItemWidth(1, 200);
    engine.SetSubItemWidth(2, client.Width() - 209);
    host.AddRows({"1", "2"});
    EXPECT_FALSE(Shows(engine, WS_HSCROLL));
    EXPECT_FALSE(Shows(engine, WS_VSCROLL));
    CRect header;
    engine.GetHeaderCtrl()->GetItemRect(2, &header);
    EXPECT_EQ(header.right, client.Width());
    ExpectItemsAreaIsTheClientBelowTheHeader(engine);

    engine.SetSubItemWidth(2, client.Width() - 208);
    EXPECT_TRUE(Shows(engine, WS_HSCROLL)) << "a pixel too wide";
    ExpectItemsAreaIsTheClientBelowTheHeader(engine);
    engine.SetSubItemWidth(2, client.Width() - 209);
    EXPECT_FALSE(Shows(engine, WS_HSCROLL));

    host.AddRows(std::vector<const char*>(40, "Zeile"));
    EXPECT_TRUE(Shows(engine, WS_VSCROLL));
    EXPECT_TRUE(Shows(engine, WS_HSCROLL)) << "the vertical bar took the room";
    ExpectItemsAreaIsTheClientBelowTheHeader(engine);

    CRect narrower;
    engine.GetClientRect(&narrower);
    EXPECT_EQ(narrower.Width(), client.Width() - GetSystemMetrics(SM_CXVSCROLL)) << "the bar's width off the room";
    engine.SetSubItemWidth(2, narrower.Width() - 209);
    EXPECT_FALSE(Shows(engine, WS_HSCROLL));
    EXPECT_TRUE(Shows(engine, WS_VSCROLL));
    ExpectItemsAreaIsTheClientBelowTheHeader(engine);
}

} // namespace
