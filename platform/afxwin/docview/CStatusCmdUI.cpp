/*
 * Carries an update handler's calls to the status bar pane at m_nIndex, the index
 * CStatusBar::OnUpdateCmdUI advances.
 */
#include "afxwin/docview/CStatusCmdUI.h"

#include "afxwin/docview/CStatusBar.h"

void CStatusCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    m_bEnabled = bOn;
    const int index = static_cast<int>(m_nIndex);
    const UINT style = m_bar.GetPaneStyle(index);
    // A disabled pane shows blank but keeps its stored text, so enabling brings it back.
    m_bar.SetPaneStyle(index, bOn ? style & ~SBPS_DISABLED : style | SBPS_DISABLED);
}

// A checked pane shows itself raised, as the class library's panes do.
void CStatusCmdUI::SetCheck(int nCheck) {
    const int index = static_cast<int>(m_nIndex);
    const UINT style = m_bar.GetPaneStyle(index);
    // ApplyPane tests SBPS_NOBORDERS first, so a borderless pane never looks raised.
    m_bar.SetPaneStyle(index, nCheck != 0 ? style | SBPS_POPOUT : style & ~SBPS_POPOUT);
}

void CStatusCmdUI::SetText(const char* lpszText) {
    // Null text empties the pane.
    m_bar.SetPaneText(static_cast<int>(m_nIndex), lpszText);
}
