// The user of the connected device's built-in web pages (template 630): name, password and access
// right, read from the device when the dialog opens and written when the user confirms a change.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class NYXDlgChangeWebAccess : public CDialog {
public:
    NYXDlgChangeWebAccess(CComPtr<IVardoConnection> connection, CWnd* pParent);

    // What the device holds.
    CString m_strDeviceUserName;
    CString m_strDevicePassword;
    int m_nDeviceAccess = 0;
    // The fields; the password fields start with two different placeholders, so they start unequal.
    CString m_strUserName;
    CString m_strPassword;
    CString m_strConfirmation;
    bool m_bPasswordEdited = false;

    // The password that goes to the device for the access `access` (the list's index): none without
    // rights, else the typed one once edited, else the device's own.
    static CString PasswordToSend(int access, bool edited, const CString& typed, const CString& device);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnChangeUserName();
    void OnChangePassword();
    void OnChangeConfirmation();

private:
    void ReadWebUser();
    void ReadPasswords(int changedField);
    // The access the list selects; the device's own while it selects nothing (a value the list
    // does not hold).
    int SelectedAccess();
    bool WriteWebUser(const CString& password, int access);

    CComPtr<IVardoConnection> m_pConnection;
    // Filling the fields when the dialog opens sends their change notifications: those are no
    // edits of the user.
    bool m_bShown = false;
    CEdit m_userNameEdit;
    CEdit m_passwordEdit;
    CEdit m_confirmationEdit;
    CComboBox m_accessList;
    CButton m_okButton;

    DECLARE_MESSAGE_MAP()
};
