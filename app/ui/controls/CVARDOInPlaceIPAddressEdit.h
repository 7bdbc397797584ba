// The IP address field the assistant list puts over an address cell. One instance at a time; it
// opens only on a cell whose text is a dotted address, and reports the address when it loses the
// focus. A released instance frees itself once its own message handling has ended.
#pragma once

#include "app/ui/controls/CVARDOIPAddressCtrl.h"

class CVARDOInPlaceIPAddressEdit : public CVARDOIPAddressCtrl {
public:
    static CVARDOInPlaceIPAddressEdit* GetInstance();
    // Hides the editor, lets it report its address and releases it: the next GetInstance makes
    // a new one.
    static void DeleteInstance();

    BOOL ShowEditCtrl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int& row, int& column,
                      const CString& allowed, const CString& text);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    int m_row = -1;
    int m_column = -1;
    BOOL m_cancelled = FALSE;
    CString m_text;
    bool m_released = false;
};
