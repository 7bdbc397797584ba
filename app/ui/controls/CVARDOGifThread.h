// The host of an animated GIF window shown over a dialog or a view while it works: it makes
// and loads the window, starts, stops and ends it, and forwards Escape to its owner, which
// stops its device search or its reading. Windows live on the GUI thread: the host runs its
// window there, with the window's own timer, is driven from the owner's code, and hears the
// keys of its window from the window.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/CWinThread.h"

class CVARDOGifAnimation;
class CWnd;

class CVARDOGifThread : public CWinThread {
public:
    // Starts at once: the window is made and loaded (not shown yet).
    CVARDOGifThread(WORD nResourceID, CWnd* pOwner, LPCSTR lpszName);
    ~CVARDOGifThread() override;

    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    virtual BOOL Start();
    virtual BOOL Stop();
    virtual BOOL Kill();

    CVARDOGifAnimation* GetAnimation() const { return m_pAnimation; }

protected:
    virtual CVARDOGifAnimation* OnCreateWnd();

    CString m_strName;
    CWnd* m_pOwner;
    WORD m_nResourceID;
    CVARDOGifAnimation* m_pAnimation = nullptr;
};
