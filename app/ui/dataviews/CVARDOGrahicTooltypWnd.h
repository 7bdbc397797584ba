// The chart's read-out tip: one line next to the mouse, shown once the mouse has rested on a
// point for the delay, and gone on any key, any mouse button, or as soon as the mouse leaves a
// small square around that point. A click that hides it reaches the owner at the owner's own
// coordinates. At most one tip of the process is shown at a time; all share one font, one brush,
// one delay and one keyboard hook.
#pragma once

#include "afx/CPoint.h"
#include "afx/CString.h"
#include "afxwin/window/CWnd.h"

class CVARDOGrahicTooltypWnd : public CWnd {
public:
    static constexpr UINT_PTR kShowTimer = 1666;

    CVARDOGrahicTooltypWnd();
    ~CVARDOGrahicTooltypWnd() override;

    // The hidden tip, owned by `pOwner`, in whose client pixels the points come.
    BOOL Create(CWnd* pOwner);
    void SetEnabled(BOOL bEnabled) { m_bEnabled = bEnabled; }
    // The rest before a tip shows, for every tip of the process.
    static void SetDelay(UINT milliseconds) { s_delay = milliseconds; }
    // Arms the tip for `point` of the owner's client area with `text`.
    void Show(CPoint point, const CString& text);
    void Hide();
    BOOL IsShown() const { return s_shown == this; }
    const CString& GetText() const { return m_text; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL DestroyWindow() override;

protected:
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // The font and the background brush every tip shares, made once.
    static void InitShared();
    // The tips' own window class, registered once; raises the resource exception when it cannot be.
    static void RegisterWindowClass();
    void Display();
    void StopTimer();
    static LRESULT KeyboardHook(int code, WPARAM wParam, LPARAM lParam);

    CString m_text;
    CWnd* m_pOwner = nullptr;
    CSize m_offset{10, 5};
    CRect m_hover;
    CPoint m_last;
    BOOL m_bCreated = FALSE;
    BOOL m_bEnabled = FALSE;
    BOOL m_bTimer = FALSE;

    static UINT s_delay;
    static int s_instances;
    static HHOOK s_hook;
    static CVARDOGrahicTooltypWnd* s_shown;
};
