/*
 * Runs the splash as a heap object that owns itself. Start makes the host and calls InitInstance,
 * which has OnCreateSplashWnd create the window, load the picture and link the two. From then on
 * the window decides the end: when it is destroyed it calls WindowGone, which deletes the host.
 * g_shown lets the static functions find the current splash and is cleared as soon as its host or
 * window goes.
 */
#include "app/ui/shell/CVARDOSplash.h"

#include "afxwin/ole/AfxOle.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/ui/shell/CVARDOSplashWnd.h"
#include "app/core/Guard.h"

#include <new>

namespace {

// The host whose window shows; one at a time, on the GUI thread.
CVARDOSplash* g_shown = nullptr;

} // namespace

BOOL CVARDOSplash::Start(UINT pictureId, int displayMs, WORD options) {
    CVARDOSplash* splash = new (std::nothrow) CVARDOSplash(pictureId, displayMs, options);
    if (splash == nullptr)
        return FALSE;
    // After a success no pointer is kept here: the host lives until WindowGone.
    if (!splash->InitInstance())
        delete splash; // the thread ends at once; a window that was made went with its failure
    return TRUE;
}

CVARDOSplash::CVARDOSplash(UINT pictureId, int displayMs, WORD options)
    : m_nPictureId(pictureId), m_nDisplayMs(displayMs), m_wOptions(options) {}

// Cuts the link from both sides, so that a window outliving its host does not call into freed
// memory. g_shown is cleared only if it means this host.
CVARDOSplash::~CVARDOSplash() {
    if (g_shown == this)
        g_shown = nullptr;
    if (m_pSplashWnd != nullptr)
        m_pSplashWnd->SetSplash(nullptr);
}

void CVARDOSplash::CloseShown() {
    vardo::Guarded("CVARDOSplash::CloseShown", [] {
        if (g_shown == nullptr || g_shown->m_pSplashWnd == nullptr)
            return;
        // Kept in a local because the close can delete the host, and g_shown with it, before
        // SendMessage returns.
        CVARDOSplashWnd* window = g_shown->m_pSplashWnd;
        window->UnLoad();
        window->SendMessage(WM_CLOSE);
    });
}

// A window that exists but is hidden counts as not showing.
CRect CVARDOSplash::ShownRect() {
    CRect shown;
    if (g_shown != nullptr && g_shown->m_pSplashWnd != nullptr && ::IsWindow(g_shown->m_pSplashWnd->GetSafeHwnd()) &&
        g_shown->m_pSplashWnd->IsWindowVisible())
        g_shown->m_pSplashWnd->GetWindowRect(&shown);
    return shown;
}

BOOL CVARDOSplash::InitInstance() {
    return vardo::Guarded("CVARDOSplash::InitInstance", FALSE, [&]() -> BOOL {
        CVARDOManagerAppCore* app = CVARDOManagerAppCore::GetApp();
        if (app == nullptr) {
            vardo::LogFailure("CVARDOSplash::InitInstance - Failed to get main application");
            return FALSE;
        }
        const CString programFile = app->GetProgramFileName();
        // No splash when the program was started by OLE automation and not by the user.
        if (!AfxOleGetUserCtrl())
            return FALSE;
        // The call also sets m_pSplashWnd, which is why that member is tested next.
        m_pMainWnd = OnCreateSplashWnd(m_nPictureId, m_nDisplayMs, m_wOptions);
        if (m_pSplashWnd != nullptr) {
            if (m_pMainWnd != nullptr) {
                CString title;
                title.Format("%s splash screen", programFile.GetString());
                m_pMainWnd->SetWindowText(title);
            }
            if (m_pSplashWnd->IsLoaded())
                m_pSplashWnd->Draw();
        }
        return m_pMainWnd != nullptr;
    });
}

// Gives the window only when it was created and its picture loaded; the members and g_shown are
// untouched on failure.
CVARDOSplashWnd* CVARDOSplash::OnCreateSplashWnd(UINT pictureId, int displayMs, WORD options) {
    return vardo::Guarded("CVARDOSplash::OnCreateSplashWnd", static_cast<CVARDOSplashWnd*>(nullptr),
                          [&]() -> CVARDOSplashWnd* {
                              auto* window = new CVARDOSplashWnd;
                              if (!window->Create(nullptr, displayMs, options)) {
                                  vardo::LogFailure("CVARDOSplash::OnCreateSplashWnd - Failed to create window");
                                  delete window;
                                  return nullptr;
                              }
                              if (!window->Load(MAKEINTRESOURCE(pictureId), "GIF")) {
                                  vardo::LogFailure("CVARDOSplash::OnCreateSplashWnd - Failed to load resource GIF");
                                  // The window has no host set yet, so its destruction does not
                                  // call WindowGone, and Start can still delete the host.
                                  window->DestroyWindow(); // the window object frees itself
                                  return nullptr;
                              }
                              // Linked only once nothing can fail any more: from here on, the end
                              // of the window also deletes the host.
                              window->SetSplash(this);
                              m_pSplashWnd = window;
                              g_shown = this;
                              return window;
                          });
}

// Called by the window while it is being destroyed. The caller must not use the host afterwards.
void CVARDOSplash::WindowGone() {
    if (g_shown == this)
        g_shown = nullptr;
    // Cleared before the delete, so that the destructor does not reach back into the window that
    // is going.
    m_pSplashWnd = nullptr;
    m_pMainWnd = nullptr;
    delete this;
}
