// A window's menu bar as the mouse meets it: a press and release on a title opens its pop-up and
// chooses nothing, wherever the pop-up comes to lie; a press and release on an item chooses it.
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

// Keeps the commands its menu gives it; it handles each, so that the pop-ups show them enabled.
class CommandWnd : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    void OnNew() { commands.push_back(kNew); }
    void OnOpen() { commands.push_back(kOpen); }
    void OnToolBar() { commands.push_back(kToolBar); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandWnd, CWnd)
ON_COMMAND(kNew, OnNew)
ON_COMMAND(kOpen, OnOpen)
ON_COMMAND(kToolBar, OnToolBar)
END_MESSAGE_MAP()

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
    // The posted commands arrive.
    void Settle() { EXPECT_TRUE(afxwin::testing::RunPosted()); }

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
        // The pop-up laid over the pointer, as it lies without a window manager, its first item
        // under it and lit.
        QMenu* popup = action->menu();
        const QPoint first = popup->actionGeometry(popup->actions().front()).center();
        popup->move(menuBar->mapToGlobal(point) - first);
        ASSERT_TRUE(popup->actions().front()->isEnabled()) << title << ": a choice there would run";
        popup->setActiveAction(popup->actions().front());
        QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, first);
        Settle();
        EXPECT_TRUE(action->menu()->isVisible()) << title << ": the pop-up stays open";
        EXPECT_TRUE(window.commands.empty()) << title << " chose " << window.commands.front();
        action->menu()->close();
        Settle();
    }
    EXPECT_EQ(::GetMenuState(bar, kToolBar, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
}

// The same place chooses the item once the user presses and releases there.
TEST_F(MenuBarMouse, APressAndReleaseOnAnItemOfTheOpenPopupChoosesIt) {
    QAction* file = Title("&Datei");
    ASSERT_NE(file, nullptr);
    QTest::mouseClick(menuBar, Qt::LeftButton, Qt::NoModifier, menuBar->actionGeometry(file).center());
    QMenu* popup = file->menu();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return popup->isVisible(); }, 5000));
    QAction* open = popup->actions().at(1);
    const QPoint place = popup->actionGeometry(open).center();
    popup->setActiveAction(open);
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, place);
    QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, place);
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return !window.commands.empty(); }, 5000));
    EXPECT_EQ(window.commands, std::vector<UINT>{kOpen});
}

} // namespace
