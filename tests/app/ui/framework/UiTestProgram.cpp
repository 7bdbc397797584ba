#include "UiTestProgram.h"

#include "afx/AfxResource.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace uitest {

TestProgram::TestProgram(View withView) {
    doc.m_bAutoDelete = FALSE; // the test owns it
    if (withView == WithView)
        doc.AddView(&view);
}

TestProgram::~TestProgram() {
    doc.RemoveView(&view);
}

TestTemplates::TestTemplates() : m_module(LoadLibrary("VARDOUiTestTemplates")), m_previous(AfxGetResourceHandle()) {
    EXPECT_NE(m_module, nullptr);
    AfxSetResourceHandle(m_module);
}

TestTemplates::~TestTemplates() {
    AfxSetResourceHandle(m_previous);
    FreeLibrary(m_module);
}

HWND Item(HWND dialog, int id) {
    return ::GetDlgItem(dialog, id);
}

CString TextOf(HWND window) {
    CString text;
    if (CWnd* wnd = CWnd::FromHandle(window))
        wnd->GetWindowText(text);
    return text;
}

CRect ClientRectIn(HWND dialog, int id) {
    CRect rect;
    ::GetWindowRect(Item(dialog, id), &rect);
    CWnd::FromHandle(dialog)->ScreenToClient(&rect);
    return rect;
}

CRect RectIn(const CWnd* parent, CWnd* child) {
    CRect rect;
    child->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

void Widen(CWnd* window, int by) {
    CRect rect;
    window->GetWindowRect(&rect);
    window->SetWindowPos(nullptr, 0, 0, rect.Width() + by, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void Press(Qt::Key key, HWND target) {
    QTest::keyClick(afxwin::testing::WidgetOf(target != nullptr ? target : ::GetFocus()), key);
}

void Click(HWND button) {
    QTest::mouseClick(afxwin::testing::WidgetOf(button), Qt::LeftButton);
}

void Shot(HWND window, const std::string& name) {
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(window, name).empty()) << name;
}

} // namespace uitest
