// The push button the assistant list puts over a button cell. One instance in the process; a
// release on it tells the list which cell's button was pressed.
#pragma once

#include "afxwin/controls/CButton.h"
#include "app/ui/controls/CVARDOInPlaceInstance.h"

class CVARDOInPlaceButton : public CButton, public CVARDOInPlaceInstance<CVARDOInPlaceButton> {
public:
    static constexpr const char* kClassName = "CVARDOInPlaceButton";

    BOOL ShowEditCtrl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int row, int column,
                      const CString& text);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    int m_row = -1;
    int m_column = -1;
    CString m_text;
    CWnd* m_parentList = nullptr;
};
