// The main window's status bar: the message pane, then the connection state with a blinking
// icon while a device is connected, the date and time, the PC clock synchronisation, the
// language and the maker's web site. Each of the five panes has a tooltip; a click on a pane
// opens what belongs to it.
#pragma once

#include "afxwin/controls/CToolTipCtrl.h"
#include "app/ui/frame/CVARDOStatusBar.h"

class CMainFrame;
class CStatusBarCtrl;
class IVARDOApplication;
class CVARDOManagerDoc;
class CVARDOManagerView;

class CVARDOStatusBarCtrl : public CVARDOStatusBar {
    DECLARE_DYNAMIC(CVARDOStatusBarCtrl)
public:
    // The pane ids in the order of the panes 1 to 5, and the clock's timer.
    enum : UINT {
        ID_PANE_CONNECTION = 32843,
        ID_PANE_CLOCK = 32846,
        ID_PANE_TIME_SYNC = 32952,
        ID_PANE_LANGUAGE = 33415,
        ID_PANE_WEB = 32844,
        ID_CLOCK_TIMER = 32845,
    };

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The running application, its document and the document's program view (which may come
    // after the bar: pane 1 asks for it when it is clicked).
    BOOL Initialize();
    // Pane 1 shows the device and its connection kind, and blinks.
    void SetConnected(const CString& text);
    void SetDisconnected();
    // The icon of language index 0 (English) to 3 (Italian); another index keeps the icon.
    void SetLanguage(int nLanguageIndex);
    // The index of the pane under the point (client coordinates), or -1.
    int GetPaneAtPosition(CPoint point);
    void SetPaneAction(CPoint point);
    // Renews the tooltips after the panes changed.
    void Redraw();

    // The web site of pane 5 for this edition: a setting, empty when not set.
    CString GetWebAddress() const;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    int GetAverageCharWidth();
    int GetTextWidth(const CString& text);
    int GetConnectionTextWidth(const CString& text);
    void AddPaneToolTips();
    void ShowLanguageMenu(CPoint point, IVARDOApplication& app, const CMainFrame& frame);
    // The connection dialog in its information mode, filled from the program view.
    void ShowConnectionDetails(CMainFrame& frame);
    void OpenWebAddress();

    HINSTANCE m_hIconModule = nullptr;
    UINT_PTR m_nClockTimer = 0;
    HICON m_hWebIcon = nullptr;
    HICON m_hLanguageIcon = nullptr;
    HICON m_hTimeSyncIcon = nullptr;
    HICON m_hConnectedIcon = nullptr;
    HICON m_hConnectedBlinkIcon = nullptr;
    HICON m_hDisconnectedIcon = nullptr;
    BOOL m_bBlink = FALSE;
    BOOL m_bConnected = FALSE;
    IVARDOApplication* m_pApp = nullptr;
    CVARDOManagerDoc* m_pDoc = nullptr;
    CVARDOManagerView* m_pMainView = nullptr;
    CStatusBarCtrl* m_pStatusBarCtrl = nullptr;
    CToolTipCtrl m_toolTip;
    // The clock's last update on the layer's clock; 0 before the first tick.
    DWORD m_dwLastClockTick = 0;
    BOOL m_bClockStarted = FALSE;
};
