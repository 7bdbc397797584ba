// An edit subclassed for itself alone, as an in-place rename edit is: Enter and Escape close it,
// and closing hands the focus away. Its parent answers EN_KILLFOCUS of an empty edit with a
// message box and gives the focus back: one box, the edit keeps the focus, and no focus loop.
#include "afxwin/controls/CEdit.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/MessageBox.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

constexpr UINT kRenameEdit = 32810;

WNDPROC g_editProc = nullptr;

LRESULT RenameEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        ::SendMessage(hWnd, WM_CLOSE, 0, 0);
        return 0;
    }
    if (message == WM_CLOSE) {
        ::SetFocus(::GetParent(hWnd));
        return 0;
    }
    return CallWindowProc(g_editProc, hWnd, message, wParam, lParam);
}

class RenameParent : public CWnd {
public:
    CEdit* edit = nullptr;
    int prompts = 0;
    int killFocus = 0;
    CString taken;

protected:
    void OnRenameKillFocus() {
        ++killFocus;
        CString text;
        edit->GetWindowText(text);
        if (text.IsEmpty()) {
            ++prompts;
            AfxMessageBox("Geben Sie ein Programm Name ein.", MB_OK);
            edit->SetFocus();
            return;
        }
        taken = text;
        edit->DestroyWindow();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RenameParent, CWnd)
ON_EN_KILLFOCUS(kRenameEdit, OnRenameKillFocus)
END_MESSAGE_MAP()

TEST(RenameEdit, AnEmptyNameIsPromptedOnceAndTheEditKeepsTheFocus) {
    RenameParent parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Programme", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 80, nullptr,
                                nullptr));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 5, 150, 25), &parent, kRenameEdit));
    parent.edit = &edit;
    g_editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(edit.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RenameEditProc)));
    ASSERT_NE(g_editProc, nullptr);
    QApplication::setActiveWindow(WidgetOf(parent.m_hWnd));
    edit.SetFocus();
    ASSERT_TRUE(RunUntil([&] { return ::GetFocus() == edit.m_hWnd; }, 2000));

    {
        afxwin::testing::ModalResponder responder;
        responder.ExpectMessageBox(IDOK, "Programm Name");
        QTest::keyClick(WidgetOf(edit.m_hWnd), Qt::Key_Return);
        ASSERT_TRUE(RunUntil([&] { return parent.prompts > 0 && ::GetFocus() == edit.m_hWnd; }, 2000));
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    EXPECT_EQ(parent.prompts, 1);
    EXPECT_EQ(parent.killFocus, 1);
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    EXPECT_TRUE(::IsWindow(edit.m_hWnd));

    // With a name, Escape closes the edit and the name is taken.
    QTest::keyClicks(WidgetOf(edit.m_hWnd), "Heizung");
    QTest::keyClick(WidgetOf(edit.m_hWnd), Qt::Key_Escape);
    ASSERT_TRUE(RunUntil([&] { return !parent.taken.IsEmpty(); }, 2000));
    EXPECT_EQ(parent.taken, CString("Heizung"));
    EXPECT_EQ(parent.prompts, 1);
    EXPECT_FALSE(::IsWindow(edit.m_hWnd));
    parent.DestroyWindow();
}

} // namespace
