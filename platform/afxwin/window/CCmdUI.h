// An update request for one command: the update handler says whether the command is enabled,
// checked or shows a text, and the object applies that to its menu item or bar button.
#pragma once

#include "afxwin/window/WinHandles.h"

class CCmdTarget;
class CWnd;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(const char* lpszText);

    // Asks `target` for this command's state; TRUE when a handler answered. Without a handler
    // and with `disableIfNoHandler`, the command is disabled when nothing handles the command.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    HMENU m_hMenu = nullptr;  // the menu being updated, or null
    CWnd* m_pOther = nullptr; // the bar being updated, or null
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bEnabled = TRUE; // what the last Enable said
    BOOL m_bContinueRouting = FALSE;
};
