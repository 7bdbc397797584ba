/*
 * Applies an update handler's answers to a menu item, addressed by position and not by command id;
 * without a menu, only Enable records anything.
 */
#include "afxwin/window/CCmdUI.h"

#include "afxwin/window/CCmdTarget.h"
#include "afxwin/window/Menu.h"

void CCmdUI::Enable(BOOL bOn) {
    if (m_hMenu != nullptr)
        EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    m_bEnableChanged = TRUE;
    m_bEnabled = bOn;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_hMenu != nullptr)
        CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetRadio(BOOL bOn) {
    if (m_hMenu != nullptr)
        afxwin::SetMenuItemRadio(m_hMenu, m_nIndex, bOn);
}

void CCmdUI::SetText(const char* lpszText) {
    if (m_hMenu != nullptr && lpszText != nullptr)
        afxwin::SetMenuItemText(m_hMenu, m_nIndex, lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    m_bEnableChanged = FALSE;
    BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // This also holds when a handler ran but never called Enable. The lookup with info runs no
    // command; it enables the item if a command handler exists and disables it otherwise.
    if (disableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info{};
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
