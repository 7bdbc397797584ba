// The frame's commands that open the connection dialogs: the quick connection, the connected
// device's TCP/IP port and its automatic M-Bus scan.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/window/MessageBox.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CNYX_TCPIPportDlg.h"
#include "app/ui/dialogs/connection/CVARDOMbusAutoScanDlg.h"
#include "app/ui/dialogs/connection/CVARDOQuickConnectDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"

void CMainFrame::OnQuickConnect() {
    ShowModal<CVARDOQuickConnectDlg>("CMainFrame::OnQuickConnect", this);
}

void CMainFrame::OnExtrasTcp() {
    vardo::Guarded("CMainFrame::OnExtrasTcp", [&] {
        // This local smart pointer keeps its own reference while DoModal pumps messages, so the
        // connection object outlives the dialog even if the document lets go of its reference
        // meanwhile.
        CComPtr<IVardoConnection> connection = DocumentConnection("OnExtrasTcp");
        if (!connection)
            return;
        CNYX_TCPIPportDlg dialog(this);
        dialog.m_pConnection = connection;
        dialog.DoModal();
    });
}

void CMainFrame::OnMBusDeviceAutoScan() {
    vardo::Guarded("CMainFrame::OnMBusDeviceAutoScan", [&] {
        IVARDOProgramView* view = ProgramView();
        // The document is tested before its connection is asked for, so the order of these terms
        // matters. All three cases end in one log line and no dialog.
        if (m_pDoc == nullptr || !m_pDoc->GetConnection() || view == nullptr) {
            vardo::LogFailure("CMainFrame::OnMBusDeviceAutoScan - invalid connection");
            return;
        }
        int state = 0;
        // The initial 0 must not be shown as if it were the device's setting, so a failed query
        // ends here.
        if (!view->GetStateAutoMBusDeviceScan(&state)) {
            AfxMessageBox(vardo::LoadText(IDS_VARDO_AUTO_SCAN_UNKNOWN), MB_OK);
            return;
        }
        CVARDOMbusAutoScanDlg dialog(this);
        dialog.m_nDailyScan = state;
        // Cancel skips the write. If 1 was read and the user changes it to 0, OK calls
        // SetAutoMBusDeviceScan(0); an unchanged value is written back too.
        if (dialog.DoModal() == IDOK && !view->SetAutoMBusDeviceScan(dialog.m_nDailyScan))
            vardo::LogFailure("CMainFrame::OnMBusDeviceAutoScan - Failed to set state of auto mbus scan");
    });
}
