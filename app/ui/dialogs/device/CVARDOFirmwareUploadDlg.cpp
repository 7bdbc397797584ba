#include "app/ui/dialogs/device/CVARDOFirmwareUploadDlg.h"

#include "app/core/CVARDOComValues.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOMainFrame.h"
#include "app/ui/framework/CVARDOFileChooser.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/progress/ZukProgressCtrl_i.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kFirmwareSettings = "Settings";
constexpr const char* kBadPagesMarker = "SF-Bad Pages:";
// Path must exist, file must exist, no network button, the program's template.
constexpr DWORD kFirmwareOpenFlags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON | OFN_ENABLETEMPLATE;

// The server advances the window during the upload; a control that cannot be made leaves the
// upload without one, and it is released on every path.
CComPtr<IZukProgressCtrl> MakeProgressControl() {
    CComPtr<IZukProgressCtrl> progress;
    progress.CoCreateInstance(CLSID_ProgressCtrl, nullptr, CLSCTX_ALL);
    return progress;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOFirmwareUploadDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_FIRMWARE_CHOOSE, GetPath)
END_MESSAGE_MAP()

CVARDOFirmwareUploadDlg::CVARDOFirmwareUploadDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_FIRMWARE_UPLOAD_DLG, pParent) {}

void CVARDOFirmwareUploadDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_FIRMWARE_PATH, m_strFirmwarePath);
}

const char* CVARDOFirmwareUploadDlg::FolderKey() const {
    return m_bVE24Mode ? "LastVE24FirmwareUploadDir" : "LastFirmwareUploadDir";
}

BOOL CVARDOFirmwareUploadDlg::Initialize() {
    return vardo::Guarded("CVARDOFirmwareUploadDlg::Initialize", FALSE, [&]() -> BOOL {
        m_pConnection.Release();
        if (m_pDoc != nullptr)
            m_pConnection = m_pDoc->GetConnection();
        if (!m_pConnection) {
            vardo::LogFailure("CVARDOFirmwareUploadDlg::Initialize - Invalid connection");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOFirmwareUploadDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOFirmwareUploadDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOFirmwareUploadDlg::OnInitDialog - Failed to initialize");
            return FALSE;
        }
        if (m_bVE24Mode) {
            CString caption;
            GetWindowText(caption);
            CString titled;
            titled.Format("VE24 %s", caption.GetString());
            SetWindowText(titled);
        }
        ShowIcon(IDC_VARDO_FIRMWARE_INFO_ICON, IDI_VARDO_INFO_PAGE);
        if (CWnd* upload = GetDlgItem(IDOK))
            upload->EnableWindow(FALSE);
        return TRUE;
    });
}

void CVARDOFirmwareUploadDlg::GetPath() {
    vardo::Guarded("CVARDOFirmwareUploadDlg::GetPath", [&] {
        CWinApp* app = AfxGetApp();
        const CString folder = app != nullptr ? app->GetProfileString(kFirmwareSettings, FolderKey(), "") : CString();
        const CString filter = m_bVE24Mode ? vardo::LoadText(IDS_VARDO_VE24_FIRMWARE) + " (*.d24)|*.d24|"
                                           : vardo::LoadText(IDS_VARDO_DEVICE_FIRMWARE) + " (*.dcz)|*.dcz|";
        const CString path =
            CVARDOFileChooser::Choose(TRUE, m_bVE24Mode ? "d24" : "dcz", kFirmwareOpenFlags, filter, folder, this);
        if (path.IsEmpty())
            return;
        m_strFirmwarePath = path;
        SetDlgItemText(IDC_VARDO_FIRMWARE_PATH, m_strFirmwarePath);
        if (CWnd* upload = GetDlgItem(IDOK))
            upload->EnableWindow(m_strFirmwarePath.IsEmpty() ? FALSE : TRUE);
        if (app != nullptr)
            app->WriteProfileString(kFirmwareSettings, FolderKey(), CVARDOFileSpec(m_strFirmwarePath).Directory());
    });
}

void CVARDOFirmwareUploadDlg::EnableButtons(BOOL enable) {
    for (int id : {IDC_VARDO_FIRMWARE_CHOOSE, IDOK, IDCANCEL})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(enable);
}

void CVARDOFirmwareUploadDlg::OnOK() {
    const BOOL uploaded = vardo::Guarded("CVARDOFirmwareUploadDlg::OnOK", FALSE, [&]() -> BOOL {
        if (!Initialize() || m_strFirmwarePath.IsEmpty())
            return FALSE;
        CWaitCursor wait;
        if (m_pView == nullptr || !m_pView->IsDeviceConnected()) {
            vardo::LogFailure("CVARDOFirmwareUploadDlg::OnOK - Invalid connection");
            return FALSE;
        }
        EnableButtons(FALSE);
        const BOOL done = m_bVE24Mode ? UploadToModule() : UploadToDevice();
        EnableButtons(TRUE);
        return done;
    });
    EnableButtons(TRUE);
    EndDialog(uploaded ? IDOK : IDCANCEL);
}

BOOL CVARDOFirmwareUploadDlg::Transfer(const Send& send, const Outcome& outcome) {
    CComPtr<IZukProgressCtrl> progress = MakeProgressControl();
    CComVariant result;
    const HRESULT sent = send(CComBSTR(m_strFirmwarePath), progress, &result);
    progress.Release();
    com::ThrowIfFailed(sent);
    if (CVARDOComValues::Flag(result)) {
        vardo::LogLine(zuk::CMonitor::Info, outcome.success);
        return TRUE;
    }
    CVARDOMessageDlg::Tell(vardo::LoadText(outcome.failureText), this, IDS_VARDO_QUIT);
    vardo::LogFailure(outcome.failure);
    return FALSE;
}

BOOL CVARDOFirmwareUploadDlg::UploadToModule() {
    CComQIPtr<IIO24Connection> module(m_pConnection);
    if (!module) {
        vardo::LogFailure("CVARDOFirmwareUploadDlg::OnOK - Failed to get ve24 connection");
        return FALSE;
    }
    return Transfer([&](BSTR path, IZukProgressCtrl* progress,
                        VARIANT* result) { return module->SendVE24Firmware(path, progress, result); },
                    {"CVARDOFirmwareUploadDlg::OnOK - upload ve24 firmware successful", IDS_VARDO_VE24_FIRMWARE_FAILED,
                     "CVARDOFirmwareUploadDlg::OnOK - Failed to upload new ve24 firmware"});
}

bool CVARDOFirmwareUploadDlg::AcceptMemoryErrors() {
    CComBSTR order;
    com::ThrowIfFailed(m_pConnection->get_WorkingOrder(&order));
    const CString text(order);
    const int marker = text.Find(kBadPagesMarker);
    if (marker < 0 || std::atoi(text.Mid(marker + static_cast<int>(std::strlen(kBadPagesMarker))).GetString()) <= 0)
        return true;
    return AfxMessageBox(vardo::LoadText(IDS_VARDO_FIRMWARE_MEMORY_ERRORS), MB_ICONWARNING | MB_OKCANCEL) == IDOK;
}

BOOL CVARDOFirmwareUploadDlg::UploadToDevice() {
    IVARDOMainFrame* frame = m_pApp != nullptr ? m_pApp->MainFrame() : nullptr;
    if (frame == nullptr) {
        vardo::LogFailure("CVARDOFirmwareUploadDlg::OnOK - Failed to get main frame");
        return FALSE;
    }
    if (!AcceptMemoryErrors())
        return FALSE;
    // The backup the info text announces; the upload goes on whether it was saved or not.
    if (auto* window = dynamic_cast<CWnd*>(frame))
        window->SendMessage(WM_COMMAND, ID_VARDO_SAVE_CONFIGURATION, 0);
    // No echo or value request may cross the transfer on the same connection.
    m_pView->StopEchoTimer();
    m_pView->StopCurrentValueTimer();
    return Transfer([&](BSTR path, IZukProgressCtrl* progress,
                        VARIANT* result) { return m_pConnection->UploadNewFirmware(path, progress, result); },
                    {"CVARDOFirmwareUploadDlg::OnOK - upload successful", IDS_VARDO_FIRMWARE_FAILED,
                     "CVARDOFirmwareUploadDlg::OnOK - Failed to upload new firmware"});
}
