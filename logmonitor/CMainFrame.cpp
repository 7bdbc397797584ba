#include "CMainFrame.h"

#include "CZukVediduzUdororeApp.h"
#include "CZukVediduzUdororeDoc.h"
#include "Resource.h"
#include "afxwin/window/CCmdUI.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CRegistryKey.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_CLOSE()
ON_MESSAGE(WM_COPYDATA, OnCopyData)
ON_MESSAGE(CMainFrame::kLineArrived, OnLineArrived)
ON_COMMAND(ID_CLOCK_UTC, OnClockUtc)
ON_UPDATE_COMMAND_UI(ID_CLOCK_UTC, OnUpdateClockUtc)
ON_COMMAND(ID_CLOCK_NORMAL_TIME, OnClockNormalTime)
ON_UPDATE_COMMAND_UI(ID_CLOCK_NORMAL_TIME, OnUpdateClockNormalTime)
END_MESSAGE_MAP()

namespace {

constexpr const char* kWindowSize = "WindowSize";
constexpr const char* kToolBarSection = "ToolBar";
constexpr const char* kBarState = "ToolBar\\";

const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};

constexpr int kClockWidth = 65;
constexpr int kReceiveWidth = 20;
constexpr int kPaneFontSize = 10; // tenths of a point
constexpr COLORREF kReceiveOnText = RGB(0, 0, 250);
constexpr COLORREF kReceiveOnBack = RGB(0, 255, 0);
constexpr COLORREF kReceiveOffText = RGB(0, 250, 0);
constexpr COLORREF kReceiveOffBack = RGB(0, 0, 255);
// The indicator goes off at the ninth 310 ms tick that finds it on.
constexpr int kReceiveTicksOn = 7;
constexpr double kHalfSecondInDays = 0.5 / 86400.0;

} // namespace

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // The title is only the window name.
    cs.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    CWinApp* app = AfxGetApp();
    cs.x = static_cast<int>(app->GetProfileInt(kWindowSize, "VertPos", 50));
    cs.y = static_cast<int>(app->GetProfileInt(kWindowSize, "HorizPos", 50));
    cs.cx = static_cast<int>(app->GetProfileInt(kWindowSize, "Width", 500));
    cs.cy = static_cast<int>(app->GetProfileInt(kWindowSize, "Hight", 410));
    m_bUtc = app->GetProfileInt(kToolBarSection, "UTC", 0) != 0;
    m_bNormalTime = app->GetProfileInt(kToolBarSection, "NormalTime", 1) != 0;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this, kIndicators, 3, SBPS_STRETCH))
        return -1;
    m_wndStatusBar.SetWidth(kClockPane, kClockWidth);
    m_wndStatusBar.SetMode(kClockPane, XPaneInfo::ModeText | DT_CENTER);
    m_wndStatusBar.SetFont(kClockPane, "system", kPaneFontSize);
    m_wndStatusBar.SetText(kClockPane, "time", "");
    m_wndStatusBar.SetWidth(kReceivePane, kReceiveWidth);
    m_wndStatusBar.SetMode(kReceivePane, XPaneInfo::ModeText | DT_CENTER);
    m_wndStatusBar.SetFont(kReceivePane, "system", kPaneFontSize);
    m_wndStatusBar.SetText(kReceivePane, "rcv", "rcv");
    m_wndStatusBar.SetFgColor(kReceivePane, kReceiveOnText, kReceiveOffText);
    m_wndStatusBar.SetBkColor(kReceivePane, kReceiveOnBack, kReceiveOffBack);
    SetReceiveState(m_bReceive);

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    LoadBarState(kBarState);

    if (!m_wndToolBar.CreateControls())
        return -1;
    m_wndToolBar.LevelCombo().SetCurSel(CZukVediduzUdororeApp::ReadWindowPriority());
    m_wndToolBar.Label().ShowWindow(SW_SHOW);
    m_wndToolBar.LevelCombo().ShowWindow(SW_SHOW);

    CString windowName;
    zuk::CRegistryKey monitoring(CZukVediduzUdororeApp::kMonitoringKey);
    if (!monitoring.get("WindowName", windowName))
        windowName.Empty();
    SetTitle(windowName);
    SetWindowText(windowName);

    SetTimer(kRefreshTimer, kRefreshPeriod, nullptr);
    // Its first tick finds lines that came before the window, or asks to be told of the next.
    WatchPendingCount();
    return 0;
}

CZukVediduzUdororeDoc* CMainFrame::MonitorDocument() {
    return dynamic_cast<CZukVediduzUdororeDoc*>(GetActiveDocument());
}

void CMainFrame::SetReceiveState(bool on) {
    m_bReceive = on;
    m_wndStatusBar.SetStyle(kReceivePane, on ? SBPS_NORMAL : SBPS_DISABLED);
}

// Lines sent to the window inside the process; the identifier field is not looked at.
LRESULT CMainFrame::OnCopyData(WPARAM, LPARAM lParam) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    CZukVediduzUdororeDoc* document = MonitorDocument();
    if (data != nullptr && document != nullptr)
        document->AddMessage(static_cast<const char*>(data->lpData), data->lpData != nullptr ? data->cbData : 0);
    SetReceiveState(!m_bReceive);
    return TRUE;
}

LRESULT CMainFrame::OnLineArrived(WPARAM, LPARAM) {
    WatchPendingCount();
    return 0;
}

void CMainFrame::WatchPendingCount() {
    if (m_pendingTimerRunning)
        return;
    m_pendingTimerRunning = true;
    SetTimer(kPendingTimer, kPendingPeriod, nullptr);
}

// Each period counts from the end of the previous handling.
void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    KillTimer(nIDEvent);
    if (nIDEvent == kRefreshTimer)
        OnRefreshTick();
    else
        OnPendingTick();
    CFrameWnd::OnTimer(nIDEvent);
    if (nIDEvent == kRefreshTimer)
        SetTimer(kRefreshTimer, kRefreshPeriod, nullptr);
    else if (m_pendingTimerRunning)
        SetTimer(kPendingTimer, kPendingPeriod, nullptr);
}

// The indicator flips when the count changed since the last look. A look that finds it as it
// was lets the timer rest until the document tells of the next line; a line added meanwhile
// is seen by the second look.
void CMainFrame::OnPendingTick() {
    CZukVediduzUdororeDoc* document = MonitorDocument();
    if (document == nullptr)
        return; // looks again until the view has its document
    const long pending = document->PendingCount();
    if (pending != m_lastPendingCount) {
        SetReceiveState(!m_bReceive);
        m_lastPendingCount = pending;
        return;
    }
    document->TellNextArrival(m_hWnd, kLineArrived);
    m_pendingTimerRunning = document->PendingCount() != m_lastPendingCount;
}

void CMainFrame::OnRefreshTick() {
    if (CZukVediduzUdororeDoc* document = MonitorDocument()) {
        document->UpdateIfPending();
        // Taking the lines over sets the count back, which the indicator shows too.
        if (document->PendingCount() != m_lastPendingCount)
            WatchPendingCount();
    }
    if (m_bReceive && m_receiveTicks++ > kReceiveTicksOn) {
        m_receiveTicks = 0;
        SetReceiveState(false);
    }
    ShowClock();
}

void CMainFrame::ShowClock() {
    zuk::CDateTime now;
    now.SetCurrentTime(m_bNormalTime, m_bUtc);
    if (!m_clockShown) {
        m_clockShown = true;
        m_lastShownTime = now.GetDATE();
    }
    if (std::fabs(now.GetDATE() - m_lastShownTime) > kHalfSecondInDays) {
        m_lastShownTime = now.GetDATE();
        m_wndStatusBar.SetText(kClockPane, now.Format_special("%H:%M:%S"), "");
    }
}

void CMainFrame::OnClose() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(&placement)) {
        const RECT& normal = placement.rcNormalPosition;
        CWinApp* app = AfxGetApp();
        app->WriteProfileInt(kWindowSize, "VertPos", normal.left);
        app->WriteProfileInt(kWindowSize, "HorizPos", normal.top);
        app->WriteProfileInt(kWindowSize, "Hight", normal.bottom - normal.top);
        app->WriteProfileInt(kWindowSize, "Width", normal.right - normal.left);
    }
    AfxGetApp()->WriteProfileInt(kToolBarSection, "UTC", m_bUtc ? 1 : 0);
    AfxGetApp()->WriteProfileInt(kToolBarSection, "NormalTime", m_bNormalTime ? 1 : 0);
    SaveBarState(kBarState);
    CFrameWnd::OnClose();
}

void CMainFrame::OnClockUtc() {
    m_bUtc = !m_bUtc;
}

void CMainFrame::OnUpdateClockUtc(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bUtc);
}

void CMainFrame::OnClockNormalTime() {
    m_bNormalTime = !m_bNormalTime;
}

void CMainFrame::OnUpdateClockNormalTime(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bNormalTime);
}
