// The program view: the device programs of the workspace drawn as sheets of cells.
#pragma once

#include "afx/CString.h"
#include "afxwin/docview/CView.h"

class CVARDOManagerView : public CView {
    DECLARE_DYNCREATE(CVARDOManagerView)
public:
    CVARDOManagerView();
    ~CVARDOManagerView() override;

    // String `*id` of the module `*module` into `text`; empty when there is no module.
    virtual void LoadStringFromDLL(CString& text, HINSTANCE* module, UINT* id);

protected:
    void OnDraw(CDC* pDC) override;
};
