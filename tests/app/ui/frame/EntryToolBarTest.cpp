// The entry tool bars in a frame whose program view is a recording double: a press on a button
// posts its command and makes the view active, the first move after it the drag command, a
// release ends the drag; a press beside the buttons is the bar's own.
#include "app/ui/frame/CVARDOEntryToolBar.h"
#include "app/ui/frame/CVARDOEntryVE24ToolBar.h"

#include "AppTestSupport.h"
#include "app/ui/Resource.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/testing/WindowTesting.h"
#include "../framework/UiTestProgram.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class GestureRecordingView : public CVARDOManagerView {
public:
    void ActiveProgramming() override { calls.push_back("ActiveProgramming"); }
    void EndDragEntry() override { calls.push_back("EndDragEntry"); }
    void EndDragVE24Entry() override { calls.push_back("EndDragVE24Entry"); }
    std::vector<std::string> calls;
};

// The owner of the bars: the commands the bars hand on.
class EntryCommandFrame : public CFrameWnd {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    std::vector<UINT> commands;
};

class EntryToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame->Create(nullptr, "Programme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 300)));
        frame->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        frame->DestroyWindow();
        program.doc.RemoveView(&view);
    }
    void Load(CVARDOEntryToolBar& bar, UINT resource) {
        ASSERT_TRUE(bar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS));
        ASSERT_TRUE(bar.LoadToolBar(resource));
        frame->RecalcLayout();
    }
    // The widget under the middle of button `index` and that point in it.
    static std::pair<QWidget*, QPoint> ButtonAt(CToolBar& bar, int index) {
        CRect item;
        bar.GetItemRect(index, &item);
        QWidget* widget = afxwin::testing::ClientWidgetOf(bar.m_hWnd);
        const QPoint middle(item.CenterPoint().x, item.CenterPoint().y);
        QWidget* button = widget->childAt(middle);
        return {button != nullptr ? button : widget, button != nullptr ? button->mapFrom(widget, middle) : middle};
    }
    // Runs the posted commands until `count` have arrived.
    bool CommandsArrive(std::size_t count) {
        return afxwin::testing::RunUntil([&] { return frame->commands.size() >= count; }, 5000);
    }

    uitest::TestProgram program{uitest::TestProgram::WithoutView};
    GestureRecordingView view;
    EntryCommandFrame* frame = new EntryCommandFrame; // deletes itself with its window
};

TEST_F(EntryToolBarTest, ThePressPostsTheKindTheFirstMoveTheDragAndTheReleaseEndsIt) {
    program.doc.AddView(&view);
    CVARDOEntryToolBar bar;
    Load(bar, IDR_VARDO_ENTRY_TOOLBAR);
    ASSERT_EQ(bar.GetCount(), 26);
    EXPECT_EQ(bar.GetItemID(12), ID_VARDO_ENTRY_RELAY);
    EXPECT_EQ(bar.GetButtonTip(12), "Relais");

    auto [button, at] = ButtonAt(bar, 12);
    QTest::mousePress(button, Qt::LeftButton, {}, at);
    ASSERT_TRUE(CommandsArrive(1));
    EXPECT_EQ(frame->commands, std::vector<UINT>{32894});
    EXPECT_TRUE(bar.IsPressed());
    EXPECT_EQ(view.calls, std::vector<std::string>{"ActiveProgramming"});

    QTest::mouseMove(button, at + QPoint(3, 2));
    QTest::mouseMove(button, at + QPoint(6, 4));
    ASSERT_TRUE(CommandsArrive(2));
    QTest::mouseRelease(button, Qt::LeftButton, {}, at + QPoint(6, 4));
    EXPECT_TRUE(afxwin::testing::RunPosted()); // what the release posted has arrived
    EXPECT_EQ(frame->commands, (std::vector<UINT>{32894, CVARDOEntryToolBar::kBeginDragCommand}));
    EXPECT_FALSE(bar.IsPressed());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ActiveProgramming", "EndDragEntry"}));
}

TEST_F(EntryToolBarTest, TheVE24BarPostsItsOwnDragAndEndsItsOwnDrag) {
    program.doc.AddView(&view);
    CVARDOEntryVE24ToolBar bar;
    Load(bar, IDR_VARDO_VE24_ENTRY_TOOLBAR);
    ASSERT_EQ(bar.GetCount(), 4);
    auto [button, at] = ButtonAt(bar, 1);
    QTest::mousePress(button, Qt::LeftButton, {}, at);
    QTest::mouseMove(button, at + QPoint(4, 0));
    ASSERT_TRUE(CommandsArrive(2));
    QTest::mouseRelease(button, Qt::LeftButton, {}, at + QPoint(4, 0));
    EXPECT_EQ(frame->commands, (std::vector<UINT>{ID_VARDO_VE24_ENTRY_COUNTER, CVARDOEntryVE24ToolBar::kBeginDragCommand}));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ActiveProgramming", "EndDragVE24Entry"}));
}

// Beside the buttons the press is the bar's own and posts nothing; without a program view a
// press on a button posts nothing either, and says why.
TEST_F(EntryToolBarTest, APressBesideTheButtonsOrWithoutAViewPostsNothing) {
    CVARDOEntryToolBar bar;
    Load(bar, IDR_VARDO_ENTRY_TOOLBAR);
    {
        apptest::LogCapture log;
        auto [button, at] = ButtonAt(bar, 0);
        QTest::mousePress(button, Qt::LeftButton, {}, at);
        QTest::mouseRelease(button, Qt::LeftButton, {}, at);
        EXPECT_NE(log.Lines().find("CVARDOEntryToolBar::OnLButtonDown - Failed to get main view"), std::string::npos);
    }
    program.doc.AddView(&view);
    CRect last;
    bar.GetItemRect(bar.GetCount() - 1, &last);
    QWidget* widget = afxwin::testing::ClientWidgetOf(bar.m_hWnd);
    const QPoint beside(last.right + 20, last.CenterPoint().y);
    ASSERT_EQ(widget->childAt(beside), nullptr);
    QTest::mousePress(widget, Qt::LeftButton, {}, beside);
    QTest::mouseMove(widget, beside + QPoint(5, 0));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, beside + QPoint(5, 0));
    EXPECT_TRUE(afxwin::testing::RunPosted());
    EXPECT_TRUE(frame->commands.empty());
    EXPECT_FALSE(bar.IsPressed());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ActiveProgramming", "EndDragEntry"}));
}

} // namespace
