// What a window keeps beside its picture and how its frame holds it: named properties, a region
// that shapes painting and hits, the window rectangle for a client size, a fixed frame made
// sizable, and the minimum, maximum and maximised sizes a window asks for.
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

using afxwin::testing::WidgetOf;

// Only the pointer is compared here, so grip has to outlive each lookup. Setting, finding and
// removing are checked first, then what becomes of a value that nobody removed.
TEST(WindowProperties, NamedValuesStayWithTheWindowAndGoWithIt) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Eigenschaften", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    int grip = 7;
    EXPECT_TRUE(window.SetProp("ResizableGrip", &grip));
    EXPECT_EQ(window.GetProp("ResizableGrip"), &grip);
    EXPECT_EQ(::GetProp(window.m_hWnd, "resizablegrip"), &grip); // names compare without case
    EXPECT_EQ(window.GetProp("Other"), nullptr);
    EXPECT_EQ(window.RemoveProp("RESIZABLEGRIP"), &grip);
    EXPECT_EQ(window.GetProp("ResizableGrip"), nullptr);
    EXPECT_EQ(window.RemoveProp("ResizableGrip"), nullptr);

    EXPECT_TRUE(window.SetProp("Bleibt", &grip));
    // The handle is copied before the window goes, because m_hWnd is reset by the destruction. The
    // old handle then neither finds the value nor accepts a new one.
    const HWND gone = window.m_hWnd;
    window.DestroyWindow();
    EXPECT_EQ(::GetProp(gone, "Bleibt"), nullptr);
    EXPECT_FALSE(::SetProp(gone, "Bleibt", &grip));
}

TEST(WindowRect, AdjustingAddsTheMenuBarOnlyAsTheDesktopDrawsTheFrame) {
    struct Case {
        DWORD style;
        DWORD exStyle;
        BOOL menu;
        CRect expected;
    };
    // Taken from the metrics and not written as a number, so that the third case follows the
    // height the layer reports.
    const int menu = GetSystemMetrics(SM_CYMENU);
    // Caption and borders add nothing to the rectangle. Only the menu bar does, and only at the
    // top: with a height of 20, CRect(10, 20, 210, 120) would become CRect(10, 0, 210, 120).
    const Case cases[] = {
        {WS_POPUP | WS_CAPTION | DS_MODALFRAME, WS_EX_DLGMODALFRAME, FALSE, CRect(10, 20, 210, 120)},
        {WS_POPUP | WS_THICKFRAME, 0, FALSE, CRect(10, 20, 210, 120)},
        {WS_OVERLAPPEDWINDOW, 0, TRUE, CRect(10, 20 - menu, 210, 120)},
    };
    for (const Case& c : cases) {
        // A fresh rectangle for each case, since the call changes it in place.
        CRect rect(10, 20, 210, 120);
        EXPECT_TRUE(AdjustWindowRectEx(&rect, c.style, c.menu, c.exStyle));
        EXPECT_EQ(rect, c.expected) << std::hex << c.style;
    }
    EXPECT_FALSE(AdjustWindowRectEx(nullptr, WS_POPUP, FALSE, 0));
}

// Answers WM_GETMINMAXINFO with the limits it is given.
class LimitedWnd : public CWnd {
public:
    // A limit left empty leaves its MINMAXINFO fields as they arrived, so a LimitedWnd with none
    // set behaves like a plain window.
    std::optional<CSize> minimum;
    std::optional<CSize> maximum;
    std::optional<CRect> maximised;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* info) {
        if (minimum)
            info->ptMinTrackSize = POINT{minimum->cx, minimum->cy};
        if (maximum)
            info->ptMaxTrackSize = POINT{maximum->cx, maximum->cy};
        // Position and size, not two corners: CRect(20, 30, 520, 380) gives the position (20, 30)
        // and the size 500 by 350.
        if (maximised) {
            info->ptMaxPosition = maximised->TopLeft();
            info->ptMaxSize = POINT{maximised->Width(), maximised->Height()};
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LimitedWnd, CWnd)
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CSize ClientSize(const CWnd& window) {
    CRect client;
    window.GetClientRect(&client);
    return client.Size();
}

// What the user's sizing does: the desktop asks the window to take a size.
CSize UserSizes(const CWnd& window, int width, int height) {
    // Resizes the widget itself and bypasses SetWindowPos, so the request arrives as one from
    // outside the program. The client size returned is what the window made of it.
    WidgetOf(window.m_hWnd)->resize(width, height);
    return ClientSize(window);
}

TEST(WindowFrame, AModalFrameMadeSizableKeepsItsClientSize) {
    LimitedWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "Dialog", WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 40, 40, 240,
                                160, nullptr, nullptr));
    EXPECT_EQ(UserSizes(dialog, 300, 200), CSize(240, 160)); // a fixed frame does not size

    const CSize before = ClientSize(dialog);
    // WS_POPUP is set already, so the real change is the modal frame going and the sizing border
    // coming.
    dialog.ModifyStyle(DS_MODALFRAME, WS_POPUP | WS_THICKFRAME);
    // Starts as the bare client area at the origin. AdjustWindowRectEx then turns it into the
    // outer rectangle for the styles the window has now, so this has to follow ModifyStyle.
    CRect rect(CPoint(0, 0), before);
    ASSERT_TRUE(AdjustWindowRectEx(&rect, dialog.GetStyle(), FALSE, dialog.GetExStyle()));
    // The two zeros are ignored because of SWP_NOMOVE. SWP_FRAMECHANGED is what Win32 asks for
    // after a style change, so that the frame is worked out again.
    dialog.SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    EXPECT_EQ(ClientSize(dialog), before);
    // The same request that the fixed frame turned down above now goes through.
    EXPECT_EQ(UserSizes(dialog, 300, 200), CSize(300, 200));
}

TEST(WindowFrame, TheMinMaxAnswerHoldsTheUsersAndTheProgramsSizesAndPlacesTheMaximisedWindow) {
    LimitedWnd window;
    // The limits are in place before CreateEx, so a question asked during creation already gets
    // them. The starting size, 200 by 150, lies between minimum and maximum.
    window.minimum = CSize(150, 100);
    window.maximum = CSize(400, 300);
    window.maximised = CRect(20, 30, 520, 380);
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "Grenzen", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150, nullptr, nullptr));
    EXPECT_EQ(UserSizes(window, 50, 40), CSize(150, 100));
    EXPECT_EQ(UserSizes(window, 1000, 900), CSize(400, 300));
    // The program's own sizing is held to the same limits: 1000 by 900 ends at 400 by 300, and 10
    // by 10 at 150 by 100.
    window.SetWindowPos(nullptr, 0, 0, 1000, 900, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ClientSize(window), CSize(400, 300));
    window.SetWindowPos(nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ClientSize(window), CSize(150, 100));

    window.ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(window.IsZoomed());
    CRect placed;
    window.GetWindowRect(&placed);
    // The maximised window is 500 by 350, more than the 400 by 300 allowed for sizing: the
    // tracking maximum does not cut the maximised size.
    EXPECT_EQ(placed, *window.maximised);
}

// Paints itself blue.
class BlueWnd : public CWnd {
protected:
    // Fills the whole client area without regard to any region, so a pixel that stays unpainted
    // was kept back by the window's region and not by this handler. The CPaintDC ends the painting
    // when it goes out of scope.
    void OnPaint() {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(0, 0, 255));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BlueWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(WindowRegion, ATriangleShapesThePaintingAndTheHits) {
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, "Region", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 150, nullptr, nullptr));
    BlueWnd grip;
    // The grip is 60 by 60 at (20, 20) in the parent. Points in the parent are therefore written
    // below as 20 plus the point in the grip.
    ASSERT_TRUE(grip.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(20, 20, 80, 80), &parent, 3));
    CRgn probe;
    // GetWindowRgn copies into a region that exists already, so the probe needs a handle first,
    // even an empty one.
    ASSERT_TRUE(probe.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(grip.GetWindowRgn(probe), RGN_ERROR); // none yet

    // The lower right half, as a size grip's.
    const POINT corners[] = {{60, 0}, {60, 60}, {0, 60}};
    // The slanted edge runs from (60, 0) to (0, 60), so a point is inside when x + y is above 60:
    // (50, 50) with 100 is in, (5, 5) with 10 is out.
    CRgn triangle;
    ASSERT_TRUE(triangle.CreatePolygonRgn(corners, 3, WINDING));
    // Detach gives the region away, because a window owns its region once it is set. If the CRgn
    // kept the handle, its destructor would delete a region still in use.
    EXPECT_EQ(grip.SetWindowRgn(static_cast<HRGN>(triangle.Detach()), TRUE), 1);

    EXPECT_EQ(grip.GetWindowRgn(probe), COMPLEXREGION);
    EXPECT_TRUE(probe.PtInRegion(50, 50));
    EXPECT_FALSE(probe.PtInRegion(5, 5));

    const QImage picture = WidgetOf(parent.m_hWnd)->grab().toImage();
    afxwin::testing::SaveScreenshot(parent.m_hWnd, "window-triangular-region");
    // Sampled well outside the grip, which ends at (80, 80), so the comparison does not depend on
    // a fixed background colour.
    const QColor background = picture.pixelColor(150, 120);
    EXPECT_EQ(picture.pixelColor(20 + 50, 20 + 50), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(20 + 5, 20 + 5), background);

    CRect window;
    grip.GetWindowRect(&window);
    // WM_NCHITTEST carries a screen point, so the window's corner is added to the point in the
    // grip.
    EXPECT_EQ(grip.SendMessage(WM_NCHITTEST, 0, MAKELONG(window.left + 50, window.top + 50)), HTCLIENT);
    EXPECT_EQ(grip.SendMessage(WM_NCHITTEST, 0, MAKELONG(window.left + 5, window.top + 5)), HTNOWHERE);
    // A click outside the triangle finds the parent beneath it.
    QWidget* parentWidget = WidgetOf(parent.m_hWnd);
    EXPECT_EQ(parentWidget->childAt(20 + 50, 20 + 50), WidgetOf(grip.m_hWnd));
    // No child at this point means that the parent itself takes the click.
    EXPECT_EQ(parentWidget->childAt(20 + 5, 20 + 5), nullptr);

    EXPECT_EQ(grip.SetWindowRgn(nullptr, TRUE), 1); // the whole window again
    EXPECT_EQ(grip.GetWindowRgn(probe), RGN_ERROR);
    EXPECT_EQ(parentWidget->childAt(20 + 5, 20 + 5), WidgetOf(grip.m_hWnd));
}

} // namespace
