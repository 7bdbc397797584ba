// The base of the program's form views: finds the application, the document and the program
// view when it is first shown, and passes its enable state and a font on to every window
// inside it, nested ones included.
#pragma once

#include "afxwin/docview/CFormView.h"

class CFont;
class IVARDOApplication;
class CVARDOManagerDoc;
class CVARDOManagerView;
class IVARDOProgramView;

class CVARDOScrollFormView : public CFormView {
    DECLARE_DYNAMIC(CVARDOScrollFormView)
public:
    // Looks the three up again; derived views call it to refresh them. FALSE at the first missing.
    virtual BOOL Initialize();
    // The class library's initial update only once the three are found.
    void OnInitialUpdate() override;
    // WM_SETFONT with redraw to every descendant window.
    void SetFontToDescendants(CFont* pFont);

protected:
    explicit CVARDOScrollFormView(UINT nIDTemplate);

    void OnEnable(BOOL bEnable);
    // The program view through its interface, for the views that call no more of it; null while
    // m_pMainView is.
    IVARDOProgramView* ProgramView() const;

    IVARDOApplication* m_pApplication = nullptr;
    CVARDOManagerDoc* m_pDocument = nullptr;
    CVARDOManagerView* m_pMainView = nullptr;

    DECLARE_MESSAGE_MAP()
};
