// A dialog's own menu bar from its template's MENU statement: the bar lies above the client
// area, which keeps the template's size, and its commands reach the dialog. Beside it the edit's
// password character set at run time and the window update lock.
#include "DialogsResource.h"

#include "afxwin/controls/CEdit.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Menu.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens a modeless dialog with a menu bar before each test and destroys it afterwards, so no test
// sees another's changes. The tests then compare what the Win32-style calls report (menu, client
// and window rectangles, styles) with the Qt widgets behind the same handles. A menu entry
// triggered in Qt travels back as a command through the message map and ends in a counter that the
// test polls.
class MenuDialog : public CDialog {
public:
    MenuDialog() : CDialog(IDD_WITH_MENU) {}
    int infos = 0;

protected:
    void OnInfo() { ++infos; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuDialog, CDialog)
ON_COMMAND(ID_DIALOG_MENU_INFO, OnInfo)
END_MESSAGE_MAP()

class DialogMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_WITH_MENU));
        dialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override { dialog.DestroyWindow(); }
    QMenuBar* Bar() {
        // Only direct children are searched, so a menu bar deeper in the dialog would not count.
        // The result is null when the dialog has no bar, which the test that takes the menu away
        // relies on.
        return afxwin::testing::WidgetOf(dialog.m_hWnd)->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    }

    MenuDialog dialog;
};

TEST_F(DialogMenuTest, TheBarLiesAboveAClientAreaOfTheTemplatesSize) {
    ASSERT_NE(::GetMenu(dialog.m_hWnd), nullptr);
    QMenuBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().front()->text(), "&Hilfe");

    CRect client, window;
    dialog.GetClientRect(&client);
    dialog.GetWindowRect(&window);
    // The template's size in dialog units; MapDialogRect turns it into pixels by the dialog's
    // font, so the comparison holds for whatever font the dialog has.
    CRect units(0, 0, 200, 100);
    dialog.MapDialogRect(&units);
    EXPECT_EQ(client.Size(), units.Size());
    // Client area and bar account for the whole height: the window rectangle has no caption or
    // border in it.
    EXPECT_EQ(window.Height(), client.Height() + GetSystemMetrics(SM_CYMENU));

    // The client area begins where the bar ends: the edit at (0, 0) lies below it.
    CPoint origin(0, 0);
    dialog.ClientToScreen(&origin);
    EXPECT_EQ(origin.y - window.top, GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(bar->geometry(), QRect(0, 0, window.Width(), GetSystemMetrics(SM_CYMENU)));
    CRect edit;
    dialog.GetDlgItem(IDC_MENU_DIALOG_EDIT)->GetWindowRect(&edit);
    EXPECT_GE(edit.top, window.top + GetSystemMetrics(SM_CYMENU));
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(dialog.m_hWnd, "DialogWithMenu").empty());

    // The bar follows the window's width.
    dialog.SetWindowPos(nullptr, 0, 0, window.Width() + 40, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
    // The resize changed only the width, so the bar must be 40 pixels wider while the client
    // height stays that of the template.
    EXPECT_EQ(bar->width(), window.Width() + 40);
    dialog.GetClientRect(&client);
    EXPECT_EQ(client.Height(), units.Height());
}

TEST_F(DialogMenuTest, ItsCommandsReachTheDialog) {
    QMenu* help = Bar()->actions().front()->menu();
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->actions().size(), 1);
    help->actions().front()->trigger();
    // Polled rather than read at once, so the test also holds when the command comes through the
    // message queue.
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return dialog.infos == 1; }, 5000));
}

TEST_F(DialogMenuTest, TakingTheMenuAwayGivesTheClientAreaBack) {
    CRect before;
    dialog.GetClientRect(&before);
    ::SetMenu(dialog.m_hWnd, nullptr);
    CRect after;
    dialog.GetClientRect(&after);
    EXPECT_EQ(after.Height(), before.Height() + GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(Bar(), nullptr);
}

TEST_F(DialogMenuTest, ThePasswordCharacterMasksTheTextAndZeroShowsIt) {
    auto* edit = dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_MENU_DIALOG_EDIT));
    auto* field = qobject_cast<QLineEdit*>(afxwin::testing::WidgetOf(edit->m_hWnd));
    ASSERT_NE(field, nullptr);
    edit->SetWindowText("geheim");
    EXPECT_EQ(edit->GetPasswordChar(), 0);
    edit->SetPasswordChar('*');
    EXPECT_EQ(edit->GetPasswordChar(), '*');
    EXPECT_TRUE(edit->GetStyle() & ES_PASSWORD);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    // 42 is the character code of '*'. QLineEdit has no setter for its mask character; a style
    // sheet takes it as a number.
    EXPECT_NE(field->styleSheet().indexOf("42"), -1) << field->styleSheet().toStdString();
    // Kept to compare with the picture after unmasking, since the echo mode alone would not show
    // that the field looks different.
    const QImage masked = field->grab().toImage();
    edit->SetPasswordChar(0);
    EXPECT_EQ(edit->GetPasswordChar(), 0);
    EXPECT_FALSE(edit->GetStyle() & ES_PASSWORD);
    EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
    EXPECT_NE(field->grab().toImage(), masked) << "the field shows its text again";
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, "geheim");
}

TEST_F(DialogMenuTest, OneWindowAtATimeIsLockedAgainstPainting) {
    CWnd* edit = dialog.GetDlgItem(IDC_MENU_DIALOG_EDIT);
    QWidget* widget = afxwin::testing::WidgetOf(dialog.m_hWnd);
    ASSERT_TRUE(dialog.LockWindowUpdate());
    EXPECT_FALSE(widget->updatesEnabled());
    EXPECT_FALSE(afxwin::testing::WidgetOf(edit->m_hWnd)->updatesEnabled()) << "its children with it";
    // The lock is one for all windows, so even a child of the locked window is refused until the
    // lock is released; below, the same call succeeds.
    EXPECT_FALSE(edit->LockWindowUpdate()) << "another window while one is locked";
    dialog.UnlockWindowUpdate();
    EXPECT_TRUE(widget->updatesEnabled());
    ASSERT_TRUE(edit->LockWindowUpdate());
    edit->UnlockWindowUpdate();
    EXPECT_TRUE(afxwin::testing::WidgetOf(edit->m_hWnd)->updatesEnabled());
}

} // namespace
