#include "CZukVediduzUdororeApp.h"

#include "CAboutDlg.h"
#include "CCommandLine.h"
#include "CMainFrame.h"
#include "CZukVediduzUdororeDoc.h"
#include "CZukVediduzUdororeView.h"
#include "Resource.h"
#include "afxwin/docview/CSingleDocTemplate.h"
#include "zukcommon/CRegistryKey.h"

BEGIN_MESSAGE_MAP(CZukVediduzUdororeApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

namespace {

constexpr int kRecentFiles = 4;
constexpr DWORD kHighestLevel = 7;

} // namespace

CZukVediduzUdororeApp::CZukVediduzUdororeApp() : CWinApp("ZukVediduzUdorore") {}

CZukVediduzUdororeApp* TheMonitorApp() {
    return dynamic_cast<CZukVediduzUdororeApp*>(AfxGetApp());
}

// The monitor is no sender of its own lines: it never names a socket to the process's logger.
BOOL CZukVediduzUdororeApp::InitInstance() {
    CCommandLine commandLine;
    ParseCommandLine(commandLine);
    m_registryKey =
        commandLine.m_strRegistryKey.IsEmpty() ? CString(kDefaultRegistryKey) : commandLine.m_strRegistryKey;
    SetRegistryKey(m_registryKey);
    zuk::CRegistryKey::set_BaseKey("Software\\" + m_registryKey);
    LoadStdProfileSettings(kRecentFiles);
    {
        zuk::CRegistryKey monitoring(kMonitoringKey);
        if (!monitoring.get("WindowName", m_windowName))
            m_windowName.Empty();
    }
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CZukVediduzUdororeDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CZukVediduzUdororeView)));
    if (!ProcessShellCommand(commandLine))
        return FALSE;
    m_mainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (m_mainFrame == nullptr)
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

int CZukVediduzUdororeApp::ReadWindowPriority() {
    zuk::CRegistryKey monitoring(kMonitoringKey);
    DWORD level = kDefaultLevel;
    if (!monitoring.get("WindowPriority", level) || level > kHighestLevel)
        level = kDefaultLevel;
    return static_cast<int>(level);
}

void CZukVediduzUdororeApp::WriteWindowPriority(int level) {
    zuk::CRegistryKey monitoring(kMonitoringKey);
    monitoring.set("WindowPriority", static_cast<DWORD>(level));
}

void CZukVediduzUdororeApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}
