// The program's message dialog (template 456): an animated alert, the message in a read-only
// text box and up to three buttons whose captions the caller sets. With a waiting time the
// Cancel button counts the seconds down and reads "Beenden" once the time is over.
#pragma once

#include "afxwin/controls/CAnimateCtrl.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CRichEditCtrl.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOMessageDlg : public CVARDOBaseDlg {
public:
    // The timers of the waiting time and of the countdown.
    static constexpr UINT_PTR kWaitTimer = 33648;
    static constexpr UINT_PTR kCountdownTimer = 33651;

    explicit CVARDOMessageDlg(CWnd* pParent = nullptr);
    ~CVARDOMessageDlg() override;

    // Tells the user `text` with the single button "OK", or with the string `okText` on it.
    static void Tell(const CString& text, CWnd* pParent = nullptr, UINT okText = 0);
    // Shows `text` with one button, `buttonText`, in the place of Cancel, so that the key Escape
    // closes it too.
    static void Notify(const CString& text, const CString& buttonText, CWnd* pParent = nullptr);

    void SetLeftAligned(bool leftAligned) { m_bLeftAligned = leftAligned; }

    BOOL StartTimer(const UINT* waitPeriod);
    BOOL StopTimer();

    UINT_PTR m_nWaitTimer = 0;
    UINT_PTR m_nCountdownTimer = 0;
    UINT m_nWaitPeriod = 0;
    UINT m_nCountdown = 120;
    CString m_strText;
    CString m_strTitle;
    CString m_strOkText;
    CString m_strAbortText;
    CString m_strCancelText;
    BOOL m_bWaited = FALSE;
    BOOL m_bShowOk = TRUE;
    BOOL m_bShowAbort = FALSE;
    BOOL m_bShowCancel = TRUE;
    CRichEditCtrl m_text;
    CButton m_ok;
    CButton m_abort;
    CButton m_cancel;
    CAnimateCtrl m_animation;
    bool m_bLeftAligned = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnAbort();

    DECLARE_MESSAGE_MAP()

private:
    void ArrangeTwoButtons();
    void ArrangeThreeButtons();
    void SetCaption(CButton& button, const CString& text, BOOL shown);
};
