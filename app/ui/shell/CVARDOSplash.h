// The host of the splash window: at start-up the edition's animated picture shows in a small
// top-most window for a fixed time while the start goes on. Windows live on the GUI thread: the
// host runs its window there, with the window's own timers, and goes when the window has gone.
#pragma once

#include "afx/CRect.h"
#include "afxwin/window/CWinThread.h"

class CVARDOSplashWnd;

class CVARDOSplash : public CWinThread {
public:
    // Option bit 0: a key or mouse-button press closes the splash.
    static constexpr WORD kCloseOnInput = 0x0001;
    static constexpr int kLongestDisplay = 60000;

    // Makes the host and starts it; a host whose start fails ends at once. FALSE only when the
    // host could not be made.
    static BOOL Start(UINT pictureId, int displayMs, WORD options);
    // Closes the splash that is showing, if one is: a window the user has to answer next must not
    // stand below the top-most picture.
    static void CloseShown();
    // The screen rectangle of the splash that is showing; empty when none is.
    static CRect ShownRect();

    BOOL InitInstance() override;
    CVARDOSplashWnd* GetSplashWnd() const { return m_pSplashWnd; }
    // The window went: the host ends with it.
    void WindowGone();

protected:
    CVARDOSplash(UINT pictureId, int displayMs, WORD options);
    ~CVARDOSplash() override;

    virtual CVARDOSplashWnd* OnCreateSplashWnd(UINT pictureId, int displayMs, WORD options);

    UINT m_nPictureId;
    int m_nDisplayMs;
    WORD m_wOptions;
    CVARDOSplashWnd* m_pSplashWnd = nullptr;
};
