#include "app/ui/readout/CVARDODeviceScans.h"

#include "afxwin/window/WaitCursor.h"
#include "afxwin/window/MessageBox.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/dialogs/buses/CVARDOMBusReadChannelDlg.h"
#include "app/ui/dialogs/connection/CNYXMBusSearchOptsDlg.h"
#include "app/core/CVARDOComValues.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

constexpr int kDefaultRetries = 2;
constexpr int kDefaultWaitTime = 1200;
// The longest wait the command takes from the device; a longer one opens as the default.
constexpr int kLongestOpenedWaitTime = 2000;

constexpr long kScanStarted = 1;

} // namespace

CComPtr<IVardoConnection> CVARDODeviceScans::DeviceConnection(const char* operation) {
    if (!m_host.IsDeviceConnected()) {
        vardo::LogFailure(vardo::Where("CVARDOManagerView", operation) + " - Invalid connection");
        return CComPtr<IVardoConnection>();
    }
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    return document != nullptr ? document->GetConnection() : CComPtr<IVardoConnection>();
}

BOOL CVARDODeviceScans::StartMBusDeviceScan() {
    return vardo::Guarded("CVARDOManagerView::StartMBusDeviceScan", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        CComPtr<IVardoConnection> connection = DeviceConnection("StartMBusDeviceScan");
        if (!connection)
            return FALSE;
        CComVariant started;
        com::ThrowIfFailed(connection->StartMBusScan(&started));
        // The unit's reply code: 1 is its yes; a refusal, another code and a failed exchange
        // (-1) are all no.
        if (CVARDOComValues::Number(started) != kScanStarted) {
            vardo::LogFailure("CVARDOManagerView::StartMBusDeviceScan - Failed to start scan for mbus device");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDODeviceScans::StartZUZDeviceScan() {
    return vardo::Guarded("CVARDOManagerView::StartZUZDeviceScan", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        CComPtr<IVardoConnection> connection = DeviceConnection("StartZUZDeviceScan");
        if (!connection)
            return FALSE;
        // A device without a gateway does not know the interface: that is a refused start.
        CComQIPtr<IWTXgateway> gateway(connection);
        CComVariant started;
        if (gateway)
            com::ThrowIfFailed(gateway->StartZAVScan(&started));
        if (!gateway || !CVARDOComValues::Flag(started)) {
            vardo::LogFailure("CVARDOManagerView::StartZUZDeviceScan - Failed to start scan for mbus device");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDODeviceScans::SetAutoMBusDeviceScan(int on) {
    return vardo::Guarded("CVARDOManagerView::SetAutoMBusDeviceScan", FALSE, [&]() -> BOOL {
        CComPtr<IVardoConnection> connection = DeviceConnection("SetAutoMBusDeviceScan");
        if (!connection)
            return FALSE;
        com::ThrowIfFailed(connection->put_AutoMBusScan(CComVariant(on != 0)));
        return TRUE;
    });
}

BOOL CVARDODeviceScans::GetStateAutoMBusDeviceScan(int* state) {
    return vardo::Guarded("CVARDOManagerView::GetStateAutoMBusDeviceScan", FALSE, [&]() -> BOOL {
        CComPtr<IVardoConnection> connection = DeviceConnection("GetStateAutoMBusDeviceScan");
        if (!connection || state == nullptr)
            return FALSE;
        // The server says S_OK only when the device answered.
        CComVariant on;
        if (connection->get_AutoMBusScan(&on) != S_OK)
            return FALSE;
        *state = CVARDOComValues::Flag(on) ? 1 : 0;
        return TRUE;
    });
}

void CVARDODeviceScans::OnExtrasMbusscanoptionen() {
    vardo::Guarded("CVARDOManagerView::OnExtrasMbusscanoptionen", [&] {
        CWaitCursor wait;
        CComPtr<IVardoConnection> connection = DeviceConnection("OnExtrasMbusscanoptionen");
        if (!connection)
            return;
        CComVariant retries, waitTime, read;
        com::ThrowIfFailed(connection->GetMBusSearchOps(&retries, &waitTime, &read));
        if (!CVARDOComValues::Flag(read)) {
            AfxMessageBox(IDS_VARDO_OPTION_NOT_AVAILABLE, MB_OK);
            vardo::LogFailure("CVARDOManagerView::OnExtrasMbusscanoptionen - failed");
            return;
        }
        CNYXMBusSearchOptsDlg dialog;
        dialog.m_nRetries = static_cast<int>(CVARDOComValues::Number(retries));
        dialog.m_nWaitTime = static_cast<int>(CVARDOComValues::Number(waitTime));
        if (dialog.m_nRetries < CNYXMBusSearchOptsDlg::kMinRetries ||
            dialog.m_nRetries > CNYXMBusSearchOptsDlg::kMaxRetries)
            dialog.m_nRetries = kDefaultRetries;
        if (dialog.m_nWaitTime < CNYXMBusSearchOptsDlg::kMinWaitTime || dialog.m_nWaitTime > kLongestOpenedWaitTime)
            dialog.m_nWaitTime = kDefaultWaitTime;
        if (dialog.DoModal() != IDOK)
            return;
        CComVariant stored;
        com::ThrowIfFailed(connection->SetMBusSearchOps(CComVariant(static_cast<INT>(dialog.m_nRetries)),
                                                        CComVariant(static_cast<INT>(dialog.m_nWaitTime)), &stored));
        // A refused write must not pass for a stored one.
        if (!CVARDOComValues::Flag(stored)) {
            vardo::LogFailure("CVARDOManagerView::OnExtrasMbusscanoptionen - Failed to set mbus search options");
            AfxMessageBox(IDS_VARDO_OPTIONS_REFUSED, MB_OK);
        }
    });
}
