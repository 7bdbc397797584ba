// The drop-down list the assistant list puts over a combo cell. One instance in the process;
// choosing an entry, Return or Escape end the edit, and losing the focus reports the final
// text (after Escape, the text the cell had) to the list.
#pragma once

#include "afx/CStringList.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/controls/CVARDOInPlaceInstance.h"

class CVARDOInPlaceCombo : public CComboBox, public CVARDOInPlaceInstance<CVARDOInPlaceCombo> {
public:
    static constexpr const char* kClassName = "CVARDOInPlaceCombo";

    // Shown again while open, the combo takes the new place and entries.
    BOOL ShowComboCtrl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int row, int column,
                       const CStringList& entries, const CString& text, int selection);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnCloseup();

    DECLARE_MESSAGE_MAP()

private:
    void FillEntries();

    int m_row = -1;
    int m_column = -1;
    CString m_startText;
    CStringList m_entries{10};
    BOOL m_cancelled = FALSE;
};
