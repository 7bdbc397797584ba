#include "app/ui/pages/config/CVARDOTelephoneTargetsPropPage.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOTelephonTargetsHelpDlg.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/pages/config/CVARDOTelephoneTargetsFields.h"

#include "afxwin/controls/ControlCodes.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CVARDOTelephoneTargetsPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOTelephoneTargetsPropPage, CVARDOConfigBasePropPage)
ON_CONTROL_RANGE(EN_CHANGE, IDC_VARDO_PHONE_NAME1, IDC_VARDO_PHONE_NUMBER3, OnEditChange)
ON_EN_CHANGE(IDC_VARDO_PHONE_GATEWAY, OnChangeEditGateway)
ON_CBN_SELCHANGE(IDC_VARDO_PHONE_PROTOCOL, OnEditchangeComboProtocol)
ON_BN_CLICKED(IDC_VARDO_PHONE_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_PHONE_APPLY, OnButtonFill)
ON_BN_CLICKED(IDC_VARDO_PHONE_HELP, OnButtonHelp)
END_MESSAGE_MAP()

namespace {

const char* const kSmsProtocols[] = {"UCP", "GSM"};

} // namespace

CVARDOTelephoneTargetsPropPage::CVARDOTelephoneTargetsPropPage()
    : CVARDOTargetsPropPage(IDD_VARDO_PHONE_TARGETS_PAGE, "CVARDOTelephoneTargetsPropPage", "Failed to get targets",
                            true) {}

BOOL CVARDOTelephoneTargetsPropPage::Initialize() {
    return vardo::Guarded("CVARDOTelephoneTargetsPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        SendDlgItemMessage(IDC_VARDO_PHONE_PROTOCOL, CB_RESETCONTENT, 0, 0);
        for (const char* protocol : kSmsProtocols)
            SendDlgItemMessage(IDC_VARDO_PHONE_PROTOCOL, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(protocol));
        for (const auto& field : CVARDOTelephoneTargetsFields::All())
            EnableControls({field.id}, TRUE);
        EnableControls({IDC_VARDO_PHONE_PROTOCOL, IDC_VARDO_PHONE_READ}, TRUE);
        EnableControls({IDC_VARDO_PHONE_APPLY}, !IsGuestAccess());
        return TRUE;
    });
}

void CVARDOTelephoneTargetsPropPage::TargetsRead() {
    vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedTroviBoxTelephoneTargets,
                    "CVARDOTelephoneTargetsPropPage::TargetsRead", "Failed to get telephone targets");
}

BOOL CVARDOTelephoneTargetsPropPage::InitValues() {
    return vardo::Guarded("CVARDOTelephoneTargetsPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (!TargetsAtHand())
            return FALSE;
        ShowPageTextFields(*this, *m_pTargets, CVARDOTelephoneTargetsFields::All());
        m_strGateway = m_pTargets->GetSmsGateway();
        m_strProtocol = m_pTargets->GetProtocol();
        SendDlgItemMessage(IDC_VARDO_PHONE_PROTOCOL, CB_RESETCONTENT, 0, 0);
        int selected = -1;
        for (int i = 0; i < static_cast<int>(std::size(kSmsProtocols)); ++i) {
            SendDlgItemMessage(IDC_VARDO_PHONE_PROTOCOL, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kSmsProtocols[i]));
            if (selected < 0 &&
                CString(kSmsProtocols[i]).Left(m_strProtocol.GetLength()).CompareNoCase(m_strProtocol) == 0)
                selected = i;
        }
        SendDlgItemMessage(IDC_VARDO_PHONE_PROTOCOL, CB_SETCURSEL, selected, 0);
        EnableControls({IDC_VARDO_PHONE_READ}, TRUE);
        EnableControls({IDC_VARDO_PHONE_APPLY}, !IsGuestAccess());
        m_bInitialized = TRUE;
        m_bModified = FALSE;
        return TRUE;
    });
}

BOOL CVARDOTelephoneTargetsPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOTelephoneTargetsPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        ClearPageTextFields(*this, CVARDOTelephoneTargetsFields::All(), FALSE);
        SendDlgItemMessage(IDC_VARDO_PHONE_PROTOCOL, CB_RESETCONTENT, 0, 0);
        EnableControls({IDC_VARDO_PHONE_PROTOCOL, IDC_VARDO_PHONE_READ, IDC_VARDO_PHONE_APPLY}, FALSE);
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        return TRUE;
    });
}

void CVARDOTelephoneTargetsPropPage::OnChangeEditGateway() {
    vardo::Guarded("CVARDOTelephoneTargetsPropPage::OnChangeEditGateway", [&] {
        if (!m_bInitialized)
            return;
        GetDlgItemText(IDC_VARDO_PHONE_GATEWAY, m_strGateway);
        if (m_pTargets != nullptr)
            m_pTargets->SetSmsGateway(m_strGateway);
        m_bModified = TRUE;
    });
}

void CVARDOTelephoneTargetsPropPage::OnEditchangeComboProtocol() {
    vardo::Guarded("CVARDOTelephoneTargetsPropPage::OnEditchangeComboProtocol", [&] {
        if (!m_bInitialized)
            return;
        GetDlgItemText(IDC_VARDO_PHONE_PROTOCOL, m_strProtocol);
        if (m_strProtocol.CompareNoCase(kSmsProtocols[0]) == 0) {
            EnableControls({IDC_VARDO_PHONE_GATEWAY}, TRUE);
            SetDlgItemText(IDC_VARDO_PHONE_GATEWAY, m_strGateway);
        } else if (m_strProtocol.CompareNoCase(kSmsProtocols[1]) == 0) {
            // The change notification of the emptied field empties the record's gateway too.
            SetDlgItemText(IDC_VARDO_PHONE_GATEWAY, "");
            EnableControls({IDC_VARDO_PHONE_GATEWAY}, FALSE);
        }
        m_bModified = TRUE;
    });
}

BOOL CVARDOTelephoneTargetsPropPage::UpdateEditField() {
    return vardo::Guarded("CVARDOTelephoneTargetsPropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!m_bModified || m_pTargets == nullptr)
            return FALSE;
        StorePageTextFields(*this, *m_pTargets, CVARDOTelephoneTargetsFields::All());
        GetDlgItemText(IDC_VARDO_PHONE_PROTOCOL, m_strProtocol);
        m_pTargets->SetProtocol(m_strProtocol);
        return TRUE;
    });
}

void CVARDOTelephoneTargetsPropPage::OnButtonFill() {
    FillTargets(&IVARDODocument::SetPhoneTargetsForConnectedDevice,
                &IVARDODocument::SetForAllDevicesWithMacPhoneTargets);
}

void CVARDOTelephoneTargetsPropPage::OnButtonHelp() {
    vardo::Guarded("CVARDOTelephoneTargetsPropPage::OnButtonHelp", [&] {
        CVARDOTelephonTargetsHelpDlg help(this);
        help.DoModal();
    });
}
