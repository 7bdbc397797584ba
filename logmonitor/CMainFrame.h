// The monitor's main window: placed from the profile, with the tool bar and its level filter,
// the colour status bar with the clock and the receive indicator, lines arriving as
// WM_COPYDATA, and the two timers that drive the view's refresh and the indicator (the
// indicator's only while lines come in, so that an idle monitor does nothing).
#pragma once

#include "CMainToolBar.h"
#include "XStatusBar.h"
#include "afxwin/docview/CFrameWnd.h"

#ifndef WM_COPYDATA
#define WM_COPYDATA 0x004Au
struct COPYDATASTRUCT {
    ULONG_PTR dwData;
    DWORD cbData;
    LPVOID lpData;
};
#endif

class CZukVediduzUdororeDoc;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    static constexpr UINT_PTR kRefreshTimer = 10;
    static constexpr UINT kRefreshPeriod = 310;
    static constexpr UINT_PTR kPendingTimer = 11;
    static constexpr UINT kPendingPeriod = 25;
    // Posted by the document when a line arrives while the pending timer rests.
    static constexpr UINT kLineArrived = WM_APP + 1;
    static constexpr int kClockPane = 1;
    static constexpr int kReceivePane = 2;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CMainToolBar& ToolBar() { return m_wndToolBar; }
    XStatusBar& StatusBar() { return m_wndStatusBar; }
    bool ReceiveState() const { return m_bReceive; }
    bool Utc() const { return m_bUtc; }
    bool NormalTime() const { return m_bNormalTime; }
    // Whether the 25 ms timer runs: from a line's arrival or a change of the pending count
    // until a tick finds the count as it was.
    bool PendingTimerRunning() const { return m_pendingTimerRunning; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
    LRESULT OnLineArrived(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void OnClose();
    void OnClockUtc();
    void OnUpdateClockUtc(CCmdUI* pCmdUI);
    void OnClockNormalTime();
    void OnUpdateClockNormalTime(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    CZukVediduzUdororeDoc* MonitorDocument();
    void SetReceiveState(bool on);
    void OnRefreshTick();
    void OnPendingTick();
    void WatchPendingCount();
    void ShowClock();

    CMainToolBar m_wndToolBar;
    XStatusBar m_wndStatusBar;
    bool m_bReceive = true;
    bool m_bUtc = false;
    bool m_bNormalTime = true;
    // The timer handler's state: the clock's last shown time, the receive ticks and the
    // document's pending count as last seen.
    bool m_clockShown = false;
    double m_lastShownTime = 0;
    int m_receiveTicks = 0;
    long m_lastPendingCount = 0;
    bool m_pendingTimerRunning = false;
};
