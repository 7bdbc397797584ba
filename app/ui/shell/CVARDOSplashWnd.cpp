/*
 * Shows the animation for a limited time and then closes itself. Create stores the time and
 * options and notes the start tick; a repeating timer invalidates the window, and OnPaint compares
 * the elapsed time before it draws. A key or button press can end it sooner through
 * PreTranslateMessage. Each way unloads the picture before WM_CLOSE, and PostNcDestroy then ends
 * the host.
 */
#include "app/ui/shell/CVARDOSplashWnd.h"

#include "afxwin/window/Cursors.h"
#include "afxwin/window/RegisterWndClass.h"
#include "app/ui/shell/CVARDOSplash.h"
#include "app/core/Guard.h"
#include "win/WinBase.h"

namespace {

constexpr UINT_PTR kRepaintTimer = 2; // the animation's own frame timer is 1

// Presses only: releases and mouse moves leave the splash open.
bool ClosesTheSplash(UINT message) {
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_LBUTTONDOWN ||
           message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOSplashWnd, CVARDOGifAnimation)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_TIMER()
END_MESSAGE_MAP()

CVARDOSplashWnd::CVARDOSplashWnd() = default;

CVARDOSplashWnd::~CVARDOSplashWnd() = default;

BOOL CVARDOSplashWnd::Create(CWnd*, int displayMs, WORD options) {
    return vardo::Guarded("CVARDOSplashWnd::Create", FALSE, [&]() -> BOOL {
        m_nDisplayMs = displayMs;
        m_wOptions = options;
        const LPCSTR windowClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
        if (!CreateEx(WS_EX_TOPMOST, windowClass, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr)) {
            vardo::LogFailure("CVARDOSplashWnd::Create - Failed to create splash window");
            return FALSE;
        }
        // Taken before the caller loads the picture, so loading time counts towards the display
        // time.
        m_dwStartTick = ::GetTickCount();
        return TRUE;
    });
}

int CVARDOSplashWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOSplashWnd::OnCreate", -1, [&] {
        // Returning -1 makes the window creation fail, and with it CreateEx in Create.
        if (CVARDOGifAnimation::OnCreate(lpCreateStruct) == -1)
            return -1;
        CenterWindow();
        UpdateWindow();
        SetForegroundWindow();
        SetTimer(kRepaintTimer, kRepaintPeriod, nullptr);
        return 0;
    });
}

void CVARDOSplashWnd::OnPaint() {
    vardo::Guarded("CVARDOSplashWnd::OnPaint", [&] {
        // The display time is tested only while a picture is loaded and drawing; the paint during
        // creation goes straight to the base.
        if (!IsLoaded() || !IsDrawing()) {
            CVARDOGifAnimation::OnPaint();
            return;
        }
        // Unsigned subtraction survives a wrap of the tick count: from 0xFFFFFF00 to 0x100 is 512
        // ms. With a display time of 3000, the window closes at the first repaint after more than
        // 3000 ms.
        if (::GetTickCount() - m_dwStartTick > static_cast<DWORD>(m_nDisplayMs)) {
            // Nothing is painted on this path, so the area has to be validated or WM_PAINT would
            // keep coming.
            ValidateRect(nullptr);
            UnLoad();
            SendMessage(WM_CLOSE);
            // The window object may already be freed by the close, so no member is used after it.
            return;
        }
        CVARDOGifAnimation::OnPaint();
    });
}

void CVARDOSplashWnd::OnTimer(UINT_PTR nIDEvent) {
    // Leads to OnPaint and its time test; FALSE leaves the background unerased, which avoids
    // flicker.
    if (nIDEvent == kRepaintTimer)
        Invalidate(FALSE);
    else
        CVARDOGifAnimation::OnTimer(nIDEvent);
}

BOOL CVARDOSplashWnd::PreTranslateMessage(MSG* pMsg) {
    return vardo::Guarded("CVARDOSplashWnd::PreTranslateMessage", FALSE, [&]() -> BOOL {
        if ((m_wOptions & CVARDOSplash::kCloseOnInput) != 0 && pMsg != nullptr && ClosesTheSplash(pMsg->message)) {
            UnLoad();
            // Posted, not sent, so that the window is not destroyed while its message is still
            // being translated. TRUE then keeps the press from being dispatched.
            PostMessage(WM_CLOSE);
            return TRUE;
        }
        return CVARDOGifAnimation::PreTranslateMessage(pMsg);
    });
}

// The host ends with its window; the base brings the main window forward and frees the window.
void CVARDOSplashWnd::PostNcDestroy() {
    vardo::Guarded("CVARDOSplashWnd::PostNcDestroy", [&] {
        // Comes before the base call, which frees this object. There is no host when loading the
        // picture failed.
        if (m_pSplash != nullptr)
            m_pSplash->WindowGone();
        CVARDOGifAnimation::PostNcDestroy();
    });
}
