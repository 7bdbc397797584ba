// A new password for the connected device, asked twice (template 629): the administrator's or the
// guest's. The dialog only collects and checks the text; the frame stores and sends it.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/dialogs/CDialog.h"

class NYXDlgChangePassword : public CDialog {
public:
    NYXDlgChangePassword(const CString& caption, CWnd* pParent);
    // In administrator mode an empty password warns that the password protection goes; else
    // that the guest access goes.
    NYXDlgChangePassword(bool administrator, const CString& caption, CWnd* pParent);

    CString GetPassword() const { return m_strNewPassword; }

    // At most 14 characters each; longer entries fail the data exchange.
    CString m_strNewPassword;
    CString m_strConfirmation;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnChangeNewPassword();
    void OnChangeConfirmation();

private:
    void ReadEntries(int changedField);

    CString m_strCaption;
    bool m_bAdministrator = false;
    CButton m_okButton;

    DECLARE_MESSAGE_MAP()
};
