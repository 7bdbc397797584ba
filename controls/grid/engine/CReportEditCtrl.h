// The engine's in-place text editor: a validating edit over one cell that tells the engine once,
// when it loses the focus, how editing ended (the key) and with which text, then closes itself.
#pragma once

#include "afxwin/controls/CButton.h"
#include "controls/grid/widgets/CTroviEdit.h"

class CReportEditCtrl : public CTroviEdit {
public:
    CReportEditCtrl(int iItem, int iSubItem, UINT nOption = 0);

    void StartEdit(UINT nKey);
    void SendEndEdit();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    int EditedItem() const { return m_iItem; }
    int EditedSubItem() const { return m_iSubItem; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    // Remembers the key that ends editing and hands the focus back to the engine.
    void EndWithKey(UINT nKey);

    BOOL m_bEnded = FALSE;
    int m_iItem;
    int m_iSubItem;
    UINT m_nOption;
    CButton m_button; // never created
    UINT m_iKey = VK_RETURN;
};
