#include "app/ui/dialogs/connection/CVARDOIsdnConnectionDlg.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConnection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"

BEGIN_MESSAGE_MAP(CVARDOIsdnConnectionDlg, CVARDOConnectionPage)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_TELEPHONE, OnChangeTelephone)
ON_EN_CHANGE(IDC_VARDO_CONNECTION_PASSWORD, OnChangePassword)
END_MESSAGE_MAP()

CVARDOIsdnConnectionDlg::CVARDOIsdnConnectionDlg(CWnd* pHost)
    : CVARDOConnectionPage(IDD_VARDO_ISDN_CONNECTION_DLG, pHost, "CVARDOIsdnConnectionDlg") {
    Create(IDD_VARDO_ISDN_CONNECTION_DLG, pHost);
}

BOOL CVARDOIsdnConnectionDlg::OnInitDialog() {
    return InitializePage("CVARDOIsdnConnectionDlg::OnInitDialog", [&]() -> BOOL {
        UpdateEditField();
        return TRUE;
    });
}

void CVARDOIsdnConnectionDlg::UpdateEditField() {
    vardo::Guarded("CVARDOIsdnConnectionDlg::UpdateEditField", [&] {
        SetDlgItemText(IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
        SetDlgItemText(IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
    });
}

int CVARDOIsdnConnectionDlg::CheckProperty() {
    return vardo::Guarded("CVARDOIsdnConnectionDlg::CheckProperty", 0, [&] {
        GetDlgItemText(IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
        GetDlgItemText(IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
        m_strTelephone.Trim();
        m_strPassword.Trim();
        if (!m_strTelephone.IsEmpty())
            return 1;
        IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_TELEPHONE_NUMBER_MISSING), this);
        return 0;
    });
}

void CVARDOIsdnConnectionDlg::OnChangeTelephone() {
    TakeText("OnChangeTelephone", IDC_VARDO_CONNECTION_TELEPHONE, m_strTelephone);
}

void CVARDOIsdnConnectionDlg::OnChangePassword() {
    TakeText("OnChangePassword", IDC_VARDO_CONNECTION_PASSWORD, m_strPassword);
}

void CVARDOIsdnConnectionDlg::StoreRecord(CVARDOConnection& record) const {
    record.SetTelephone(m_strTelephone);
    record.SetPassword(m_strPassword);
}
