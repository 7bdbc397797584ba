// A list box whose items the user drags to another place. The parent hands the drag list's
// notifications back to the list (reflection), which runs them through four operations a
// derived class may take over: BeginDrag, Dragging (the cursor to show), CancelDrag and Dropped.
// By default an item dragged to another place moves there, with its data, while the insertion
// mark shows where it will land.
#pragma once

#include "afxwin/controls/CListBox.h"
#include "afxwin/controls/DragList.h"

class CDragListBox : public CListBox {
public:
    CDragListBox();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The item under the screen point, or -1; see LBItemFromPt.
    int ItemFromPt(CPoint pt, BOOL bAutoScroll = TRUE) const;

    virtual BOOL BeginDrag(CPoint pt);
    virtual void CancelDrag(CPoint pt);
    virtual UINT Dragging(CPoint pt);
    virtual void Dropped(int nSrcIndex, CPoint pt);
    // Moves the insertion mark to item nItem (-1: none).
    virtual void DrawInsert(int nItem);

protected:
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int m_nLast = -1; // where the insertion mark stands
};
