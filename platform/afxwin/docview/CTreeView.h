// A view that is a tree control; GetTreeCtrl reaches the control's members.
#pragma once

#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/docview/CCtrlView.h"

class CTreeView : public CCtrlView {
    DECLARE_DYNCREATE(CTreeView)
public:
    CTreeView();
    ~CTreeView() override;
    CTreeCtrl& GetTreeCtrl() const;

private:
    mutable CTreeCtrl m_tree; // the same window, reached without a second owner in the table
};
