// The typed edit box the assistant list puts over an edit cell. One instance in the process;
// when it loses the focus it reports the cell's final text to the list (after Escape, the text
// it was opened with) and closes its window.
#pragma once

#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/controls/CVARDOInPlaceInstance.h"

class CVARDOInPlaceEdit : public CVARDOTroviEdit, public CVARDOInPlaceInstance<CVARDOInPlaceEdit> {
public:
    static constexpr const char* kClassName = "CVARDOInPlaceEdit";

    BOOL ShowEditCtrl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int row, int column,
                      const CString& allowed, const CString& text, int limit);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The end-of-edit notification of the in-place editors: LVN_ENDLABELEDIT to the editor's
    // parent list, naming the list itself as the sender, with the cell and its final text.
    static void SendEndOfEdit(CWnd* editor, int row, int column, const CString& text);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    int m_row = -1;
    int m_column = -1;
    int m_limit = 0;
    CString m_allowed;
    CString m_initialText;
    BOOL m_cancelled = FALSE;
};
