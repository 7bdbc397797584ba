// The log monitor's application: the registry key from the command line (else the built-in
// one) holds every setting; the window name read from it names the window and the socket.
#pragma once

#include "afxwin/docview/CWinApp.h"

class CMainFrame;

class CZukVediduzUdororeApp : public CWinApp {
public:
    static constexpr const char* kDefaultRegistryKey = "BRELVIN\\ZQ";
    static constexpr const char* kMonitoringKey = "Monitoring";
    // The section of the buffer sizes and the view's font.
    static constexpr const char* kPropertiesSection = "Properties";
    static constexpr int kDefaultLevel = 6;

    CZukVediduzUdororeApp();

    BOOL InitInstance() override;

    const CString& RegistryKey() const { return m_registryKey; }
    const CString& WindowName() const { return m_windowName; }
    CMainFrame* MainFrame() const { return m_mainFrame; }

    // "WindowPriority" of the monitoring key: the level threshold, 0 to 7; a value that cannot be
    // read, or one outside that range, is INFO (6).
    static int ReadWindowPriority();
    static void WriteWindowPriority(int level);

protected:
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()

private:
    CString m_registryKey;
    CString m_windowName;
    CMainFrame* m_mainFrame = nullptr;
};

CZukVediduzUdororeApp* TheMonitorApp();
