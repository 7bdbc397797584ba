#include "app/ui/frame/CVARDOStatusBarCtrl.h"

#include "afx/AfxResource.h"
#include "afx/CTime.h"
#include "afxwin/controls/CStatusBarCtrl.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/LoadImage.h"
#include "afxwin/window/OwnClockTimer.h"
#include "afxwin/window/ShellExecute.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/dialogs/device/CVARDOPCTimeSynchroniseDlg.h"
#include "app/ui/dialogs/connection/CVARDOConnectionPropertyDlg.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/Resource.h"
#include "win/Resource.h"
#include "win/WinBase.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVARDOStatusBarCtrl, CVARDOStatusBar)

BEGIN_MESSAGE_MAP(CVARDOStatusBarCtrl, CVARDOStatusBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

constexpr int kPaneCount = 6;
constexpr int kWebPane = 5;
// The pane of the PC time, which opens its synchronisation.
constexpr int kClockPane = 3;
constexpr int kConnectionPane = 1;
// Tool and text ids of the panes by index; the web pane's tip is its address.
constexpr UINT kToolIds[kPaneCount] = {0,
                                       CVARDOStatusBarCtrl::ID_PANE_CONNECTION,
                                       CVARDOStatusBarCtrl::ID_PANE_CLOCK,
                                       CVARDOStatusBarCtrl::ID_PANE_TIME_SYNC,
                                       CVARDOStatusBarCtrl::ID_PANE_LANGUAGE,
                                       CVARDOStatusBarCtrl::ID_PANE_WEB};
constexpr UINT kTextIds[kPaneCount] = {
    0, IDS_VARDO_CONNECTION_STATE, IDS_VARDO_DATE_AND_TIME, IDS_VARDO_SYNCHRONISE_PC_TIME, IDS_VARDO_CHOOSE_LANGUAGE,
    0};

// By language index: English, German, French, Italian.
constexpr UINT kLanguageIconIds[4] = {IDI_VARDO_LANGUAGE_EN, IDI_VARDO_LANGUAGE_DE, IDI_VARDO_LANGUAGE_FR,
                                      IDI_VARDO_LANGUAGE_IT};

HICON LoadSmallIcon(HINSTANCE module, UINT id) {
    return static_cast<HICON>(::LoadImage(module, MAKEINTRESOURCE(id), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
}

void DestroyIconOnce(HICON& icon) {
    if (icon != nullptr)
        ::DestroyIcon(icon);
    icon = nullptr;
}

// The module that holds the status icons: the current resource module, else the program.
HINSTANCE FindIconModule() {
    for (HINSTANCE module : {AfxGetResourceHandle(), AfxGetInstanceHandle()})
        if (module != nullptr && ::FindResource(module, MAKEINTRESOURCE(IDI_VARDO_CONNECTED), RT_ICON) != nullptr)
            return module;
    return nullptr;
}

// A pane shows an address to the shell only when it is a web page.
bool IsWebPage(const CString& address) {
    CString lower = address;
    lower.MakeLower();
    return lower.Find("http://") == 0 || lower.Find("https://") == 0;
}

} // namespace

BOOL CVARDOStatusBarCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    return vardo::Guarded("CVARDOStatusBarCtrl::PreCreateWindow", FALSE, [&] {
        cs.style &= ~static_cast<DWORD>(SBARS_SIZEGRIP);
        return CVARDOStatusBar::PreCreateWindow(cs);
    });
}

BOOL CVARDOStatusBarCtrl::Initialize() {
    return vardo::Guarded("CVARDOStatusBarCtrl::Initialize", FALSE, [&] {
        if (!vardo::Kept(m_pApp, IVARDOApplication::Running(), "CVARDOStatusBarCtrl::Initialize",
                         "Failed to get main application"))
            return FALSE;
        if (!vardo::Kept(m_pDoc, CVARDOManagerDoc::Of(m_pApp), "CVARDOStatusBarCtrl::Initialize",
                         "Failed to get main document"))
            return FALSE;
        m_pMainView = CVARDOManagerView::OfDocument(m_pDoc);
        return TRUE;
    });
}

int CVARDOStatusBarCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOStatusBarCtrl::OnCreate", -1, [&] {
        if (CVARDOStatusBar::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!Initialize()) {
            vardo::LogFailure("CVARDOStatusBarCtrl::OnCreate - Failed to get initialize");
            return -1;
        }
        m_pStatusBarCtrl = &GetStatusBarCtrl();
        if (m_pStatusBarCtrl->GetSafeHwnd() == nullptr) {
            vardo::LogFailure("CVARDOStatusBarCtrl::OnCreate - Failed to get statusbar control");
            return -1;
        }
        m_toolTip.Create(this, TTS_ALWAYSTIP);
        m_toolTip.Activate(TRUE);
        m_pStatusBarCtrl->SetMinHeight(22);

        AddChildWindow(ID_PANE_CONNECTION, 150);
        AddChildWindow(ID_PANE_CLOCK, 58);
        AddChildWindow(ID_PANE_TIME_SYNC, 14);
        AddChildWindow(ID_PANE_LANGUAGE, 14);
        AddChildWindow(ID_PANE_WEB, 14);

        const int average = GetAverageCharWidth();
        if (average < 0) {
            vardo::LogFailure("CVARDOStatusBarCtrl::OnCreate - Failed to get DC");
            return -1;
        }
        // Set explicitly: this fixes the panes' order, whatever the child map's order is.
        SetPaneInfo(1, ID_PANE_CONNECTION, SBPS_NORMAL, 20 * average);
        SetPaneInfo(2, ID_PANE_CLOCK, SBPS_NORMAL, std::max(15 * average, GetTextWidth("00.00.0000 00:00:00")));
        SetPaneInfo(3, ID_PANE_TIME_SYNC, SBPS_NORMAL, 14);
        SetPaneInfo(4, ID_PANE_LANGUAGE, SBPS_NORMAL, 14);
        SetPaneInfo(5, ID_PANE_WEB, SBPS_NORMAL, 14);

        m_nClockTimer = SetTimer(ID_CLOCK_TIMER, 310, nullptr);
        // The clock and the connected sign are this bar's own: their ticks change these panes alone.
        afxwin::MakeOwnClockTimer(*this, ID_CLOCK_TIMER);

        m_hIconModule = FindIconModule();
        if (m_hIconModule == nullptr) {
            vardo::LogFailure("CVARDOStatusBarCtrl::OnCreate - Failed to find resource hadle");
            return -1;
        }
        m_hConnectedIcon = LoadSmallIcon(m_hIconModule, IDI_VARDO_CONNECTED);
        m_hConnectedBlinkIcon = LoadSmallIcon(m_hIconModule, IDI_VARDO_CONNECTED_BLINK);
        m_hDisconnectedIcon = LoadSmallIcon(m_hIconModule, IDI_VARDO_DISCONNECTED);
        m_hWebIcon = LoadSmallIcon(m_hIconModule, IDI_VARDO_WEB);
        m_hTimeSyncIcon = LoadSmallIcon(m_hIconModule, IDI_VARDO_TIME_SYNC);
        m_pStatusBarCtrl->SetIcon(3, m_hTimeSyncIcon);
        m_pStatusBarCtrl->SetIcon(kWebPane, m_hWebIcon);

        AddPaneToolTips();
        return 0;
    });
}

// The average character width of the bar's font; -1 without a device context.
int CVARDOStatusBarCtrl::GetAverageCharWidth() {
    CDC* dc = GetDC();
    if (dc == nullptr)
        return -1;
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    ReleaseDC(dc);
    return static_cast<int>(metrics.tmAveCharWidth);
}

// The width `text` takes in the bar's font, with the pane's inner margins; 0 without a device
// context. Widths counted in average characters leave the end of a proportional font's text
// outside its pane: the seconds of "dd.mm.yyyy hh:mm:ss", the "IP" of "Sim1 - TCP/IP".
int CVARDOStatusBarCtrl::GetTextWidth(const CString& text) {
    CDC* dc = GetDC();
    if (dc == nullptr)
        return 0;
    const int width = dc->GetTextExtent(text).cx + 8;
    ReleaseDC(dc);
    return width;
}

// The connection pane's text stands beside its small icon.
int CVARDOStatusBarCtrl::GetConnectionTextWidth(const CString& text) {
    constexpr int kIconAndGap = 16 + 2;
    return GetTextWidth(text) + kIconAndGap;
}

CString CVARDOStatusBarCtrl::GetWebAddress() const {
    return vardo::Guarded("CVARDOStatusBarCtrl::GetWebAddress", CString(), [&] {
        IVARDOApplication* app = IVARDOApplication::Running();
        if (app == nullptr)
            return CString();
        return app->ReadProfileText(app->IsTBQEdition() ? "WebAddressTBQ" : "WebAddress", "");
    });
}

// Each pane's tooltip: its string, the web pane's its address.
void CVARDOStatusBarCtrl::AddPaneToolTips() {
    const CString address = GetWebAddress();
    for (int i = 0; i < kPaneCount && i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if (i == kWebPane)
            m_toolTip.AddTool(this, address, &rect, ID_PANE_WEB);
        else if (kToolIds[i] != 0 && kTextIds[i] != 0)
            m_toolTip.AddTool(this, kTextIds[i], &rect, GetItemID(i));
    }
}

void CVARDOStatusBarCtrl::SetConnected(const CString& text) {
    vardo::Guarded("CVARDOStatusBarCtrl::SetConnected", [&] {
        const int average = GetAverageCharWidth();
        SetPaneInfo(1, ID_PANE_CONNECTION, SBPS_NORMAL,
                    std::max(text.GetLength() * std::max(average, 0), GetConnectionTextWidth(text)));
        SetPaneText(1, text);
        GetStatusBarCtrl().SetIcon(1, m_hConnectedIcon);
        m_bConnected = TRUE;
    });
}

void CVARDOStatusBarCtrl::SetDisconnected() {
    vardo::Guarded("CVARDOStatusBarCtrl::SetDisconnected", [&] {
        CString text;
        text.LoadString(IDS_VARDO_DISCONNECTED);
        const int average = GetAverageCharWidth();
        SetPaneInfo(1, ID_PANE_CONNECTION, SBPS_NORMAL,
                    std::max(text.GetLength() * std::max(average, 0) + 50, GetConnectionTextWidth(text)));
        SetPaneText(1, text);
        GetStatusBarCtrl().SetIcon(1, m_hDisconnectedIcon);
        m_bConnected = FALSE;
    });
}

void CVARDOStatusBarCtrl::SetLanguage(int nLanguageIndex) {
    vardo::Guarded("CVARDOStatusBarCtrl::SetLanguage", [&] {
        if (nLanguageIndex >= 0 && nLanguageIndex < 4) {
            DestroyIconOnce(m_hLanguageIcon);
            m_hLanguageIcon = LoadSmallIcon(m_hIconModule, kLanguageIconIds[nLanguageIndex]);
        }
        GetStatusBarCtrl().SetIcon(4, m_hLanguageIcon);
    });
}

// The clock and the blinking change when more than half a second has passed since the last
// change: on every second tick of the 310 ms timer.
void CVARDOStatusBarCtrl::OnTimer(UINT_PTR) {
    vardo::Guarded("CVARDOStatusBarCtrl::OnTimer", [&] {
        const DWORD now = ::GetTickCount();
        if (!m_bClockStarted) {
            m_bClockStarted = TRUE;
            m_dwLastClockTick = now;
        }
        if (now - m_dwLastClockTick <= 500)
            return;
        m_dwLastClockTick = now;
        SetPaneText(2, CTime::GetCurrentTime().Format("%d.%m.%Y %H:%M:%S"));
        if (m_bConnected) {
            m_bBlink = !m_bBlink;
            GetStatusBarCtrl().SetIcon(1, m_bBlink ? m_hConnectedIcon : m_hConnectedBlinkIcon);
        }
    });
}

int CVARDOStatusBarCtrl::GetPaneAtPosition(CPoint point) {
    return vardo::Guarded("CVARDOStatusBarCtrl::GetPaneAtPosition", -1, [&] {
        for (int i = 0; i < GetCount(); ++i) {
            CRect rect;
            GetItemRect(i, &rect);
            if (rect.PtInRect(point))
                return i;
        }
        return -1;
    });
}

void CVARDOStatusBarCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOStatusBarCtrl::OnLButtonDown", [&] {
        SetPaneAction(point);
        CVARDOStatusBar::OnLButtonDown(nFlags, point);
    });
}

void CVARDOStatusBarCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOStatusBarCtrl::OnLButtonDblClk", [&] {
        SetPaneAction(point);
        CVARDOStatusBar::OnLButtonDblClk(nFlags, point);
    });
}

void CVARDOStatusBarCtrl::SetPaneAction(CPoint point) {
    vardo::Guarded("CVARDOStatusBarCtrl::SetPaneAction", [&] {
        const int pane = GetPaneAtPosition(point);
        IVARDOApplication* app = IVARDOApplication::Running();
        CMainFrame* frame = CMainFrame::Of(app);
        if (frame == nullptr) {
            vardo::LogFailure("CVARDOStatusBarCtrl::SetPaneAction - Failed to get main frame");
            return;
        }
        // Pane 1 opens the connection details, pane 3 the PC time synchronisation.
        if (pane == kConnectionPane)
            ShowConnectionDetails(*frame);
        else if (pane == kClockPane) {
            CVARDOPCTimeSynchroniseDlg dialog(frame);
            dialog.DoModal();
        } else if (pane == 4)
            ShowLanguageMenu(point, *app, *frame);
        else if (pane == kWebPane)
            OpenWebAddress();
    });
}

// Only a connection whose five texts the view can give has details to show.
void CVARDOStatusBarCtrl::ShowConnectionDetails(CMainFrame& frame) {
    IVARDOProgramView* view = frame.ProgramView();
    CVARDOConnectionPropertyDlg dialog;
    if (view != nullptr &&
        view->GetConnectionAttributes(dialog.m_strName, dialog.m_strMacAddress, dialog.m_strIpAddress, dialog.m_strType,
                                      dialog.m_strConnectedSince))
        dialog.DoModal();
}

void CVARDOStatusBarCtrl::ShowLanguageMenu(CPoint point, IVARDOApplication& app, const CMainFrame& frame) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_VARDO_LANGUAGE_POPUP))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    ClientToScreen(&point);
    if (!frame.m_bEnglishLanguage)
        popup->EnableMenuItem(ID_VARDO_LANGUAGE_EN, MF_BYCOMMAND | MF_GRAYED);
    if (!frame.m_bFrenchLanguage)
        popup->EnableMenuItem(ID_VARDO_LANGUAGE_FR, MF_BYCOMMAND | MF_GRAYED);
    if (!frame.m_bItalianLanguage)
        popup->EnableMenuItem(ID_VARDO_LANGUAGE_IT, MF_BYCOMMAND | MF_GRAYED);
    static constexpr UINT kCommandByIndex[4] = {ID_VARDO_LANGUAGE_EN, ID_VARDO_LANGUAGE_DE, ID_VARDO_LANGUAGE_FR,
                                                ID_VARDO_LANGUAGE_IT};
    const int language = app.GetLanguageFromProfile();
    if (language >= 0 && language < 4)
        popup->CheckMenuItem(kCommandByIndex[language], MF_BYCOMMAND | MF_CHECKED);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// Only a web page goes to the shell: the address is a setting, and the shell would run
// whatever program or file it named.
void CVARDOStatusBarCtrl::OpenWebAddress() {
    const CString address = GetWebAddress();
    if (!IsWebPage(address))
        return;
    ::ShellExecute(nullptr, "open", address, "", nullptr, SW_HIDE);
}

BOOL CVARDOStatusBarCtrl::PreTranslateMessage(MSG* pMsg) {
    return vardo::Guarded("CVARDOStatusBarCtrl::PreTranslateMessage", FALSE, [&] {
        if (m_toolTip.GetSafeHwnd() != nullptr && pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MBUTTONUP &&
            pMsg->message != WM_LBUTTONDBLCLK && pMsg->message != WM_RBUTTONDBLCLK)
            m_toolTip.RelayEvent(pMsg);
        return CVARDOStatusBar::PreTranslateMessage(pMsg);
    });
}

void CVARDOStatusBarCtrl::Redraw() {
    vardo::Guarded("CVARDOStatusBarCtrl::Redraw", [&] {
        AddPaneToolTips();
        for (int i = 0; i < GetCount(); ++i) {
            CRect rect;
            GetItemRect(i, &rect);
            m_toolTip.SetToolRect(this, GetItemID(i), &rect);
        }
    });
}

// The status bar's own sizing, not the base's child placement: the panes here are placeholders.
void CVARDOStatusBarCtrl::OnSize(UINT nType, int cx, int cy) {
    vardo::Guarded("CVARDOStatusBarCtrl::OnSize", [&] {
        CStatusBar::OnSize(nType, cx, cy);
        if (m_toolTip.GetSafeHwnd() != nullptr)
            Redraw();
    });
}

void CVARDOStatusBarCtrl::OnDestroy() {
    vardo::Guarded("CVARDOStatusBarCtrl::OnDestroy", [&] {
        for (HICON* icon : {&m_hWebIcon, &m_hLanguageIcon, &m_hTimeSyncIcon, &m_hConnectedIcon, &m_hConnectedBlinkIcon,
                            &m_hDisconnectedIcon})
            DestroyIconOnce(*icon);
        if (m_nClockTimer != 0)
            KillTimer(ID_CLOCK_TIMER);
        m_nClockTimer = 0;
        if (m_toolTip.GetSafeHwnd() != nullptr)
            m_toolTip.DestroyWindow();
        CVARDOStatusBar::OnDestroy();
    });
}
