// The frame's commands of the ZAV gateway (Extras / R ERU Geräte): the allocator list and the
// gateway's scan settings, each reaching the gateway through the document's current connection;
// and the wireless receivers' dialog (Extras / externe Geräte) over the same connection.
#include "app/ui/frame/CMainFrame.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/DeviceCommandValues.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/dialogs/workspace/CHKVManageDlg.h"
#include "app/ui/dialogs/workspace/CWTXConfigDlg.h"
#include "app/ui/dialogs/wireless/NYXWirelessReceiverDlg.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/MessageBox.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/Log.h"

void CMainFrame::OnExtrasHkvdevManage() {
    ShowConnectionDialog<CHKVManageDlg>("OnExtrasHkvdevManage");
}

void CMainFrame::OnWirelessReceiver() {
    try {
        if (m_pDoc == nullptr) {
            // The text is the one this command has always logged.
            zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnGSMStrength - Invalid document");
            return;
        }
        NYXWirelessReceiverDlg dialog(m_pDoc->GetConnection());
        dialog.DoModal();
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnWirelessReceiver - exception");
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
        const bool scanning = CVARDOComValues::Number(autoScan) != 0;
        dialog.m_nAutoScan = scanning ? 1 : 0;
        dialog.m_nCycle = CVARDOComValues::Number(cycle);
        if (dialog.DoModal() != IDOK ||
            ((dialog.m_nAutoScan != 0) == scanning && dialog.m_nCycle == CVARDOComValues::Number(cycle)))
            return;
        CComVariant written;
        com::ThrowIfFailed(gateway->SetZAVProps(CComVariant(dialog.m_nAutoScan != 0),
                                                CComVariant(static_cast<USHORT>(dialog.m_nCycle)), &written));
        if (CVARDOComValues::Number(written) == 0)
            AfxMessageBox(IDS_VARDO_WTX_SET_FAILED, MB_OK);
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CMainFrame::OnExtrasHkvscanAuto - unknown exception caught");
    }
}

// The gateway of the document's connection; null, with the operation's line, without one.
CComPtr<IWTXgateway> CMainFrame::ConnectedGateway(const char* operation) {
    CComPtr<IWTXgateway> gateway;
    const CComPtr<IVardoConnection> connection = DocumentConnection(operation);
    if (connection == nullptr)
        return gateway;
    connection->QueryInterface(uuidof<IWTXgateway>(), reinterpret_cast<void**>(&gateway));
    if (gateway == nullptr)
        LogFailureOf(operation, "Failed to get vardo connection interface");
    return gateway;
}

// Asks with `question`, runs the gateway's `call` and shows the string of its result.
void CMainFrame::RunGatewayCommand(const char* operation, UINT question, HRESULT (IWTXgateway::*call)(VARIANT*),
                                   unsigned (*resultText)(int)) {
    try {
        CComPtr<IWTXgateway> gateway = ConnectedGateway(operation);
        if (gateway == nullptr || AfxMessageBox(question, MB_OKCANCEL) != IDOK)
            return;
        CComVariant result;
        com::ThrowIfFailed(((*gateway).*call)(&result));
        const unsigned text = resultText(static_cast<std::int16_t>(CVARDOComValues::Number(result)));
        AfxMessageBox(text != 0 ? vardo::LoadText(text) : CString("unknown error"), MB_OK);
    } catch (...) {
        LogFailureOf(operation, "exception");
    }
}

void CMainFrame::OnHkvgerConvert() {
    // The command's own string is its question.
    RunGatewayCommand("OnHkvgerConvert", ID_VARDO_RERU_CONVERT, &IWTXgateway::ConvertWorkingTable,
                      vardo::frame::GatewayConversionString);
}

void CMainFrame::OnHkvgerUpdate() {
    RunGatewayCommand("OnHkvgerUpdate", IDS_VARDO_GATEWAY_UPDATE_QUESTION, &IWTXgateway::UpdateZAVData,
                      vardo::frame::GatewayUpdateString);
}
