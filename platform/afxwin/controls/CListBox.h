// A "ListBox" window: a list of texts with a single selection.
#pragma once

#include "afxwin/controls/ItemListControl.h"

class CListBox : public afxwin::ItemListControl<afxwin::kListMessages> {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void GetText(int nIndex, CString& rString) const { ItemText(nIndex, rString); }
};
