// The engine with the border style: a sunken edge of the system's edge width around it, and the
// header, the rows, clicks, the focus and scrolling inside it; without the style, no edge.
#include "ReportHost.h"
#include "afxwin/testing/WindowTesting.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::ClientOffset;
using grid_test::ReportHost;

COLORREF EnginePixel(const QImage& image, int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    return RGB(colour.red(), colour.green(), colour.blue());
}

CSize OffsetInWindow(CWnd& window, CWnd& inner) {
    CRect outer;
    CRect part;
    window.GetWindowRect(&outer);
    inner.GetWindowRect(&part);
    return CSize(part.left - outer.left, part.top - outer.top);
}

// The window's picture, as a person sees it, written as an artefact.
QImage EnginePicture(CReportCtrl& engine, const char* name) {
    engine.UpdateWindow();
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(engine.m_hWnd, name).empty());
    return afxwin::testing::WidgetOf(engine.m_hWnd)->grab().toImage();
}

void ExpectSunkenEdge(const QImage& image, int y) {
    const int right = image.width() - 1;
    EXPECT_EQ(EnginePixel(image, 0, y), GetSysColor(COLOR_BTNSHADOW)) << y;
    EXPECT_EQ(EnginePixel(image, 1, y), GetSysColor(COLOR_3DDKSHADOW)) << y;
    EXPECT_EQ(EnginePixel(image, right, y), GetSysColor(COLOR_BTNHIGHLIGHT)) << y;
    EXPECT_EQ(EnginePixel(image, right - 1, y), GetSysColor(COLOR_3DLIGHT)) << y;
}

TEST(ReportBorder, TheBorderIsASunkenEdgeWithEverythingInsideIt) {
    ReportHost host(RCS_SHOWSELALWAYS | WS_BORDER);
    CReportCtrl& engine = host.engine;
    host.AddColumns(3);
    std::vector<const char*> texts(40, "Zeile");
    host.AddRows(texts);
    const int edge = GetSystemMetrics(SM_CXEDGE);
    EXPECT_EQ(ClientOffset(engine.m_hWnd), CSize(edge, edge));
    EXPECT_EQ(OffsetInWindow(engine, *engine.GetHeaderCtrl()), CSize(edge, edge));
    // The vertical bar lies inside the edge, beside the client area.
    CRect client;
    engine.GetClientRect(&client);
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(client.Width(), 420 - 2 * edge - bar);
    EXPECT_EQ(client.Height(), 240 - 2 * edge);
    QScrollBar* vertical = nullptr;
    for (QScrollBar* candidate : afxwin::testing::WidgetOf(engine.m_hWnd)->findChildren<QScrollBar*>())
        if (candidate->orientation() == Qt::Vertical && candidate->isVisible())
            vertical = candidate;
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->geometry(), QRect(420 - edge - bar, edge, bar, 240 - 2 * edge));

    // A click at a cell, given at window coordinates, selects that cell's row; a click on the
    // edge does nothing.
    engine.SetFocus();
    CRect cell;
    ASSERT_TRUE(engine.GetCellRect(3, 1, cell));
    host.seen.clear();
    QTest::mouseClick(afxwin::testing::WidgetOf(engine.m_hWnd), Qt::LeftButton, {},
                      QPoint(cell.CenterPoint().x + edge, cell.CenterPoint().y + edge));
    ASSERT_FALSE(host.seen.empty());
    EXPECT_EQ(host.seen.front(), (grid_test::Seen{RCN_ITEMCLICK, 3, 1}));
    EXPECT_EQ(engine.GetFocusRow(), 3);
    host.seen.clear();
    QTest::mouseClick(afxwin::testing::WidgetOf(engine.m_hWnd), Qt::LeftButton, {}, QPoint(1, cell.CenterPoint().y));
    EXPECT_EQ(host.Count(RCN_ITEMCLICK), 0);
    EXPECT_EQ(engine.GetFocusRow(), 3);

    // The selected row is painted inside the edge, which stays whole.
    QImage picture = EnginePicture(engine, "grid_engine_border");
    ExpectSunkenEdge(picture, 5);
    ExpectSunkenEdge(picture, cell.CenterPoint().y + edge);
    EXPECT_EQ(EnginePixel(picture, edge, cell.top + edge + 3), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(EnginePixel(picture, edge - 1, cell.top + edge + 3), GetSysColor(COLOR_3DDKSHADOW));

    // Scrolling moves the rows under the header, inside the edge.
    engine.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GT(engine.GetScrollPos(SB_VERT), 0);
    EXPECT_EQ(OffsetInWindow(engine, *engine.GetHeaderCtrl()), CSize(edge, edge));
    picture = EnginePicture(engine, "grid_engine_border_scrolled");
    ExpectSunkenEdge(picture, 5);
    ExpectSunkenEdge(picture, 200);
}

TEST(ReportBorder, WithoutTheBorderStyleTheClientAreaIsTheWholeWindow) {
    ReportHost host(RCS_SHOWSELALWAYS | WS_BORDER);
    CReportCtrl& engine = host.engine;
    host.AddColumns(2);
    engine.ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
    EXPECT_EQ(ClientOffset(engine.m_hWnd), CSize(0, 0));
    CRect client;
    engine.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(420, 240));
    EXPECT_EQ(OffsetInWindow(engine, *engine.GetHeaderCtrl()), CSize(0, 0));
    const QImage picture = EnginePicture(engine, "grid_engine_no_border");
    EXPECT_NE(EnginePixel(picture, 1, 120), GetSysColor(COLOR_3DDKSHADOW));
}

} // namespace
