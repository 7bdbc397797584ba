// The program's file open and save dialog: the classic file dialog with the program's template
// 585 from the current language module, a title from the language resources, and a hidden owner
// at the screen's centre so that it opens about centred.
#pragma once

#include "afxwin/dialogs/CFileDialog.h"

class IVARDOApplication;
class IVARDODocument;
class IVARDOProgramView;

class CVARDOFileDlg : public CFileDialog {
    DECLARE_DYNAMIC(CVARDOFileDlg)
public:
    // The flags are used exactly as given (the ones the CFileDialog part adds are dropped).
    CVARDOFileDlg(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                  CWnd* pParentWnd);

    // IDOK when a file was chosen, IDCANCEL when cancelled or the system dialog failed, -1 when
    // preparing it failed.
    INT_PTR DoModal() override;
    virtual void SetTitle(CString title);
    virtual BOOL Initialize();
    // Moves the window, without sizing, to the centre of the screen.
    virtual void DialogCenterWindow(HWND hWnd);

    CWnd* m_pOwnerWnd;
    IVARDOApplication* m_pApp = nullptr;
    IVARDODocument* m_pDoc = nullptr;
    IVARDOProgramView* m_pView = nullptr;
    CString m_strTitle;
};
