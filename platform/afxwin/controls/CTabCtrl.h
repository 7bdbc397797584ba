// A "SysTabControl32" window: a row of tabs over a display area. A click on another tab asks
// the parent first (TCN_SELCHANGING, which refuses with a nonzero answer), then tells it
// (TCN_SELCHANGE); changes made by code notify nothing. What is shown in the display area is
// the parent's business, as in Win32.
#pragma once

#include "afxwin/controls/TabCodes.h"
#include "afxwin/window/CWnd.h"

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCSTR lpszItem);
    LONG InsertItem(int nItem, LPCSTR lpszItem, int nImage);
    LONG InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, int nImage, LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    // These return the selection before (-1 when none).
    int SetCurSel(int nItem);
    int GetCurSel() const;
    int GetCurFocus() const;
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    // The tab under the point (in client coordinates), -1 for none; the flags say where it hit.
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    // FALSE: the display area of a window rectangle; TRUE: the window rectangle of a display area.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
};
