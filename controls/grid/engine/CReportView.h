// A view that holds one report engine over its whole client area.
#pragma once

#include "afxwin/docview/CView.h"
#include "controls/grid/engine/CReportCtrl.h"

class CReportView : public CView {
    DECLARE_DYNCREATE(CReportView)
public:
    CReportView();

    CReportCtrl& GetReportCtrl() { return m_wndReportCtrl; }

protected:
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    CReportCtrl m_wndReportCtrl;
    BOOL m_bCreated = FALSE;
};
