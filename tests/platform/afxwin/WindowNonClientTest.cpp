// A window's non-client area: the frame its styles or its own WM_NCCALCSIZE take, and the client
// area inside it, to which painting, mouse input, capture, child windows, coordinate mapping,
// scrolling and the scroll bars' places follow; the frame painted through WM_NCPAINT and window DCs.
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CWindowDC.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using afxwin::testing::ClientOffset;
using afxwin::testing::ClientWidgetOf;
using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

constexpr COLORREF kClientColour = RGB(20, 180, 60);
constexpr COLORREF kFrameColour = RGB(200, 30, 30);

// Paints its client area in one colour; notes its sizes and its mouse messages.
class ClientPaintingWnd : public CWnd {
public:
    std::vector<CSize> sizes;
    std::vector<CPoint> clientDowns;
    std::vector<WPARAM> frameDowns;
    int paints = 0;

protected:
    void OnPaint() {
        ++paints;
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, kClientColour);
    }
    void OnSize(UINT, int cx, int cy) { sizes.emplace_back(cx, cy); }
    void OnLButtonDown(UINT, CPoint point) { clientDowns.push_back(point); }
    LRESULT OnFrameDown(WPARAM hit, LPARAM) {
        frameDowns.push_back(hit);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClientPaintingWnd, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_NCLBUTTONDOWN, OnFrameDown)
END_MESSAGE_MAP()

// Takes a frame of its own, 5 and 3 pixels wide left and right, 4 and 2 at the top and bottom,
// and paints it in one colour through a window DC.
class OwnFrameWnd : public ClientPaintingWnd {
public:
    int calculations = 0;
    std::vector<BOOL> withRecord;
    int calculationsBeforeCreate = -1;
    int framePaints = 0;

protected:
    int OnCreate(LPCREATESTRUCT) {
        calculationsBeforeCreate = calculations;
        return 0;
    }
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
        ++calculations;
        withRecord.push_back(bCalcValidRects);
        RECT& rect = lpncsp->rgrc[0];
        rect.left += 5;
        rect.top += 4;
        rect.right -= 3;
        rect.bottom -= 2;
        CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    }
    void OnNcPaint() {
        ++framePaints;
        CWindowDC dc(this);
        CRect window;
        GetWindowRect(&window);
        dc.FillSolidRect(0, 0, window.Width(), window.Height(), kFrameColour);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnFrameWnd, ClientPaintingWnd)
ON_WM_CREATE()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
END_MESSAGE_MAP()

COLORREF PixelAt(const QImage& image, int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    return RGB(colour.red(), colour.green(), colour.blue());
}

QImage Picture(HWND hWnd) {
    return WidgetOf(hWnd)->grab().toImage();
}

LRESULT HitAt(CWnd& window, CPoint inWindow) {
    CRect rect;
    window.GetWindowRect(&rect);
    const CPoint screen(rect.left + inWindow.x, rect.top + inWindow.y);
    return window.SendMessage(WM_NCHITTEST, 0, MAKELONG(screen.x, screen.y));
}

class WindowNonClient : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Rahmen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 30, 360, 300, nullptr,
                                    nullptr));
    }
    const CRect kRect{10, 10, 210, 160}; // 200 x 150

    CWnd parent;
};

TEST_F(WindowNonClient, TheStylesTakeTheirFrameAndTheDefaultPaintsIt) {
    struct Case {
        DWORD style;
        DWORD exStyle;
        int inset;
        std::vector<std::pair<QPoint, COLORREF>> pixels; // in window coordinates
    };
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    const Case cases[] = {
        {0, 0, 0, {{QPoint(0, 0), kClientColour}, {QPoint(199, 149), kClientColour}}},
        {WS_BORDER, 0, 1, {{QPoint(0, 0), frame}, {QPoint(199, 149), frame}, {QPoint(1, 1), kClientColour}}},
        // The sunken edge: shadow over dark shadow at the top-left, highlight over light at the bottom-right.
        {0,
         WS_EX_CLIENTEDGE,
         2,
         {{QPoint(0, 0), shadow},
          {QPoint(1, 1), dark},
          {QPoint(199, 149), highlight},
          {QPoint(198, 148), light},
          {QPoint(2, 2), kClientColour}}},
        {WS_BORDER,
         WS_EX_CLIENTEDGE,
         3,
         {{QPoint(0, 75), frame}, {QPoint(1, 75), shadow}, {QPoint(2, 75), dark}, {QPoint(3, 75), kClientColour}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inset);
        ClientPaintingWnd window;
        ASSERT_TRUE(window.CreateEx(c.exStyle, nullptr, "", WS_CHILD | WS_VISIBLE | c.style, kRect, &parent, 5));
        CRect client;
        window.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(200 - 2 * c.inset, 150 - 2 * c.inset));
        ASSERT_FALSE(window.sizes.empty());
        EXPECT_EQ(window.sizes.back(), client.Size());
        EXPECT_EQ(ClientOffset(window.m_hWnd), CSize(c.inset, c.inset));
        EXPECT_EQ(HitAt(window, CPoint(0, 0)), c.inset > 0 ? HTBORDER : HTCLIENT);
        EXPECT_EQ(HitAt(window, CPoint(c.inset, c.inset)), HTCLIENT);
        // A window without a frame keeps its widget as its client area.
        EXPECT_EQ(ClientWidgetOf(window.m_hWnd) == WidgetOf(window.m_hWnd), c.inset == 0);
        const QImage picture = Picture(window.m_hWnd);
        for (const auto& [point, colour] : c.pixels)
            EXPECT_EQ(PixelAt(picture, point.x(), point.y()), colour) << point.x() << "," << point.y();
    }
}

TEST_F(WindowNonClient, AHandlersAnswerPlacesTheClientAreaThatEverythingFollows) {
    OwnFrameWnd window;
    ASSERT_TRUE(window.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kRect, &parent, 5));
    // Between WM_NCCREATE and WM_CREATE, with a rectangle alone; later with the whole record.
    EXPECT_EQ(window.calculationsBeforeCreate, 1);
    ASSERT_FALSE(window.withRecord.empty());
    EXPECT_FALSE(window.withRecord.front());
    CRect client;
    window.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(192, 144));
    EXPECT_EQ(window.sizes.back(), CSize(192, 144));
    EXPECT_EQ(ClientOffset(window.m_hWnd), CSize(5, 4));

    // Child windows and coordinates are the client area's.
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 60, 50), &window, 9));
    CRect windowRect;
    CRect childRect;
    window.GetWindowRect(&windowRect);
    child.GetWindowRect(&childRect);
    EXPECT_EQ(childRect.TopLeft() - windowRect.TopLeft(), CSize(15, 24));
    CPoint point(0, 0);
    child.MapWindowPoints(&window, &point, 1);
    EXPECT_EQ(point, CPoint(10, 20));
    child.ShowWindow(SW_HIDE);

    // The frame in its colour around the client area's picture.
    QImage picture = Picture(window.m_hWnd);
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(window.m_hWnd, "nonclient_own_frame").empty());
    EXPECT_GE(window.framePaints, 1);
    EXPECT_EQ(PixelAt(picture, 4, 60), kFrameColour);
    EXPECT_EQ(PixelAt(picture, 5, 4), kClientColour);
    EXPECT_EQ(PixelAt(picture, 196, 147), kClientColour);
    EXPECT_EQ(PixelAt(picture, 197, 147), kFrameColour);
    EXPECT_EQ(PixelAt(picture, 100, 148), kFrameColour);

    // A click inside reaches the window at client coordinates; on the frame it is a frame click;
    // with the capture, the frame's click comes at client coordinates too.
    QTest::mouseClick(WidgetOf(window.m_hWnd), Qt::LeftButton, {}, QPoint(25, 34));
    QTest::mouseClick(WidgetOf(window.m_hWnd), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(window.clientDowns, (std::vector<CPoint>{CPoint(20, 30)}));
    EXPECT_EQ(window.frameDowns, (std::vector<WPARAM>{HTBORDER}));
    window.SetCapture();
    QTest::mouseClick(WidgetOf(window.m_hWnd), Qt::LeftButton, {}, QPoint(2, 2));
    ReleaseCapture();
    EXPECT_EQ(window.clientDowns.back(), CPoint(-3, -2));
    EXPECT_EQ(window.frameDowns.size(), 1u);

    // A size change asks again; so does a changed frame, which paints the frame again.
    const int asked = window.calculations;
    window.SetWindowPos(nullptr, 0, 0, 240, 180, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_GT(window.calculations, asked);
    EXPECT_TRUE(window.withRecord.back());
    window.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(232, 174));
    EXPECT_EQ(window.sizes.back(), CSize(232, 174));
    Picture(window.m_hWnd);
    const int painted = window.framePaints;
    window.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_TRUE(RunUntil([&] { return window.framePaints > painted; }, 5000));
    window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    EXPECT_EQ(window.framePaints, painted + 2);

    // What a window DC draws outside WM_NCPAINT stays until the frame is painted again.
    {
        CWindowDC dc(&window);
        dc.FillSolidRect(0, 0, 3, 3, RGB(0, 0, 255));
    }
    picture = Picture(window.m_hWnd);
    EXPECT_EQ(PixelAt(picture, 1, 1), RGB(0, 0, 255));
    EXPECT_EQ(window.framePaints, painted + 2);

    // Scrolling moves the client area's children within it.
    child.ShowWindow(SW_SHOW);
    window.ScrollWindow(0, 10);
    child.GetWindowRect(&childRect);
    window.GetWindowRect(&windowRect);
    EXPECT_EQ(childRect.TopLeft() - windowRect.TopLeft(), CSize(15, 34));
}

TEST_F(WindowNonClient, AFrameAddedLaterTakesTheChildWindowsIntoTheClientAreaWithTheirFocus) {
    ClientPaintingWnd window;
    ASSERT_TRUE(window.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kRect, &parent, 5));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 60, 50), &window, 9));
    child.SetFocus();
    window.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    EXPECT_EQ(ClientOffset(window.m_hWnd), CSize(1, 1));
    EXPECT_EQ(window.sizes.back(), CSize(198, 148));
    CPoint point(0, 0);
    child.MapWindowPoints(&window, &point, 1);
    EXPECT_EQ(point, CPoint(10, 20));
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), child.m_hWnd);
    EXPECT_EQ(WidgetOf(parent.m_hWnd)->focusWidget(), WidgetOf(child.m_hWnd));
}

TEST_F(WindowNonClient, ScrollBarsSitBesideTheClientAreaInsideTheBorder) {
    ClientPaintingWnd window;
    ASSERT_TRUE(
        window.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, kRect, &parent, 5));
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    CRect client;
    window.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(198 - bar, 148 - bar));
    QScrollBar* vertical = nullptr;
    for (QScrollBar* candidate : WidgetOf(window.m_hWnd)->findChildren<QScrollBar*>())
        if (candidate->orientation() == Qt::Vertical)
            vertical = candidate;
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->geometry(), QRect(199 - bar, 1, bar, 148 - bar));
    EXPECT_EQ(HitAt(window, CPoint(199 - bar, 20)), HTVSCROLL);
    EXPECT_EQ(HitAt(window, CPoint(199, 20)), HTBORDER);
    // Without the vertical bar the client area widens to the border.
    window.ShowScrollBar(SB_VERT, FALSE);
    window.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(198, 148 - bar));
    EXPECT_EQ(window.sizes.back(), client.Size());
}

} // namespace
