// A "tooltips_class32" window: tips for tools, each a rectangle of a window or a whole window.
// A tool given without a rectangle and id is its whole window (TTF_IDISHWND) and notifies that
// window's parent; a tool with an id belongs to, and notifies, its window.
#pragma once

#include "afxwin/controls/ToolTipCodes.h"
#include "afxwin/window/CWnd.h"

class CToolTipCtrl : public CWnd {
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    void Activate(BOOL bActivate);

    // The text: a string, LPSTR_TEXTCALLBACK (asked with TTN_NEEDTEXT each time), or a string id.
    BOOL AddTool(CWnd* pWnd, LPCSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    BOOL GetToolInfo(TOOLINFOA& toolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    int GetToolCount() const;

    // Mouse messages of the tools' windows, for the control to show and hide its tips.
    void RelayEvent(LPMSG lpMsg);
    void Pop();
    // The widest a tip grows before its text wraps (-1: no limit); returns the width before.
    int SetMaxTipWidth(int iWidth);
    int GetMaxTipWidth() const;
    // TTDT_AUTOMATIC's one time sets the others; each TTDT_* delay on its own; -1 the default.
    void SetDelayTime(UINT nDelay);
    void SetDelayTime(DWORD dwDuration, int iTime);
    int GetDelayTime(DWORD dwDuration) const;

private:
    static TOOLINFOA ToolOf(CWnd* pWnd, UINT_PTR nIDTool);
    BOOL Add(TOOLINFOA& tool, LPCRECT lpRectTool);
};
