// The host of the outside module control: the document's device connection goes to the control
// as a cookie of the process's global interface table, usable from the control's own threads,
// with the program's language; the registration is withdrawn however the dialog closes. Without
// the control's server the dialog says in the control's place why it is empty.
#pragma once

#include "afxwin/controls/CStatic.h"
#include "app/ui/controls/CTroviModuleX.h"
#include "app/ui/framework/CVARDOBaseDlg.h"
#include "com/GlobalInterfaceTable.h"

class CVARDOTrovimoduleConfigDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOTrovimoduleConfigDlg(CWnd* pParent = nullptr);

    DWORD GetCookie() const { return m_dwCookie; }

protected:
    BOOL OnInitDialog() override;
    BOOL Initialize();
    BOOL RevokeConnectionInterfaceFromGlobalTable();
    void OnOK() override;
    void OnCancel() override;
    void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    // Revokes before the dialog ends, logging `failure` when that fails.
    void Revoke(const char* failure);

    CTroviModuleX m_control;
    CStatic m_missing;
    CComPtr<IGlobalInterfaceTable> m_pGlobalTable;
    DWORD m_dwCookie = 0;
};
