/*
 * Polls the connected device for debug messages and shows them in a rich edit control that fills
 * the view. Create builds the control; StartMonitoring switches the messages on at the device and
 * then starts the timer; OnTimer fetches a batch and hands it to InsertMessages, which puts it at
 * the top and lets TrimOldText shorten the end. StopMonitoring ends the timer before it switches
 * the device off. m_nTimer tells whether the view polls and m_monitor.m_bMonitoring whether the
 * device counts as monitored, and the two can differ. m_cf is the text format that SetFont,
 * EditProperties and ApplyFormat share.
 */
#include "app/ui/dataviews/CVARDOMonitorFormView.h"
#include "app/ui/framework/CVARDOFileFault.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/window/WaitCursor.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/workspace/CVARDOMonitorPropertyDlg.h"
#include "app/ui/framework/CVARDOFileDlg.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "win/ReplaceFileContent.h"
#include "win/WinBase.h"
#include "zukcommon/CStringUtility.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CVARDOMonitorFormView, CVARDOFormView)

namespace {

constexpr const char* kMonitorSettings = "Settings";
// Child, visible, border, both scroll bars, multi-line, return keys kept.
constexpr DWORD kMonitorStyle = 0x50B01404;
// Fields of m_cf outside this mask are ignored by the control. An underline bit in the effects,
// for example, changes nothing, because the mask names just bold and italic among them.
constexpr DWORD kMonitorFormatMask = 0xE0000003; // bold, italic, face, colour and size
constexpr DWORD kMonitorSaveFlags = 0x846;
constexpr int kMonitorPointSize = 12;

// The pair must be replaced before the single CR, or one CR LF would end up as two line feeds.
// "a\r\nb\rc" becomes "a\nb\nc".
CString MonitorLineEndsAsLf(CString text) {
    text.Replace("\r\n", "\n");
    text.Replace("\r", "\n");
    return text;
}

} // namespace

// The handlers are not virtual, so these entries are what connects them to their messages. Without
// ON_WM_TIMER the view would start its timer and still fetch nothing.
BEGIN_MESSAGE_MAP(CVARDOMonitorFormView, CVARDOFormView)
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CVARDOMonitorFormView::CVARDOMonitorFormView() : CVARDOFormView(IDD_VARDO_MONITOR_FORM) {}

CVARDOMonitorFormView::~CVARDOMonitorFormView() = default;

BOOL CVARDOMonitorFormView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                   CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return vardo::Guarded("CVARDOMonitorFormView::Create", FALSE, [&]() -> BOOL {
        // WS_CLIPCHILDREN keeps the area of the text control out of the view's own painting, so
        // OnEraseBkgnd does not fill over the text.
        if (!CVARDOFormView::Create(lpszClassName, lpszWindowName, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID,
                                    lpParam))
            return FALSE;
        // rect is the view's place within its parent, so it is just a starting size for the
        // control. The move to the client rectangle below gives it its real one.
        if (!m_monitor.Create(kMonitorStyle, rect, this, IDC_VARDO_MONITOR_CTRL)) {
            vardo::LogFailure("CVARDOMonitorFormView::Create - Failed to create message control");
            DestroyWindow();
            return FALSE;
        }
        SetFont();
        m_monitor.m_pView = this;
        CFrameWnd* frame = GetParentFrame();
        if (frame == nullptr) {
            vardo::LogFailure("CVARDOMonitorFormView::Create - Failed to get parent frame");
            DestroyWindow();
            return FALSE;
        }
        // The frame lays out its panes first. The client rectangle read afterwards is then the one
        // the control has to fill.
        frame->RecalcLayout();
        CRect client;
        GetClientRect(&client);
        m_monitor.MoveWindow(&client);
        return TRUE;
    });
}

CVARDOManagerDoc* CVARDOMonitorFormView::GetManagerDoc() {
    // The document is looked up on first use and then kept. It can still be null after the
    // attempt, so callers test the result.
    if (m_pDocument == nullptr)
        Initialize();
    return m_pDocument;
}

void CVARDOMonitorFormView::OnInitialUpdate() {
    CVARDOFormView::OnInitialUpdate();
    vardo::Guarded("CVARDOMonitorFormView::OnInitialUpdate", [&] {
        if (!::IsWindow(m_monitor.GetSafeHwnd()))
            return;
        // InsertMessages and TrimOldText work by moving the selection. With the selection hidden,
        // the text they are about to replace does not show up highlighted.
        m_monitor.SendMessage(EM_HIDESELECTION, TRUE, 0);
        m_monitor.SetSel(0, 0);
        // Read-only keeps the user from typing. The view goes on writing through ReplaceSel and
        // SetWindowText.
        m_monitor.SetReadOnly(TRUE);
        m_monitor.SetWindowText("");
    });
}

// ---- the profile font --------------------------------------------------------------------------

void CVARDOMonitorFormView::SetFont() {
    vardo::Guarded("CVARDOMonitorFormView::SetFont", [&] {
        CWinApp* app = AfxGetApp();
        CClientDC dc(this);
        // The default height in twips, 1440 to the inch. At 96 dots per inch, 96 * 12 / 72 gives
        // 16 pixels, and 16 * 15 gives 240 twips, which is 12 points.
        const int twips = (dc.GetDeviceCaps(LOGPIXELSY) * kMonitorPointSize / 72) * 15;
        m_cf = CHARFORMAT{};
        m_cf.cbSize = sizeof m_cf;
        m_cf.dwMask = kMonitorFormatMask;
        const CString face =
            app != nullptr ? app->GetProfileString(kMonitorSettings, "MonitorFont", "Arial") : CString("Arial");
        // The face name field holds 32 characters. At most 31 are copied into the zeroed
        // structure, so the terminator stays in place even for a longer name in the profile.
        std::strncpy(m_cf.szFaceName, face.Left(31).GetString(), sizeof m_cf.szFaceName - 1);
        if (app != nullptr) {
            m_cf.crTextColor = app->GetProfileInt(kMonitorSettings, "MonitorFontColor", 0);
            m_cf.yHeight = static_cast<LONG>(app->GetProfileInt(kMonitorSettings, "MonitorFontHeight", twips));
            m_cf.dwEffects = app->GetProfileInt(kMonitorSettings, "MonitorFontType", 0);
            m_cf.bPitchAndFamily = static_cast<BYTE>(app->GetProfileInt(kMonitorSettings, "MonitorFontFamily", 0));
        } else {
            m_cf.yHeight = twips;
        }
        ApplyFormat();
    });
}

void CVARDOMonitorFormView::ApplyFormat() {
    if (!::IsWindow(m_monitor.GetSafeHwnd()))
        return;
    // The default format serves text that has none of its own. The selection format covers the
    // selected text or, with nothing selected, what is inserted at that point, which is how new
    // batches arrive.
    m_monitor.SetDefaultCharFormat(m_cf);
    m_monitor.SetSelectionCharFormat(m_cf);
}

void CVARDOMonitorFormView::EditProperties() {
    vardo::Guarded("CVARDOMonitorFormView::EditProperties", [&] {
        CVARDOMonitorPropertyDlg dialog(m_cf);
        // OK without a change leaves the format alone, just as Cancel does.
        if (dialog.DoModal() != IDOK || !dialog.m_bModified)
            return;
        // The old name is wiped first, because 31 characters are copied at most and the last place
        // has to remain zero. cbSize and dwMask are kept from SetFont; the dialog supplies the
        // other fields one by one.
        std::memset(m_cf.szFaceName, 0, sizeof m_cf.szFaceName);
        std::strncpy(m_cf.szFaceName, dialog.m_cf.szFaceName, 31);
        m_cf.crTextColor = dialog.m_cf.crTextColor;
        m_cf.yHeight = dialog.m_cf.yHeight;
        m_cf.dwEffects = dialog.m_cf.dwEffects;
        m_cf.bPitchAndFamily = dialog.m_cf.bPitchAndFamily;
        ApplyFormat();
    });
}

// ---- monitoring --------------------------------------------------------------------------------

CComPtr<IVardoConnection> CVARDOMonitorFormView::ConnectedDevice() {
    CVARDOManagerDoc* document = GetManagerDoc();
    if (document == nullptr || !document->IsDeviceConnected())
        return CComPtr<IVardoConnection>();
    return document->GetConnection();
}

// A device that does not answer the switch sends nothing: monitoring stays off, so the view does
// not show itself running.
int CVARDOMonitorFormView::StartMonitoring() {
    // The order is connection, device switch, timer, flag, so the view does not start polling a
    // device that refused. Without a document or a connection the present state is returned
    // unchanged.
    try {
        if (GetManagerDoc() == nullptr)
            return m_monitor.m_bMonitoring;
        CComPtr<IVardoConnection> connection = ConnectedDevice();
        if (!connection)
            return m_monitor.m_bMonitoring;
        CComVariant on;
        on.vt = VT_INT;
        on.intVal = 1;
        // Success codes other than S_OK, such as S_FALSE, count as a refusal here too.
        if (connection->DbgOnOff(on) != S_OK) {
            vardo::LogFailure("CVARDOMonitorFormView::StartMonitoring - exception");
            m_monitor.m_bMonitoring = FALSE;
            return 0;
        }
        // The timer has a fixed ID. A second start therefore resets the running timer instead of
        // adding another one.
        m_nTimer = SetTimer(kPollTimer, kPollInterval, nullptr);
        m_monitor.m_bMonitoring = TRUE;
        return m_monitor.m_bMonitoring;
    } catch (...) {
        vardo::LogFailure("CVARDOMonitorFormView::StartMonitoring - exception");
        return 0;
    }
}

void CVARDOMonitorFormView::StopMonitoring() {
    try {
        // Polling ends before the device is asked, so it stays off even if the device then
        // refuses. In that case IsPolling is FALSE while m_bMonitoring remains set.
        if (m_nTimer != 0 && m_hWnd != nullptr)
            KillTimer(kPollTimer);
        m_nTimer = 0;
        if (CComPtr<IVardoConnection> connection = ConnectedDevice()) {
            CComVariant off;
            off.vt = VT_INT;
            off.intVal = 0;
            // A device that keeps its messages on stays marked as monitored: "Trennen" can try again.
            if (connection->DbgOnOff(off) != S_OK) {
                vardo::LogFailure("CVARDOMonitorFormView::StopMonitoring - exception");
                return;
            }
        }
        // Reached when the device agreed or when there is no connection left to switch off.
        m_monitor.m_bMonitoring = FALSE;
    } catch (...) {
        vardo::LogFailure("CVARDOMonitorFormView::StopMonitoring - exception");
    }
}

void CVARDOMonitorFormView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kPollTimer) {
        CVARDOFormView::OnTimer(nIDEvent);
        return;
    }
    try {
        CComPtr<IVardoConnection> connection = ConnectedDevice();
        // The timer is left running without a connection. A later tick fetches messages again once
        // the document reports a connected device.
        if (!connection)
            return;
        CComBSTR messages;
        if (connection->GetDbgMsges(&messages) != S_OK) {
            vardo::LogFailure("CVARDOMonitorFormView::OnTimer - exception");
            return;
        }
        InsertMessages(zuk::CStringUtility::bstrToCString(messages));
    } catch (...) {
        vardo::LogFailure("CVARDOMonitorFormView::OnTimer - exception");
    }
}

// The device's text goes in as plain text, never interpreted, and cannot be taken back.
void CVARDOMonitorFormView::InsertMessages(const CString& text) {
    // A tick without new messages ends here, before the caret is moved.
    if (text.IsEmpty() || !::IsWindow(m_monitor.GetSafeHwnd()))
        return;
    m_monitor.SetSel(0, 0);
    m_monitor.ReplaceSel(text, FALSE);
    // ReplaceSel leaves the caret behind the inserted text. Going back to 0 keeps the newest batch
    // in view and is where the next one goes in: batch "B" on top of "A" gives "BA".
    m_monitor.SetSel(0, 0);
    TrimOldText();
}

void CVARDOMonitorFormView::TrimOldText() {
    const long length = m_monitor.GetTextLength();
    if (length <= kMaxText)
        return;
    CString kept;
    m_monitor.GetTextRange(0, kMaxText, kept);
    // The cut goes behind the last line end within the first kMaxText characters, so that no
    // partial line remains. With length 1048700 and that line end at 1048500, cut is 1048501 and
    // 199 characters go. If there is no line end, the text is cut at exactly 1048576.
    const int lastLineEnd = kept.ReverseFind('\n');
    const long cut = lastLineEnd >= 0 ? lastLineEnd + 1 : kMaxText;
    m_monitor.SetSel(cut, length);
    m_monitor.ReplaceSel("", FALSE);
    m_monitor.SetSel(0, 0);
}

void CVARDOMonitorFormView::RemoveOldMonitoring() {
    vardo::Guarded("CVARDOMonitorFormView::RemoveOldMonitoring", [&] { OnRemoveAll(); });
}

// Clears the text and nothing else: the timer, the monitoring flag and the device go on as before,
// and the next batch starts the empty text.
void CVARDOMonitorFormView::OnRemoveAll() {
    if (::IsWindow(m_monitor.GetSafeHwnd()))
        m_monitor.SetWindowText("");
}

BOOL CVARDOMonitorFormView::EnableMonitorWindow(BOOL bEnable) {
    return vardo::Guarded("CVARDOMonitorFormView::EnableMonitorWindow", FALSE, [&]() -> BOOL {
        // A view without a window has nothing to switch, and that counts as success.
        if (m_hWnd == nullptr)
            return TRUE;
        EnableWindow(bEnable);
        if (::IsWindow(m_monitor.GetSafeHwnd())) {
            m_monitor.EnableWindow(bEnable);
            // The text control is hidden, not merely greyed, so a disabled monitor shows the plain
            // background of the view.
            m_monitor.ShowWindow(bEnable ? SW_SHOW : SW_HIDE);
        }
        return TRUE;
    });
}

// ---- copy and save -----------------------------------------------------------------------------

void CVARDOMonitorFormView::CopySelectedMsg() {
    vardo::Guarded("CVARDOMonitorFormView::CopySelectedMsg", [&] {
        const CString selected = m_monitor.GetSelText();
        // The clipboard requires a movable block, and CF_TEXT a terminating zero, hence the one
        // byte more than the text. "abc" needs 4 bytes.
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<SIZE_T>(selected.GetLength()) + 1);
        void* bytes = block != nullptr ? ::GlobalLock(block) : nullptr;
        if (bytes == nullptr) {
            if (block != nullptr)
                ::GlobalFree(block);
            return;
        }
        std::memcpy(bytes, selected.GetString(), static_cast<std::size_t>(selected.GetLength()) + 1);
        ::GlobalUnlock(block);
        // Until SetClipboardData succeeds the block belongs to this method and is freed on
        // failure. After that it belongs to the system and must not be freed or touched.
        if (!OpenClipboard()) {
            ::GlobalFree(block);
            return;
        }
        ::EmptyClipboard();
        if (::SetClipboardData(CF_TEXT, block) == nullptr)
            ::GlobalFree(block);
        ::CloseClipboard();
    });
}

void CVARDOMonitorFormView::SaveToFileMsg() {
    vardo::Guarded("CVARDOMonitorFormView::SaveToFileMsg", [&] {
        const CString filter = vardo::LoadText(IDS_VARDO_MONITOR_TEXT_FILE) + " (*.txt)|*.txt|";
        CVARDOFileDlg dialog(FALSE, "txt", "*.txt", kMonitorSaveFlags, filter, AfxGetMainWnd());
        if (dialog.DoModal() != IDOK)
            return;
        CWaitCursor wait;
        CString text;
        m_monitor.GetWindowText(text);
        // A text stream: every line ends with CR LF in the file.
        CString content = MonitorLineEndsAsLf(text) + "\n";
        // This is correct because the text holds bare line feeds by now; an existing CR LF would
        // turn into CR CR LF. "a\r\nb" becomes "a\nb\n" and is written as "a\r\nb\r\n".
        content.Replace("\n", "\r\n");
        if (!win::ReplaceFileContent(win::PosixPath(dialog.GetPathName()), content.GetString(),
                                     win::ReplaceMode::KeepExisting)) {
            vardo::LogFailure("CVARDOMonitorFormView::SaveToFileMsg - Failed to write file: " + dialog.GetPathName());
            CVARDOFileFault::TellNotSaved(dialog.GetPathName(), this);
        }
    });
}

// ---- layout ------------------------------------------------------------------------------------

void CVARDOMonitorFormView::OnSize(UINT nType, int cx, int cy) {
    CVARDOFormView::OnSize(nType, cx, cy);
    // Size messages can arrive before Create has made the control, and a minimised view reports no
    // usable size. Both leave the control as it is.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || !::IsWindow(m_monitor.GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    m_monitor.MoveWindow(&client);
}

BOOL CVARDOMonitorFormView::OnEraseBkgnd(CDC* pDC) {
    return FillClient(pDC, COLOR_3DLIGHT);
}
