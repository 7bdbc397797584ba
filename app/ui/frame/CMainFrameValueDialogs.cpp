// The main frame's small value dialogs: the device's data block size, the estimated reach of a
// memory for the edited programs' logging, the choice of what a configuration file loads into
// the connected device, the PC clock's synchronisation and the firmware uploads.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVARDOBlockDataSizeDlg.h"
#include "app/ui/dialogs/device/CVARDOEstimatedFlashReachDlg.h"
#include "app/ui/dialogs/device/CVARDOPrepareFlashDlg.h"
#include "app/ui/dialogs/device/CVARDOReadFlashDlg.h"
#include "app/ui/dialogs/device/CVARDOFirmwareUploadDlg.h"
#include "app/ui/dialogs/device/CVARDOPCTimeSynchroniseDlg.h"
#include "app/ui/dialogs/device/CVARDOReadConfigDlg.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

// The device counts its data blocks in half-kilobytes; the dialog shows kilobytes.
constexpr int kHalfKilobytesPerKilobyte = 2;
// The device flashes for about two minutes; the notice counts that down on its button.
constexpr UINT kFlashingWaitMs = 120000;

} // namespace

void CMainFrame::OnDataBlockSize() {
    vardo::Guarded("CMainFrame::OnDataBlockSize", [&] {
        CComPtr<IVardoConnection> connection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (!connection)
            return;
        CComVariant size;
        com::ThrowIfFailed(connection->get_DataBlockSize(&size));
        com::ThrowIfFailed(size.ChangeType(VT_I4));
        CVARDOBlockDataSizeDlg dialog(this);
        dialog.m_nBlockSize = size.lVal / kHalfKilobytesPerKilobyte;
        if (dialog.DoModal() != IDOK)
            return;
        com::ThrowIfFailed(
            connection->put_DataBlockSize(CComVariant(static_cast<int>(dialog.m_nBlockSize * kHalfKilobytesPerKilobyte))));
    });
}

void CMainFrame::OnEstimatedFlashReach() {
    ShowModal<CVARDOEstimatedFlashReachDlg>("CMainFrame::OnEstimatedFlashReach", this);
}

void CMainFrame::OnReadCompactFlash() {
    ShowModal<CVARDOReadFlashDlg>("CMainFrame::OnReadCompactFlash");
}

// The card preparation needs no device: it works on a drive of the PC.
void CMainFrame::OnFormattingDeviceFlash() {
    ShowModal<CVARDOPrepareFlashDlg>("CMainFrame::OnFormattingDeviceFlash");
}

void CMainFrame::OnReadConfigurationFromFileForConnectedDevice() {
    vardo::Guarded("CMainFrame::OnReadConfigurationFromFileForConnectedDevice", [&] {
        if (m_pApp == nullptr || m_pDoc == nullptr)
            return;
        const CString path = ChooseFile(TRUE, m_pApp->IsTBQEdition() ? "qxc" : "qvc", ConfigurationFileFilter(),
                                        OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_FILEMUSTEXIST,
                                        "LastOpenDeviceConfigDir", IDS_VARDO_OPEN_CONFIGURATION_TITLE);
        if (path.IsEmpty())
            return;
        RememberFolder("LastOpenDeviceConfigDir", path);
        CVARDOReadConfigDlg choice(this);
        if (choice.DoModal() != IDOK)
            return;
        CWaitCursor wait;
        m_pDoc->SetAllSettingsForConnectedDevice(path, choice.Choice(), TRUE);
    });
}

void CMainFrame::OnPCTimeSynchronise() {
    ShowModal<CVARDOPCTimeSynchroniseDlg>("CMainFrame::OnPCTimeSynchronise", this);
}

// The device flashes its new firmware and restarts: the connection ends, and the notice waits out
// the flashing.
void CMainFrame::OnFirmwareUpload() {
    vardo::Guarded("CMainFrame::OnFirmwareUpload", [&] {
        AskToSaveUploadedPrograms();
        CVARDOFirmwareUploadDlg upload(this);
        if (upload.DoModal() != IDOK)
            return;
        Connection();
        PlayConnectionAVI(FALSE);
        CVARDOMessageDlg notice(this);
        notice.m_strText = vardo::LoadText(IDS_VARDO_FIRMWARE_FLASHING);
        notice.m_bShowOk = FALSE;
        notice.m_strCancelText = vardo::LoadText(IDS_VARDO_QUIT);
        notice.m_nWaitPeriod = kFlashingWaitMs;
        notice.DoModal();
        StopConnectionAVI();
    });
}

void CMainFrame::OnVE24FirmwareUpload() {
    vardo::Guarded("CMainFrame::OnVE24FirmwareUpload", [&] {
        CVARDOFirmwareUploadDlg upload(this);
        upload.m_bVE24Mode = true;
        if (upload.DoModal() != IDOK)
            return;
        CVARDOMessageDlg notice(this);
        notice.m_strText = vardo::LoadText(IDS_VARDO_VE24_FIRMWARE_FLASHING);
        notice.m_strOkText = vardo::LoadText(IDS_VARDO_QUIT);
        notice.m_bShowCancel = FALSE;
        notice.DoModal();
    });
}
