/*
 * Finds a menu action or tool bar button by its shown text, fires it, then waits until the posted
 * commands have been taken from the queue. The lookups return null when nothing matches, and the
 * acting functions turn that into a fatal test failure. Such a failure leaves only the function it
 * occurs in, so a caller that must stop has to check for it.
 */
#include "UserHands.h"

#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/PeekMessage.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace e2e {

std::string Readable(std::string shown) {
    // Without a tab, find gives npos and the whole text stays; "&Neu\tStrg+N" becomes "Neu".
    shown = shown.substr(0, shown.find('\t'));
    shown.erase(std::remove(shown.begin(), shown.end(), '&'), shown.end());
    return shown;
}

QMenuBar* MenuBarOf(CWnd* frame) {
    QWidget* window = afxwin::testing::WidgetOf(frame->GetSafeHwnd());
    return window != nullptr ? window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QAction* OpenItem(CWnd* frame, const std::vector<std::string>& steps) {
    QMenuBar* bar = MenuBarOf(frame);
    if (bar == nullptr || steps.empty())
        return nullptr;
    QList<QAction*> actions = bar->actions();
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const bool last = step + 1 == steps.size();
        const auto found = std::find_if(actions.begin(), actions.end(), [&](QAction* action) {
            // An entry with a pop-up matches only before the last step, one without only at it, so
            // {"Datei"} alone yields null.
            return (action->menu() == nullptr) == last && Readable(action->text().toStdString()) == steps[step];
        });
        if (found == actions.end())
            return nullptr;
        if (last)
            return *found;
        QMenu* popup = (*found)->menu();
        // Sent before the actions are read, because the owner may change them in its handler.
        emit popup->aboutToShow();
        actions = popup->actions();
    }
    return nullptr;
}

bool CommandsRan(int deadlineMs) {
    return afxwin::testing::RunUntil(
        [] {
            MSG posted;
            // PM_NOREMOVE leaves the command queued for its own window to handle.
            return !::PeekMessage(&posted, nullptr, WM_COMMAND, WM_COMMAND, PM_NOREMOVE);
        },
        deadlineMs);
}

void ChooseItem(CWnd* frame, const std::vector<std::string>& steps) {
    std::string path;
    for (const std::string& step : steps)
        path += (path.empty() ? "" : "/") + step;
    QAction* item = OpenItem(frame, steps);
    ASSERT_NE(item, nullptr) << path << " is not in the menu bar";
    // Triggering a disabled action does nothing, and the empty queue would then pass as handled.
    ASSERT_TRUE(item->isEnabled()) << path;
    item->trigger();
    EXPECT_TRUE(CommandsRan()) << path << " was not handled";
}

QToolButton* ToolButton(CWnd& holder, const std::string& tip) {
    QWidget* widget = afxwin::testing::WidgetOf(holder.GetSafeHwnd());
    if (widget == nullptr)
        return nullptr;
    // Searches nested children too; the first matching tooltip wins.
    for (QToolButton* button : widget->findChildren<QToolButton*>())
        if (button->toolTip().toStdString() == tip)
            return button;
    return nullptr;
}

void PressToolButton(CWnd& holder, const std::string& tip) {
    QToolButton* button = ToolButton(holder, tip);
    ASSERT_NE(button, nullptr) << "no tool bar button \"" << tip << "\"";
    // The bar updates its buttons when the program is idle.
    ASSERT_TRUE(afxwin::testing::RunUntil([button] { return button->isEnabled(); }, 10000)) << tip << " stays disabled";
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    EXPECT_TRUE(CommandsRan()) << tip << " was not handled";
}

} // namespace e2e
