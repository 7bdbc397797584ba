// A window's menu bar as the mouse meets it: a press and release on a title opens its pop-up and
// chooses nothing, wherever the pop-up comes to lie.
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/Menu.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kNew = 101;
constexpr UINT kOpen = 102;
constexpr UINT kToolBar = 201;

// Keeps the commands its menu gives it.
class CommandWnd : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

class MenuBarMouse : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.CreateEx(0, nullptr, "Menu", WS_OVERLAPPEDWINDOW, 40, 40, 400, 300, nullptr, nullptr));
        HMENU file = ::CreatePopupMenu();
        ::AppendMenu(file, MF_STRING, kNew, "&Neu...");
        ::AppendMenu(file, MF_STRING, kOpen, "\326&ffnen...");
        HMENU view = ::CreatePopupMenu();
        ::AppendMenu(view, MF_STRING | MF_CHECKED, kToolBar, "&Symbolleiste");
        bar = ::CreateMenu();
        ::AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&Datei");
        ::AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&Ansicht");
        ASSERT_TRUE(::SetMenu(window.m_hWnd, bar));
        window.ShowWindow(SW_SHOW);
        QWidget* widget = afxwin::testing::WidgetOf(window.m_hWnd);
        ASSERT_NE(widget, nullptr);
        menuBar = widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(menuBar, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    }
    void TearDown() override {
        if (QWidget* open = QApplication::activePopupWidget())
            open->close();
        window.DestroyWindow();
    }

    QAction* Title(const char* text) {
        for (QAction* action : menuBar->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // A while for the posted commands to arrive.
    void Settle() {
        afxwin::testing::RunUntil([] { return false; }, 100);
    }

    CommandWnd window;
    HMENU bar = nullptr;
    QMenuBar* menuBar = nullptr;
};

// Without a window manager the pop-up may open right under the pointer, on its first item:
// the release of the press that opened it must not be taken for a choice there.
TEST_F(MenuBarMouse, APressAndReleaseOnATitleOpensItsPopupAndChoosesNothing) {
    for (const char* title : {"&Datei", "&Ansicht"}) {
        QAction* action = Title(title);
        ASSERT_NE(action, nullptr) << title;
        const QPoint point = menuBar->actionGeometry(action).center();
        QTest::mousePress(menuBar, Qt::LeftButton, Qt::NoModifier, point);
        ASSERT_TRUE(afxwin::testing::RunUntil([&] { return action->menu()->isVisible(); }, 5000)) << title;
        // The pop-up laid over the pointer, as it lies without a window manager.
        action->menu()->move(menuBar->mapToGlobal(point) - QPoint(10, 5));
        QTest::mouseMove(action->menu(), QPoint(10, 5));
        QTest::mouseRelease(action->menu(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
        Settle();
        EXPECT_TRUE(action->menu()->isVisible()) << title << ": the pop-up stays open";
        EXPECT_TRUE(window.commands.empty()) << title << " chose " << window.commands.front();
        action->menu()->close();
        Settle();
    }
    EXPECT_EQ(::GetMenuState(bar, kToolBar, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
}

} // namespace
