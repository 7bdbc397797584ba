// The frame's commands of the connected device's modem, ports and access: each reaches the device
// through the document's current connection.
#include "app/ui/frame/CMainFrame.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOGSMStrenghtDlg.h"
#include "app/ui/dialogs/device/NYXDlgChangePassword.h"
#include "app/ui/dialogs/device/NYXDlgChangeWebAccess.h"
#include "app/ui/dialogs/device/CVirtualCOMDlg.h"

#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/Log.h"

CComPtr<IVardoConnection> CMainFrame::DocumentConnection(const char* operation) {
    if (m_pDoc == nullptr) {
        LogFailureOf(operation, "Invalid document");
        return nullptr;
    }
    CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
    if (connection == nullptr)
        LogFailureOf(operation, "Invalid connection");
    return connection;
}

void CMainFrame::OnGSMStrength() {
    ShowConnectionDialog<CVARDOGSMStrenghtDlg>("OnGSMStrength");
}

namespace {

// The new password goes into the record only once the device took it: the record holds the
// device's password, with which the program logs in next time. A refusal keeps the record as it
// was and says so.
template <class Record, class Send>
void ChangeDevicePassword(CMainFrame* frame, Record* record, bool administrator, const CString& caption, Send send) {
    NYXDlgChangePassword dialog(administrator, caption, frame);
    if (dialog.DoModal() != IDOK)
        return;
    const CString previous = record->GetPassword();
    record->SetPassword(dialog.GetPassword());
    if (send(record)) {
        if (administrator) {
            record->SetValidForTcpIp(true);
            record->SetValidForModem(true);
        }
        return;
    }
    record->SetPassword(previous);
    IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_PASSWORD_REFUSED));
}

CVARDOConfigurationCollection* ConnectedDeviceConfiguration(CVARDOManagerDoc* document) {
    const IVARDOProgramView::Device device =
        document != nullptr ? document->GetConnectedUnit().GetDevice() : IVARDOProgramView::Device();
    return device.get() != nullptr ? device->GetConfigurationCollection() : nullptr;
}

} // namespace

void CMainFrame::OnChangeAdminPwd() {
    vardo::Guarded("CMainFrame::OnChangeAdminPwd", [&] {
        CVARDOConfigurationCollection* configuration = ConnectedDeviceConfiguration(m_pDoc);
        CVARDOPassword* record = configuration != nullptr ? configuration->GetPassword() : nullptr;
        if (record == nullptr || m_pDoc == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnChangeAdminPwd - Failed to get admin password");
            return;
        }
        ChangeDevicePassword(this, record, true, CString(),
                             [&](CVARDOPassword* changed) { return m_pDoc->SetPasswordForConnectedDevice(changed); });
    });
}

void CMainFrame::OnChangeGuestPwd() {
    vardo::Guarded("CMainFrame::OnChangeGuestPwd", [&] {
        CVARDOConfigurationCollection* configuration = ConnectedDeviceConfiguration(m_pDoc);
        CVARDOGuestPassword* record = configuration != nullptr ? configuration->GetGuestPassword() : nullptr;
        if (record == nullptr || m_pDoc == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnChangeGuestPwd - Failed to get guest password");
            return;
        }
        ChangeDevicePassword(
            this, record, false, vardo::LoadText(IDS_VARDO_GUEST_PASSWORD_CAPTION),
            [&](CVARDOGuestPassword* changed) { return m_pDoc->SetGuestPasswordForConnectedDevice(changed); });
    });
}

void CMainFrame::OnChangeWebUser() {
    vardo::Guarded("CMainFrame::OnChangeWebUser", [&] {
        const CComPtr<IVardoConnection> connection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (connection == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error,
                         "CMainFrame::OnChangeWebUser - Failed to get vardo connection interface");
            return;
        }
        NYXDlgChangeWebAccess dialog(connection, this);
        dialog.DoModal();
    });
}

// The program view's timers keep still while the bridge owns the connection.
void CMainFrame::OnVirtualCom() {
    m_bVirtualComDialog = TRUE;
    vardo::Guarded("CMainFrame::OnVirtualCom", [&] {
        CVirtualCOMDlg dialog(this);
        dialog.m_pConnection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        dialog.DoModal();
    });
    m_bVirtualComDialog = FALSE;
}
