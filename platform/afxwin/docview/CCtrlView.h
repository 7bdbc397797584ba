// A view that is a control window of its own ("SysTreeView32", "SysListView32" …): the
// control draws itself, and its notifications come back to the view through reflection.
#pragma once

#include "afxwin/docview/CView.h"

class CCtrlView : public CView {
    DECLARE_DYNAMIC(CCtrlView)
public:
    CCtrlView(LPCSTR lpszClass, DWORD dwStyle);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    void OnDraw(CDC* pDC) override;
    // The control paints; the view's own painting is not called.
    void OnPaint();

    CString m_strClass;
    DWORD m_dwDefaultStyle;

    DECLARE_MESSAGE_MAP()
};
