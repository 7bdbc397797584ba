// A "ComboBox" window: a drop-down list, editable or not.
#pragma once

#include "afxwin/controls/ItemListControl.h"

class CComboBox : public afxwin::ItemListControl<afxwin::kComboMessages> {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void GetLBText(int nIndex, CString& rString) const { ItemText(nIndex, rString); }
    // The first item after nStartAfter (-1: from the top) that begins with the text, case ignored.
    int SelectString(int nStartAfter, LPCSTR lpszString);
    // The longest text the edit field takes (0: no limit).
    BOOL LimitText(int nMaxChars);
};
