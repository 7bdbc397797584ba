// The GUI thread's message loop: runs queued messages, pre-translates them (the thread, then
// the target window and its parents), and calls OnIdle while nothing is queued.
#pragma once

#include "afxwin/window/CCmdTarget.h"
#include "afxwin/window/WinHandles.h"

namespace win {
struct ModuleState;
}

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    CWnd* m_pMainWnd = nullptr;
    CWnd* GetMainWnd() { return m_pMainWnd; }

    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Return TRUE to be called again (with a higher count) while the queue stays empty. From
    // count 1 on, the temporary objects FromHandle made go.
    virtual BOOL OnIdle(LONG lCount);
    virtual int ExitInstance();
    // Runs what is queued, waiting for something when nothing is; FALSE once WM_QUIT came.
    virtual BOOL PumpMessage();

    // The class library's walk: the window a message is for, then each parent up to the top,
    // each asked PreTranslateMessage; TRUE when one of them took the message.
    static BOOL WalkPreTranslateTree(MSG* pMsg);

    // WM_QUIT reached the loop.
    void Quit(int exitCode);
    bool QuitRequested() const { return m_quit; }

protected:
    bool m_quit = false;
    int m_exitCode = 0;
};

CWinThread* AfxGetThread();
// The current thread's main window.
CWnd* AfxGetMainWnd();
// The application's name, for captions: what the application object of the current module
// state holds now in m_pszAppName ("" without one), so that a control module's application
// does not rename the program's message boxes.
LPCSTR AfxGetAppName();
namespace afxwin::detail {
// The application object names where its name lives, for the current module state (null: it
// is gone). Only the application object calls this; window code reads the name through
// AfxGetAppName.
void SetAppNameSource(const LPCSTR* name);
// The name of a module's application that ends under another state.
void ForgetAppNameSource(const win::ModuleState* state, const LPCSTR* name);
} // namespace afxwin::detail
// Runs whatever is queued without waiting: for long operations that keep the windows alive.
void AfxPeekAndPump();
