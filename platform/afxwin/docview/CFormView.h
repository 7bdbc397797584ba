// A view built from a dialog template: the template's controls as the view's children, in the
// template's font and dialog units, as a child window without the dialog's frame.
#pragma once

#include "afxwin/docview/CView.h"

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, LPVOID lpParam = nullptr) override;
    UINT GetTemplateId() const { return m_nIDTemplate; }

protected:
    explicit CFormView(UINT nIDTemplate);
    void OnDraw(CDC* pDC) override;

    UINT m_nIDTemplate;
};
