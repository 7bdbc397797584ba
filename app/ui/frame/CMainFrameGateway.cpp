// The frame's commands of the ZAV gateway (Extras / R ERU Geräte): the allocator list and the
// gateway's scan settings, each reaching the gateway through the document's current connection.
#include "app/ui/frame/CMainFrame.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/CHKVManageDlg.h"
#include "app/ui/dialogs/CWTXConfigDlg.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/MessageBox.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/Log.h"

namespace {

int GatewayNumber(VARIANT& value) {
    CComVariant number;
    return SUCCEEDED(VariantChangeType(&number, &value, 0, VT_I4)) ? static_cast<int>(number.lVal) : 0;
}

} // namespace

void CMainFrame::OnExtrasHkvdevManage() {
    try {
        if (m_pDoc == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnExtrasHkvdevManage - Invalid document");
            return;
        }
        const CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
        if (connection == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnExtrasHkvdevManage - Invalid connection");
            return;
        }
        CHKVManageDlg dialog(connection, this);
        dialog.DoModal();
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnExtrasHkvdevManage - exception");
    }
}

void CMainFrame::OnExtrasHkvscanAuto() {
    try {
        CComPtr<IWTXgateway> gateway;
        const CComPtr<IVardoConnection> connection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (connection != nullptr)
            connection->QueryInterface(uuidof<IWTXgateway>(), reinterpret_cast<void**>(&gateway));
        if (gateway == nullptr) {
            zuk::LogLine(zuk::CMonitor::Error,
                         "CMainFrame::OnExtrasHkvscanAuto - Failed to get vardo connection interface");
            return;
        }
        CComVariant autoScan, cycle, read;
        com::ThrowIfFailed(gateway->GetZAVProps(&autoScan, &cycle, &read));
        CWTXConfigDlg dialog(this);
        // The switch comes as a Boolean (true is -1): only whether it is on counts.
        const bool scanning = GatewayNumber(autoScan) != 0;
        dialog.m_nAutoScan = scanning ? 1 : 0;
        dialog.m_nCycle = GatewayNumber(cycle);
        if (dialog.DoModal() != IDOK || ((dialog.m_nAutoScan != 0) == scanning && dialog.m_nCycle == GatewayNumber(cycle)))
            return;
        CComVariant written;
        com::ThrowIfFailed(gateway->SetZAVProps(CComVariant(dialog.m_nAutoScan != 0),
                                                CComVariant(static_cast<USHORT>(dialog.m_nCycle)), &written));
        if (GatewayNumber(written) == 0)
            AfxMessageBox(IDS_VARDO_WTX_SET_FAILED, MB_OK);
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnExtrasHkvscanAuto - unknown exception caught");
    }
}
