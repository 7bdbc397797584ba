#include "app/ui/pages/settings/CVARDOOptionDisconnectionPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/settings/OptionPageParts.h"

IMPLEMENT_DYNCREATE(CVARDOOptionDisconnectionPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOOptionDisconnectionPropPage, CVARDOBasePropPage)
ON_BN_CLICKED(IDC_VARDO_AUTO_DISCONNECTION, OnCheckAutoDisconnection)
ON_CBN_SELCHANGE(IDC_VARDO_AUTO_DISCONNECTION_TIME, OnSelChangeTimer)
END_MESSAGE_MAP()

CVARDOOptionDisconnectionPropPage::CVARDOOptionDisconnectionPropPage(bool helpInstalled)
    : CVARDOBasePropPage(IDD_VARDO_OPTION_DISCONNECTION_PAGE), m_nHelp(helpInstalled ? 1 : 0) {
    optionpage::SetHelpFlag(*this, helpInstalled);
}

void CVARDOOptionDisconnectionPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_AUTO_DISCONNECTION, m_autoDisconnection);
    DDX_Control(pDX, IDC_VARDO_AUTO_DISCONNECTION_TIME, m_time);
}

BOOL CVARDOOptionDisconnectionPropPage::Initialize() {
    return vardo::Guarded("CVARDOOptionDisconnectionPropPage::Initialize", FALSE, [&]() -> BOOL {
        if (m_pApp == nullptr)
            return FALSE;
        m_nTime = static_cast<int>(m_pApp->GetProfileInt(optionpage::kSection, "AutoDisconnectionTimer", 5));
        m_nAutoDisconnection = static_cast<int>(m_pApp->GetProfileInt(optionpage::kSection, "AutoDisconnection", 1));
        return TRUE;
    });
}

BOOL CVARDOOptionDisconnectionPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOOptionDisconnectionPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBasePropPage::OnInitDialog();
        if (!vardo::CheckedStep(Initialize(), "CVARDOOptionDisconnectionPropPage::OnInitDialog",
                                "Failed to initialise dialog"))
            return FALSE;
        UpdateViewDialog();
        return TRUE;
    });
}

BOOL CVARDOOptionDisconnectionPropPage::UpdateViewDialog() {
    return vardo::Guarded("CVARDOOptionDisconnectionPropPage::UpdateViewDialog", FALSE, [&]() -> BOOL {
        if (m_autoDisconnection.GetSafeHwnd() == nullptr)
            return TRUE;
        m_autoDisconnection.SetCheck(m_nAutoDisconnection != 0 ? BST_CHECKED : BST_UNCHECKED);
        m_time.ResetContent();
        m_time.EnableWindow(m_nAutoDisconnection != 0 ? TRUE : FALSE);
        if (m_nAutoDisconnection != 0)
            optionpage::FillMinutes(m_time, m_nTime);
        return TRUE;
    });
}

void CVARDOOptionDisconnectionPropPage::OnCheckAutoDisconnection() {
    vardo::Guarded("CVARDOOptionDisconnectionPropPage::OnCheckAutoDisconnection", [&] {
        m_nAutoDisconnection = m_autoDisconnection.GetCheck() == BST_CHECKED ? 1 : 0;
        UpdateViewDialog();
    });
}

void CVARDOOptionDisconnectionPropPage::OnSelChangeTimer() {
    vardo::Guarded("CVARDOOptionDisconnectionPropPage::OnSelChangeTimer", [&] { m_nTime = ChosenTime(); });
}

int CVARDOOptionDisconnectionPropPage::ChosenTime() const {
    const int selected = m_time.GetCurSel();
    return selected >= 0 ? selected + 1 : m_nTime;
}

void CVARDOOptionDisconnectionPropPage::OnUpdateEditField() {
    vardo::Guarded("CVARDOOptionDisconnectionPropPage::OnUpdateEditField", [&] {
        if (m_pApp == nullptr || m_autoDisconnection.GetSafeHwnd() == nullptr)
            return;
        m_nTime = ChosenTime();
        m_nAutoDisconnection = m_autoDisconnection.GetCheck() == BST_CHECKED ? 1 : 0;
        m_pApp->WriteProfileInt(optionpage::kSection, "AutoDisconnection", m_nAutoDisconnection);
        if (m_nAutoDisconnection != 0)
            m_pApp->WriteProfileInt(optionpage::kSection, "AutoDisconnectionTimer", m_nTime);
    });
}
