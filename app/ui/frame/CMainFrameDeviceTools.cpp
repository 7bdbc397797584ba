// The frame's commands of the connected device's modem, ports and access: each reaches the device
// through the document's current connection.
#include "app/ui/frame/CMainFrame.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/dialogs/device/CVARDOGSMStrenghtDlg.h"

#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/Log.h"

void CMainFrame::OnGSMStrength() {
    try {
        if (m_pDoc == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnGSMStrength - Invalid document");
            return;
        }
        const CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
        if (connection == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnGSMStrength - Invalid connection");
            return;
        }
        CVARDOGSMStrenghtDlg dialog(connection, this);
        dialog.DoModal();
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnGSMStrength - exception");
    }
}
