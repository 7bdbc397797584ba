// A "ComboBox" window: a drop-down list, editable or not.
#pragma once

#include "afxwin/controls/ItemListControl.h"

class CComboBox : public afxwin::ItemListControl<afxwin::kComboMessages> {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void GetLBText(int nIndex, CString& rString) const { ItemText(nIndex, rString); }
    // Bounds what is typed or pasted into the field (0: as much as it holds); a longer text stays.
    BOOL LimitText(int nMaxChars);
};
