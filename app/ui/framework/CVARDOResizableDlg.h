// The base of the program's resizable dialogs: the base dialog with a sizing frame, the size
// grip, the opening size as the smallest, anchored controls and, when the derived dialog asks
// for it, the placement kept in the profile across runs.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"
#include "app/ui/framework/CVARDOResizableGrip.h"
#include "app/ui/framework/CVARDOResizableLayout.h"
#include "app/ui/framework/CVARDOResizableMinMax.h"
#include "app/ui/framework/CVARDOResizableState.h"

class CVARDOResizableDlg : public CVARDOBaseDlg,
                           public CVARDOResizableLayout,
                           public CVARDOResizableGrip,
                           public CVARDOResizableMinMax,
                           public CVARDOResizableState {
public:
    CVARDOResizableDlg();
    CVARDOResizableDlg(UINT nIDTemplate, CWnd* pParentWnd);
    CVARDOResizableDlg(LPCSTR lpszTemplateName, CWnd* pParentWnd);
    ~CVARDOResizableDlg() override;

    // Sets m_pApp at construction; the document and view come with OnInitDialog.
    BOOL Initialize();
    // Last in a derived OnInitDialog: the placement of `pszSection` is restored now and saved
    // when the dialog closes.
    void EnableSaveRestore(LPCSTR pszSection, BOOL bRectOnly = FALSE);

    CWnd* GetResizableWindow() override { return this; }
    // The dialog grows up to the desktop's size (its own opening height with `keepHeight`);
    // maximised it takes the desktop's width at a height of 100 pixels.
    void LimitToDesktop(bool keepHeight);
    // LimitToDesktop, and the dialog keeps its opening width: it grows in height only.
    void GrowInHeightOnly();

    BOOL m_bEnableSaveRestore = FALSE;
    BOOL m_bRectOnly = FALSE;
    BOOL m_bInitDone = FALSE;
    CString m_strSection;

protected:
    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};
