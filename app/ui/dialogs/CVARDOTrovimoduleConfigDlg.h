// The host of the outside module control: the document's device connection goes to the control
// as a cookie of the process's global interface table, usable from the control's own threads,
// with the program's language; the registration is withdrawn however the dialog closes.
#pragma once

#include "app/ui/controls/CTroviModuleX.h"
#include "app/ui/framework/CVARDOBaseDlg.h"
#include "com/GlobalInterfaceTable.h"

class CVARDOTrovimoduleConfigDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOTrovimoduleConfigDlg(CWnd* pParent = nullptr);
    ~CVARDOTrovimoduleConfigDlg() override;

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
    CComPtr<IGlobalInterfaceTable> m_pGlobalTable;
    DWORD m_dwCookie = 0;
};
