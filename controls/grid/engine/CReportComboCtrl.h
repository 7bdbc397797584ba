// The in-place combo box of the report engine, for columns with a fixed list of values: it tells
// the engine once, when it loses the focus, how editing ended and with which text.
#pragma once

#include "afxwin/controls/CComboBox.h"

class CReportComboCtrl : public CComboBox {
public:
    CReportComboCtrl(int iItem, int iSubItem);

    // The dropped list's least width (-1: as wide as the box); a narrower list is widened to it.
    void SetMinListWidth(int iWidth);
    int GetMinListWidth() const { return m_iMinListWidth; }
    void StartEdit(UINT nKey);
    void SendEndEdit();
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PostNcDestroy() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    void EndWithKey(UINT nKey);

    BOOL m_bEnded = FALSE;
    int m_iMinListWidth = -1;
    int m_iItem;
    int m_iSubItem;
    UINT m_iKey = VK_RETURN;
};
