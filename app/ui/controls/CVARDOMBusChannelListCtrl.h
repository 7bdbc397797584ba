// A report list whose first column is edited with the list view's own label editing: only
// presses on the first column reach the list view, and an edited label replaces the cell text.
#pragma once

#include "app/ui/controls/CVARDOListCtrl.h"

class CVARDOMBusChannelListCtrl : public CVARDOListCtrl {
protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
