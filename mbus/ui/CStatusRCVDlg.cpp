#include "mbus/ui/CStatusRCVDlg.h"

#include "afx/AfxResource.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/GuiThread.h"
#include "afxwin/window/MoreUserCodes.h"
#include "mbus/ui/Resource.h"
#include "zukcommon/Log.h"

using afxwin::OnGuiThread;
using afxwin::RunOnGuiThread;

BEGIN_MESSAGE_MAP(CStatusRCVDlg, CDialog)
ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CStatusRCVDlg::CStatusRCVDlg(CWnd* pParent) : CDialog(IDD_STATUS_RCV, pParent), m_pOwner(pParent) {}

CStatusRCVDlg::~CStatusRCVDlg() {
    RunOnGuiThread([this] {
        m_bShow = false;
        if (m_hWnd != nullptr)
            DestroyWindow();
    });
}

void CStatusRCVDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATUS_RCV_PROGRESS, m_progress);
}

// Off the GUI thread the work is done there, and only the GUI thread's own calls pump.
void CStatusRCVDlg::InitStatusDlg(bool show, int minimum, int maximum) {
    const bool pump = OnGuiThread();
    RunOnGuiThread([&] { Init(show, minimum, maximum, pump); });
}

bool CStatusRCVDlg::UpdateProgress(int position, const CString& text) {
    const bool pump = OnGuiThread();
    bool goOn = true;
    RunOnGuiThread([&] { goOn = Update(position, text, pump); });
    return goOn;
}

void CStatusRCVDlg::DeleteStatusDlg() {
    RunOnGuiThread([this] { Delete(); });
}

void CStatusRCVDlg::Init(bool show, int minimum, int maximum, bool pump) {
    m_bShow = show && afxwin::HasGuiApplication();
    m_bCancel = false;
    if (!m_bShow)
        return;
    if (m_hWnd == nullptr) {
        AFX_MANAGE_STATE(AfxGetStaticModuleState()); // the template is this library's
        if (!Create(IDD_STATUS_RCV, m_pOwner)) {
            zuk::LogLine(zuk::CMonitor::Error, "CStatusRCVDlg::InitStatusDlg - Failed to create the window");
            m_bShow = false;
            return;
        }
    }
    m_progress.SetRange32(minimum, maximum);
    ShowWindow(SW_SHOW);
    if (pump)
        ProcessMessageQue();
}

bool CStatusRCVDlg::Update(int position, const CString& text, bool pump) {
    if (m_bShow && m_hWnd != nullptr) {
        m_progress.SetPos(position);
        SetDlgItemText(IDC_STATUS_RCV_TEXT, text);
    }
    if (pump)
        ProcessMessageQue();
    return !m_bCancel;
}

void CStatusRCVDlg::Delete() {
    if (!m_bShow)
        return;
    m_bShow = false; // first, since the destruction comes back here
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CStatusRCVDlg::ProcessMessageQue() {
    try {
        AfxPeekAndPump();
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error,
                     "CStatusRCVDlg::ProcessMessageQue -> unknown exception catched while processing message que");
    }
}

void CStatusRCVDlg::OnOK() {
    // No OK button: Enter does not end the operation.
}

void CStatusRCVDlg::OnCancel() {
    Delete();
    m_bCancel = true;
}

LRESULT CStatusRCVDlg::OnSysCommand(WPARAM wParam, LPARAM) {
    if ((wParam & 0xFFF0u) == SC_CLOSE)
        return 0; // the close box does not end the operation; cancel does
    return Default();
}

void CStatusRCVDlg::OnNcDestroy() {
    Delete();
    CDialog::OnNcDestroy();
}
