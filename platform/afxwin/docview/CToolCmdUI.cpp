/*
 * Turns a button's update request into changes of its TBBS_* bits: each call reads the style at
 * m_nIndex, alters the bits it needs and writes the whole back, so other state survives.
 */
#include "afxwin/docview/CToolCmdUI.h"

#include "afxwin/docview/CToolBar.h"

void CToolCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    m_bEnabled = bOn;
    const int index = static_cast<int>(m_nIndex);
    const UINT style = m_bar.GetButtonStyle(index);
    m_bar.SetButtonStyle(index, bOn ? style & ~TBBS_DISABLED : style | TBBS_DISABLED);
}

void CToolCmdUI::SetCheck(int nCheck) {
    const int index = static_cast<int>(m_nIndex);
    // TBBS_CHECKBOX stays on when the check is cleared, so the button remains checkable.
    const UINT style = m_bar.GetButtonStyle(index) | TBBS_CHECKBOX;
    m_bar.SetButtonStyle(index, nCheck != 0 ? style | TBBS_CHECKED : style & ~TBBS_CHECKED);
}

// Tool-bar buttons show no text of their update handler.
void CToolCmdUI::SetText(const char*) {}
