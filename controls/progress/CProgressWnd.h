// A small pop-up progress window: the title with the percentage in its caption, a text area of
// a few lines and a progress bar, optionally a Cancel button. It stays on top without taking the
// focus and remembers where it was in the profile of the module's application. Made modal
// (GoModal), it has a Cancel button, the application's main window is disabled while it lives,
// and a cancel closes it.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CProgressCtrl.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/window/CWnd.h"

class CProgressWnd : public CWnd {
public:
    // The text area takes this many characters at most; longer texts are cut.
    static constexpr int kMaxTextLength = 511;

    CProgressWnd();
    ~CProgressWnd() override;

    // Without a parent the window belongs to the main window of the module's application, if
    // there is one. FALSE when the window cannot be made.
    BOOL Create(CWnd* pParent, LPCSTR pszTitle, BOOL bSmooth = FALSE, BOOL bCancelButton = FALSE);
    // Creates the window with a Cancel button when there is none yet and makes it modal over the
    // module application's main window. FALSE when the window cannot be made.
    BOOL GoModal(LPCSTR pszTitle = "Progress", BOOL bSmooth = FALSE);

    void SetRange(int nLower, int nUpper, int nStep = 1);
    // These return the previous step or position.
    int SetStep(int nStep);
    int SetPos(int nPos);
    int OffsetPos(int nPos);
    int StepIt();
    void SetText(LPCSTR pszText);
    void Clear();
    void Hide();
    void Show();
    // Runs what waits in the queue, so that the caller's windows (and this one) stay alive
    // during a long operation; stops once the window was cancelled. Meanwhile an Escape key
    // cancels when `bCancelOnEscape`, and in modal mode a left-button release over the Cancel
    // button does. A modal window takes the focus first.
    void PeekAndPump(BOOL bCancelOnEscape = TRUE);
    BOOL Cancelled() const { return m_bCancelled; }

protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnCancel();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void LayOut(int nTextLines, int nWidth);
    void PlaceFromProfile();
    void SavePosition();
    // The keyboard and mouse hooks of the window whose PeekAndPump runs.
    static LRESULT WatchKeys(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT WatchMouse(int code, WPARAM wParam, LPARAM lParam);

    CStatic m_Text;
    CProgressCtrl m_wndProgress;
    CButton m_CancelButton;
    CFont m_font;
    CString m_strTitle;
    CString m_strCancelLabel;
    BOOL m_bCancelButton = FALSE;
    BOOL m_bCancelled = FALSE;
    BOOL m_bModal = FALSE;
    BOOL m_bPersistentPosition = TRUE;
    int m_nPrevPos = 0;
    int m_nPrevPercent = 0;
    int m_nStep = 1;
    int m_nMaxValue = 100;
    int m_nMinValue = 0;
    int m_nNumTextLines = 4;
};
