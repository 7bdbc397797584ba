// A "ListBox" window: a list of texts with a single selection.
#pragma once

#include "afxwin/controls/ItemListControl.h"
#include "afxwin/controls/ListBoxCodes.h"

class CListBox : public afxwin::ItemListControl<afxwin::kListMessages> {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void GetText(int nIndex, CString& rString) const { ItemText(nIndex, rString); }

    // Item geometry in client coordinates.
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    // The item nearest to the client point; bOutside is set when the point lies outside the
    // client area.
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
    int GetItemHeight(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
};
