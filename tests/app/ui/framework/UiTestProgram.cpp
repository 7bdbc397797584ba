/*
 * Puts the windows of the framework's tests into a known state, drives them with Qt events and
 * reads back what they show. A TestProgram holds the application objects and a TestTemplates swaps
 * the resource module, both undone by their destructors, so a test keeps them alive for as long as
 * its windows need them. The free functions work on window handles, so that they also serve
 * windows a test has no object for.
 */
#include "UiTestProgram.h"

#include "afx/AfxResource.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CMenu.h"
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

// The previous handle is taken while the initialisers run, before the body replaces the current
// one.
TestTemplates::TestTemplates() : m_module(LoadLibrary("VARDOUiTestTemplates")), m_previous(AfxGetResourceHandle()) {
    EXPECT_NE(m_module, nullptr);
    AfxSetResourceHandle(m_module);
}

TestTemplates::~TestTemplates() {
    // The old handle goes back first, so that the current resource handle does not name a module
    // already freed.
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
    // SWP_NOMOVE makes the two zeros for the position count for nothing.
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

std::vector<std::string> MenuItems(HMENU handle) {
    std::vector<std::string> items;
    CMenu* menu = CMenu::FromHandle(handle);
    for (UINT position = 0; position < menu->GetMenuItemCount(); ++position) {
        const UINT id = menu->GetMenuItemID(static_cast<int>(position));
        // An item with id 0 is listed as a separator.
        if (id == 0) {
            items.emplace_back("-");
            continue;
        }
        CString text;
        menu->GetMenuString(position, text, MF_BYPOSITION);
        std::string item(text.GetString());
        if (menu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED)
            item += " (grau)";
        items.push_back(item);
    }
    return items;
}

} // namespace uitest
