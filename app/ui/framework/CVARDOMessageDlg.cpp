#include "app/ui/framework/CVARDOMessageDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"

namespace {

CRect ClientRectOf(const CWnd& parent, const CWnd& child) {
    CRect rect;
    child.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOMessageDlg, CVARDOBaseDlg)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_BN_CLICKED(IDABORT, OnAbort)
END_MESSAGE_MAP()

CVARDOMessageDlg::CVARDOMessageDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_MESSAGE_DLG, pParent) {}

CVARDOMessageDlg::~CVARDOMessageDlg() = default;

void CVARDOMessageDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MESSAGE_TEXT, m_text);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDABORT, m_abort);
    DDX_Control(pDX, IDCANCEL, m_cancel);
    DDX_Control(pDX, IDC_VARDO_MESSAGE_ANIMATION, m_animation);
}

void CVARDOMessageDlg::Tell(const CString& text, CWnd* pParent, UINT okText) {
    CVARDOMessageDlg message(pParent);
    message.m_strText = text;
    if (okText != 0)
        message.m_strOkText = vardo::LoadText(okText);
    message.m_bShowCancel = FALSE;
    message.DoModal();
}

void CVARDOMessageDlg::Notify(const CString& text, const CString& buttonText, CWnd* pParent) {
    CVARDOMessageDlg message(pParent);
    message.m_strText = text;
    message.m_bShowOk = FALSE;
    message.m_strCancelText = buttonText;
    message.DoModal();
}

BOOL CVARDOMessageDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOMessageDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (m_bLeftAligned) {
            PARAFORMAT format{};
            format.dwMask = PFM_ALIGNMENT;
            format.wAlignment = PFA_LEFT;
            m_text.SetParaFormat(format);
            m_text.SetFocus();
        }
        m_text.SetWindowText(m_strText);
        CString caption;
        caption.Format("%s %s", static_cast<LPCSTR>(m_pApp != nullptr ? m_pApp->GetProductName() : CString()),
                       static_cast<LPCSTR>(m_strTitle));
        caption.Trim();
        SetWindowText(caption);
        if (m_bShowAbort)
            ArrangeThreeButtons();
        else
            ArrangeTwoButtons();
        if (m_nWaitPeriod != 0) {
            m_cancel.SetWindowText(vardo::LoadText(IDS_VARDO_WAIT));
            m_cancel.EnableWindow(TRUE);
            StartTimer(&m_nWaitPeriod);
        } else {
            SetCaption(m_cancel, m_strCancelText, m_bShowCancel);
        }
        if (!m_animation.Open(IDR_VARDO_ALERT)) {
            vardo::LogFailure("CVARDOMessageDlg::OnInitDialog - Failed to open arlet avi");
            return FALSE;
        }
        m_animation.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
        return TRUE;
    });
}

// A button the two-button layout does not use is moved out of sight, and also hidden and
// disabled, so that neither Enter nor Tab reaches a button the user cannot see.
void CVARDOMessageDlg::ArrangeTwoButtons() {
    const struct {
        CButton& button;
        BOOL used;
    } buttons[] = {{m_abort, FALSE}, {m_ok, m_bShowOk}, {m_cancel, m_bShowCancel}};
    for (const auto& entry : buttons) {
        if (entry.used)
            continue;
        entry.button.MoveWindow(0, 0, 0, 0);
        entry.button.ShowWindow(SW_HIDE);
        entry.button.EnableWindow(FALSE);
    }
    SetCaption(m_ok, m_strOkText, m_bShowOk);
}

// From left to right the row reads OK, Cancel, third button.
void CVARDOMessageDlg::ArrangeThreeButtons() {
    const CRect abortPlace = ClientRectOf(*this, m_abort);
    const CRect okPlace = ClientRectOf(*this, m_ok);
    const CRect cancelPlace = ClientRectOf(*this, m_cancel);
    m_ok.MoveWindow(&abortPlace);
    m_cancel.MoveWindow(&okPlace);
    m_abort.MoveWindow(&cancelPlace);
    SetCaption(m_ok, m_strOkText, m_bShowOk);
    SetCaption(m_cancel, m_strCancelText, m_bShowCancel);
    SetCaption(m_abort, m_strAbortText, m_bShowAbort);
}

void CVARDOMessageDlg::SetCaption(CButton& button, const CString& text, BOOL shown) {
    if (!text.IsEmpty() && shown)
        button.SetWindowText(text);
}

BOOL CVARDOMessageDlg::StartTimer(const UINT* waitPeriod) {
    return vardo::Guarded("CVARDOMessageDlg::StartTimer", FALSE, [&]() -> BOOL {
        m_nCountdownTimer = SetTimer(kCountdownTimer, 1000, nullptr);
        m_nWaitTimer = SetTimer(kWaitTimer, *waitPeriod, nullptr);
        return TRUE;
    });
}

BOOL CVARDOMessageDlg::StopTimer() {
    return vardo::Guarded("CVARDOMessageDlg::StopTimer", FALSE, [&]() -> BOOL {
        if (m_nWaitTimer != 0)
            KillTimer(kWaitTimer);
        if (m_nCountdownTimer != 0)
            KillTimer(kCountdownTimer);
        return TRUE;
    });
}

void CVARDOMessageDlg::OnTimer(UINT_PTR nIDEvent) {
    vardo::Guarded("CVARDOMessageDlg::OnTimer", false, [&] {
        if (nIDEvent == kWaitTimer && !m_bWaited) {
            m_cancel.SetWindowText(vardo::LoadText(IDS_VARDO_QUIT));
            m_cancel.EnableWindow(TRUE);
            StopTimer();
            m_bWaited = TRUE;
        } else if (nIDEvent == kCountdownTimer && m_nCountdown > 0) {
            CString caption;
            caption.Format("%s%i[s]", static_cast<LPCSTR>(vardo::LoadText(IDS_VARDO_WAIT)),
                           static_cast<int>(m_nCountdown));
            m_cancel.SetWindowText(caption);
            --m_nCountdown;
        }
        return true;
    });
    CVARDOBaseDlg::OnTimer(nIDEvent);
}

void CVARDOMessageDlg::OnDestroy() {
    vardo::Guarded("CVARDOMessageDlg::OnDestroy", false, [&] { return m_animation.Close() != FALSE; });
    CVARDOBaseDlg::OnDestroy();
}

void CVARDOMessageDlg::OnAbort() {
    EndDialog(IDABORT);
}
