// The splash picture's window: top-most, without a parent, centred on the screen. It closes
// itself at the first repaint after its display time (a timer of its own repaints it, so that a
// picture of one frame closes too) or, with the option bit 0, at the first key or mouse-button
// press, and then brings the main window forward.
#pragma once

#include "app/ui/controls/CVARDOGifAnimation.h"

class CVARDOSplash;

class CVARDOSplashWnd : public CVARDOGifAnimation {
public:
    // How often the window repaints to test its display time.
    static constexpr UINT kRepaintPeriod = 100;

    CVARDOSplashWnd();
    ~CVARDOSplashWnd() override;

    // The parent is ignored: the window has none.
    BOOL Create(CWnd* pParent, int displayMs, WORD options);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SetSplash(CVARDOSplash* splash) { m_pSplash = splash; }

    int GetDisplayTime() const { return m_nDisplayMs; }
    DWORD GetStartTick() const { return m_dwStartTick; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    int m_nDisplayMs = 0;
    WORD m_wOptions = 0;
    DWORD m_dwStartTick = 0;
    CVARDOSplash* m_pSplash = nullptr;
};
