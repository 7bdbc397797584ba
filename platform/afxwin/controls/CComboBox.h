// A "ComboBox" window: a drop-down list, editable or not.
#pragma once

#include "afxwin/controls/ItemListControl.h"

class CComboBox : public afxwin::ItemListControl<afxwin::kComboMessages> {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void GetLBText(int nIndex, CString& rString) const { ItemText(nIndex, rString); }
    // Bounds what is typed or pasted into the field (0: as much as it holds); a longer text stays.
    BOOL LimitText(int nMaxChars);
    // The dropped list's least width, in pixels; a box wider than that drops a list as wide as
    // itself. CB_ERR when the width cannot be set.
    int SetDroppedWidth(UINT nWidth);
    int GetDroppedWidth() const;
};
