// A view that is a list control; GetListCtrl reaches the control's members.
#pragma once

#include "afxwin/controls/CListCtrl.h"
#include "afxwin/docview/CCtrlView.h"

class CListView : public CCtrlView {
    DECLARE_DYNCREATE(CListView)
public:
    CListView();
    ~CListView() override;
    CListCtrl& GetListCtrl() const;

private:
    mutable CListCtrl m_list; // the same window, reached without a second owner in the table
};
