// A view built from a dialog template: the template's controls as the view's children, in the
// template's font and dialog units, as a child window without the dialog's frame. Its data
// exchange runs as a dialog's does; the initial update exchanges into the controls first.
#pragma once

#include "afxwin/docview/CView.h"

class CDataExchange;

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, LPVOID lpParam = nullptr) override;
    UINT GetTemplateId() const { return m_nIDTemplate; }
    // FALSE when a field refused its value (the exchange has shown why).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    void OnInitialUpdate() override;

protected:
    explicit CFormView(UINT nIDTemplate);
    void OnDraw(CDC* pDC) override;
    virtual void DoDataExchange(CDataExchange* pDX);

    UINT m_nIDTemplate;
};
