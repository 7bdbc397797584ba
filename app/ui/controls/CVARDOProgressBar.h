// A progress bar over a pane of the main window's status bar, with a text in front of it in the
// pane, for long operations (the variable form views while they read values).
#pragma once

#include "afxwin/controls/CProgressCtrl.h"

#include <functional>

class CStatusBar;

class CVARDOProgressBar : public CProgressCtrl {
public:
    CVARDOProgressBar() = default;
    ~CVARDOProgressBar() override;

    // The bar takes `nSize` percent of the pane right of the text; range 0 to nMaxValue.
    BOOL Create(LPCSTR lpszText, int nSize = 100, int nMaxValue = 100, BOOL bSmooth = FALSE, int nPane = 0);
    BOOL SetText(LPCSTR lpszText);
    BOOL SetSize(int nSize);
    BOOL SetRange(int nLower, int nUpper, int nStep = 1);
    // These show the bar; 0 without a window, else the control's answer.
    int SetPos(int nPos);
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
    BOOL Resize();
    // Hides the bar and gives the pane its text back (the message pane its idle message).
    void Clear();
    void Cancel();
    BOOL IsCancelled() const { return m_bCancelled; }
    // Handles waiting messages one by one until none waits, keeping the idle time at zero;
    // Escape cancels when asked.
    void PeekAndPump(BOOL bCancelOnESCkey = TRUE);
    // The status bar of the application's main window, or null.
    CStatusBar* GetStatusBar();

protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Shows the bar and passes the request to the control; 0 without a window.
    int ShownAndPassed(const char* where, const std::function<int()>& request);

    int m_nSize = 0;
    int m_nPane = 0;
    CString m_strMessage;
    CString m_strPrevText;
    CRect m_rectOld{0, 0, 0, 0};
    BOOL m_bCancelled = FALSE;
    CStatusBar* m_pStatusBar = nullptr;
};
