/*
 * Manages a tooltip window whose tools are identified by a pair of window and id. ToolOf builds
 * that identity, and adding, changing, querying and deleting a tool all start from it, so a later
 * call finds its tool only if given the same window and id as AddTool. The texts and rectangles
 * are held by the control, which learns of mouse movement through RelayEvent.
 */
#include "afxwin/controls/CToolTipCtrl.h"

#include "afx/AfxResource.h"
#include "win/Resource.h"

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    // The empty rectangle is enough, because a tooltip sizes and places itself when it shows.
    return CreateEx(0, "tooltips_class32", nullptr, WS_POPUP | dwStyle, CRect(0, 0, 0, 0), pParentWnd, 0);
}

void CToolTipCtrl::Activate(BOOL bActivate) {
    SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(bActivate));
}

// The record naming one tool: a whole window (no id) or a part of it.
TOOLINFOA CToolTipCtrl::ToolOf(CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    HWND window = CWnd::SafeHwnd(pWnd);
    // The id alone picks the form. With id 0 the window's own handle becomes uId and its parent
    // becomes hwnd; with id 5, say, hwnd is the window itself and uId is 5. Zero therefore cannot
    // name a part of a window.
    if (nIDTool == 0) {
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = ::GetParent(window);
        tool.uId = reinterpret_cast<UINT_PTR>(window);
    } else {
        tool.hwnd = window;
        tool.uId = nIDTool;
    }
    return tool;
}

BOOL CToolTipCtrl::Add(TOOLINFOA& tool, LPCRECT lpRectTool) {
    // Without a rectangle the record keeps the empty one ToolOf zeroed.
    if (lpRectTool != nullptr)
        tool.rect = *lpRectTool;
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    TOOLINFOA tool = ToolOf(pWnd, nIDTool);
    tool.lpszText = const_cast<LPSTR>(lpszText);
    return Add(tool, lpRectTool);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    TOOLINFOA tool = ToolOf(pWnd, nIDTool);
    // A string id is meaningless without the module to load it from, so hinst goes with it;
    // MAKEINTRESOURCE packs the id into the text pointer.
    tool.hinst = AfxGetResourceHandle();
    tool.lpszText = const_cast<LPSTR>(MAKEINTRESOURCE(nIDText));
    return Add(tool, lpRectTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA tool = ToolOf(pWnd, nIDTool);
    SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA tool = ToolOf(pWnd, nIDTool);
    tool.lpszText = const_cast<LPSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&tool));
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA tool = ToolOf(pWnd, nIDTool);
    tool.hinst = AfxGetResourceHandle();
    tool.lpszText = const_cast<LPSTR>(MAKEINTRESOURCE(nIDText));
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&tool));
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
    TOOLINFOA tool = ToolOf(pWnd, nIDTool);
    if (lpRect != nullptr)
        tool.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&tool));
}

BOOL CToolTipCtrl::GetToolInfo(TOOLINFOA& toolInfo, CWnd* pWnd, UINT_PTR nIDTool) const {
    // Assigning ToolOf's record wipes the whole structure, so the caller's text buffer is saved
    // first and put back. Set lpszText before the call, to a buffer large enough for the tip; the
    // other fields need no preparation.
    LPSTR buffer = toolInfo.lpszText;
    toolInfo = ToolOf(pWnd, nIDTool);
    toolInfo.lpszText = buffer;
    return static_cast<BOOL>(SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&toolInfo)));
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT));
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}

void CToolTipCtrl::Pop() {
    SendMessage(TTM_POP);
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth));
}

int CToolTipCtrl::GetMaxTipWidth() const {
    return static_cast<int>(SendMessage(TTM_GETMAXTIPWIDTH));
}

void CToolTipCtrl::SetDelayTime(UINT nDelay) {
    // The time sits in the low word: 500 goes out as 500 milliseconds, and -1 in the other
    // overload as 0xFFFF.
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELONG(nDelay, 0));
}

void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime) {
    SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELONG(iTime, 0));
}

int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const {
    return static_cast<int>(SendMessage(TTM_GETDELAYTIME, dwDuration));
}
