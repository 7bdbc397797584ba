// One tooltip control per window that enabled them, with every child of the window as a
// whole-window tool whose text the window gives on request.
#include "afxwin/window/WindowToolTips.h"

#include "afxwin/controls/CToolTipCtrl.h"
#include "afxwin/window/CWnd.h"

#include <map>
#include <vector>

namespace {

// The tooltip control frees itself with its window.
class WindowTips : public CToolTipCtrl {
protected:
    void PostNcDestroy() override { delete this; }
};

std::map<HWND, WindowTips*>& TipsOf() {
    static std::map<HWND, WindowTips*> tips;
    return tips;
}

void Release(HWND window) {
    auto& tips = TipsOf();
    auto found = tips.find(window);
    if (found == tips.end())
        return;
    WindowTips* control = found->second;
    tips.erase(found);
    if (::IsWindow(control->m_hWnd))
        control->DestroyWindow();
    else
        delete control;
}

std::vector<HWND> ChildrenOf(const CWnd& window) {
    std::vector<HWND> children;
    for (CWnd* child = window.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        if (child->GetStyle() & WS_CHILD)
            children.push_back(child->m_hWnd);
    return children;
}

} // namespace

namespace afxwin {

int EnableToolTips(CWnd& window, int enable) {
    Release(window.m_hWnd);
    if (!enable || !::IsWindow(window.m_hWnd))
        return TRUE;
    auto* control = new WindowTips;
    if (!control->Create(&window)) {
        delete control;
        return FALSE;
    }
    TipsOf()[window.m_hWnd] = control;
    for (HWND child : ChildrenOf(window)) {
        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window.m_hWnd;
        tool.uId = reinterpret_cast<UINT_PTR>(child);
        tool.lpszText = LPSTR_TEXTCALLBACK;
        control->SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    }
    control->Activate(TRUE);
    return TRUE;
}

} // namespace afxwin
