// What a page that lays out its controls itself relies on: WM_WINDOWPOSCHANGED with the flags of
// the change (a page being hidden is told so), a child's background erased in the button-face
// colour, and a child that lets go of its parent while it is destroyed staying out of sight.
#include "afxwin/gdi/CDC.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Records each WM_WINDOWPOSCHANGED with whether the window was visible then, and what the
// default handling reported after it.
class PositionedWnd : public CWnd {
public:
    struct Change {
        UINT flags;
        int cx, cy;
        bool visible;
    };
    std::vector<Change> changes;
    std::vector<CSize> sizes;

protected:
    void OnWindowPosChanged(WINDOWPOS* position) {
        changes.push_back({position->flags, position->cx, position->cy, IsWindowVisible() != FALSE});
        CWnd::OnWindowPosChanged(position);
    }
    void OnSize(UINT, int cx, int cy) { sizes.emplace_back(cx, cy); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PositionedWnd, CWnd)
ON_WM_WINDOWPOSCHANGED()
ON_WM_SIZE()
END_MESSAGE_MAP()

// A page's background: the button face, however large the page is.
class ButtonFaceWnd : public CWnd {
protected:
    BOOL OnEraseBkgnd(CDC* pDC) {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ButtonFaceWnd, CWnd)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class WhiteSheetWnd : public CWnd {
protected:
    BOOL OnEraseBkgnd(CDC* pDC) {
        pDC->FillSolidRect(CRect(0, 0, 300, 200), RGB(255, 255, 255));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WhiteSheetWnd, CWnd)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// A page that detaches itself from its sheet while it is destroyed.
class DetachingWnd : public CWnd {
public:
    bool detached = false;

protected:
    void OnDestroy() {
        SetParent(nullptr);
        detached = true;
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DetachingWnd, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CreateSheetWindow(CWnd& window) {
    return window.CreateEx(0, nullptr, "Blatt", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 300, 200, nullptr, nullptr);
}

TEST(WindowPosition, WindowPosChangedCarriesTheChangesFlagsAndItsDefaultReportsTheSize) {
    WhiteSheetWnd sheet;
    PositionedWnd page;
    ASSERT_TRUE(CreateSheetWindow(sheet));
    ASSERT_TRUE(page.Create(nullptr, "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), &sheet, 1));
    page.changes.clear();
    page.sizes.clear();

    page.SetWindowPos(nullptr, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(page.changes.size(), 1u);
    EXPECT_EQ(page.changes[0].flags & SWP_HIDEWINDOW, 0u);
    EXPECT_EQ(page.changes[0].cx, 120);
    EXPECT_EQ(page.changes[0].cy, 80);
    ASSERT_FALSE(page.sizes.empty());
    EXPECT_EQ(page.sizes.back(), CSize(120, 80));
    const std::size_t sized = page.sizes.size();

    // Hidden already when it hears of it, and told that it was hidden.
    page.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_EQ(page.changes.size(), 2u);
    EXPECT_NE(page.changes[1].flags & SWP_HIDEWINDOW, 0u);
    EXPECT_FALSE(page.changes[1].visible);
    page.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_EQ(page.changes.size(), 3u);
    EXPECT_NE(page.changes[2].flags & SWP_SHOWWINDOW, 0u);
    EXPECT_TRUE(page.changes[2].visible);
    EXPECT_EQ(page.sizes.size(), sized) << "neither hiding nor showing changes the size";
}

TEST(WindowPosition, AChildErasesItsBackgroundInTheButtonFace) {
    WhiteSheetWnd sheet;
    ButtonFaceWnd page;
    ASSERT_TRUE(CreateSheetWindow(sheet));
    ASSERT_TRUE(page.Create(nullptr, "page", WS_CHILD | WS_VISIBLE, CRect(20, 10, 120, 60), &sheet, 1));
    const QImage image = afxwin::testing::WidgetOf(sheet.m_hWnd)->grab().toImage();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const QColor expected(GetRValue(face), GetGValue(face), GetBValue(face));
    ASSERT_NE(expected, QColor(Qt::white));
    const QPoint inside = afxwin::testing::ClientWidgetOf(sheet.m_hWnd)->mapTo(afxwin::testing::WidgetOf(sheet.m_hWnd),
                                                                                QPoint(70, 35));
    const QPoint outside = afxwin::testing::ClientWidgetOf(sheet.m_hWnd)->mapTo(afxwin::testing::WidgetOf(sheet.m_hWnd),
                                                                                 QPoint(200, 150));
    EXPECT_EQ(image.pixelColor(inside), expected);
    EXPECT_EQ(image.pixelColor(outside), QColor(Qt::white));
}

// Its sheet is going and hidden: the page that lets go of it must not come up on its own.
TEST(WindowPosition, AChildThatLeavesItsParentWhileDestroyedIsNotShownOnItsOwn) {
    WhiteSheetWnd sheet;
    DetachingWnd page;
    ASSERT_TRUE(CreateSheetWindow(sheet));
    ASSERT_TRUE(page.Create(nullptr, "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), &sheet, 1));
    QWidget* widget = afxwin::testing::WidgetOf(page.m_hWnd);
    ASSERT_NE(widget, nullptr);
    sheet.DestroyWindow();
    EXPECT_TRUE(page.detached);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top == widget && top->isVisible()) << "the page shows as a window of its own";
    page.DestroyWindow();
}

} // namespace
