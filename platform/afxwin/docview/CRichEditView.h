// A view that is a rich edit control; GetRichEditCtrl reaches the control's members.
#pragma once

#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/docview/CCtrlView.h"

class CRichEditView : public CCtrlView {
    DECLARE_DYNCREATE(CRichEditView)
public:
    CRichEditView();
    ~CRichEditView() override;
    CRichEditCtrl& GetRichEditCtrl() const;

private:
    mutable CRichEditCtrl m_edit; // the same window, reached without a second owner in the table
};
