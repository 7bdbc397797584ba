// A dialog: a window built from a dialog template, run modally (DoModal with the layer's modal
// loop, ended by EndDialog) or modelessly (Create), also as a child dialog (DS_CONTROL,
// WS_CHILD) inside another dialog or a property page. Its default procedure is the dialog
// manager's: WM_CLOSE cancels, DM_GETDEFID/DM_SETDEFID keep the default push button, and keys
// for its controls go through IsDialogMessage's navigation.
#pragma once

#include "afxwin/dialogs/DialogCodes.h"
#include "afxwin/window/AfxMsgMap.h"
#include "afxwin/window/CWnd.h"

namespace afxwin {
struct DialogResource;
}

class CDataExchange;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // A template name of the "#123" or MAKEINTRESOURCE form.
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    using CWnd::Create;
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    // Ends a modal dialog with `nResult` (hiding it at once); hides a modeless one.
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // The modal loop: runs messages and idle (WM_KICKIDLE) until ContinueModal says no.
    int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    void EndModalLoop(int nResult);

    // Data exchange: FALSE, with the focus on the failing control, when a value did not pass.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Commands the dialog's own map does not take go to its owner (a page's: its sheet, then the
    // sheet's owner), then to the thread: a command id's (0x8000 to 0xEFFF) command and update.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL IsDialogMessage(LPMSG lpMsg);
    BOOL IsModal() const { return m_bModal; }
    UINT GetTemplateId() const { return m_nIDTemplate; }

    UINT m_nIDHelp = 0;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // The template to build from; a derived dialog (a property sheet) may build without one.
    virtual const afxwin::DialogResource* FindTemplate() const;
    // Builds the window and its controls; the sheet builds its own.
    virtual BOOL CreateDialogWindow(CWnd* pParentWnd);
    // WM_INITDIALOG: OnInitDialog, then the focus rule (TRUE: the first tab stop gets it).
    BOOL InitDialogWindow();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    // The modal dialog is up: where a test's answerer may answer or drive it.
    virtual void OnModalShown();
    // A child dialog leaves the keys to the dialog it sits in, which navigates all of them.
    BOOL NavigatesItself() const;
    HWND NavigationRoot() const;

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;
    int m_nModalResult = -1;
    BOOL m_bModal = FALSE;
    BOOL m_bContinueModal = FALSE;
    UINT m_nDefID = 0;

    DECLARE_MESSAGE_MAP()

private:
    CWnd* PrepareOwner();
    void CentreUnplaced(CPoint builtAt);
    void SetDefaultButton(UINT nID);
};
