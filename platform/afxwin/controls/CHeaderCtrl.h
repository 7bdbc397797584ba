// A "SysHeader32" window: the column header of a report list, or a header of its own.
#pragma once

#include "afx/CRect.h"
#include "afxwin/controls/HeaderCodes.h"

class CImageList;

class CHeaderCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const;
    int InsertItem(int nPos, HDITEM* phdi);
    BOOL DeleteItem(int nPos);
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const;
    BOOL SetItem(int nPos, HDITEM* pHeaderItem);
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    BOOL Layout(HDLAYOUT* pHeaderLayout);
    int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo);
    int OrderToIndex(int nOrder) const;
    BOOL GetOrderArray(int* piArray, int iCount) const;
    BOOL SetOrderArray(int iCount, int* piArray);
    int SetHotDivider(CPoint pt);
    int SetHotDivider(int nIndex);
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;

    // Owner-drawn items (HDF_OWNERDRAW) are drawn here when the parent reflects WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
