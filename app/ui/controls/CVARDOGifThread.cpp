#include "app/ui/controls/CVARDOGifThread.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOGifAnimation.h"
#include "app/ui/framework/IVARDOReadStop.h"
#include "app/ui/framework/IVARDOSearchStop.h"
#include "app/ui/framework/WindowExists.h"

namespace {

constexpr UINT kSearchAnimation = 33268; // "SEARCH_ANIMATION"
constexpr UINT kReadAnimation = 33269;   // "READ_ANIMATION"

bool IsNamed(const CString& name, UINT stringId) {
    CString text;
    return text.LoadString(stringId) && name.CompareNoCase(text) == 0;
}

} // namespace

CVARDOGifThread::CVARDOGifThread(WORD nResourceID, CWnd* pOwner, LPCSTR lpszName)
    : m_strName(lpszName), m_pOwner(pOwner), m_nResourceID(nResourceID) {
    // The thread's start: its window is made on the GUI thread, here.
    InitInstance();
}

CVARDOGifThread::~CVARDOGifThread() {
    if (m_pAnimation != nullptr)
        m_pAnimation->SetHostThread(nullptr);
}

BOOL CVARDOGifThread::InitInstance() {
    return vardo::Guarded("CVARDOGifThread::InitInstance", FALSE, [&]() -> BOOL {
        CWinThread::InitInstance();
        m_pMainWnd = OnCreateWnd();
        if (m_pMainWnd == nullptr) {
            vardo::LogFailure("CVARDOGifThread::InitInstance - Failed to create animation");
            return FALSE;
        }
        return TRUE;
    });
}

CVARDOGifAnimation* CVARDOGifThread::OnCreateWnd() {
    return vardo::Guarded("CVARDOGifThread::OnCreateWnd", static_cast<CVARDOGifAnimation*>(nullptr),
                          [&]() -> CVARDOGifAnimation* {
                              auto* animation = new CVARDOGifAnimation;
                              if (!animation->Create(m_pOwner)) {
                                  vardo::LogFailure("CVARDOGifThread::OnCreateWnd - Failed to create window");
                                  delete animation;
                                  return nullptr;
                              }
                              if (!animation->Load(MAKEINTRESOURCE(m_nResourceID), "GIF")) {
                                  vardo::LogFailure("CVARDOGifThread::OnCreateWnd - Failed to load resource GIF");
                                  animation->DestroyWindow(); // the window object frees itself
                                  return nullptr;
                              }
                              animation->SetHostThread(this);
                              m_pAnimation = animation;
                              return animation;
                          });
}

BOOL CVARDOGifThread::Start() {
    return vardo::Guarded("CVARDOGifThread::Start", FALSE, [&]() -> BOOL {
        return m_pOwner != nullptr && m_pAnimation != nullptr && m_pAnimation->Draw();
    });
}

BOOL CVARDOGifThread::Stop() {
    return vardo::Guarded("CVARDOGifThread::Stop", FALSE, [&]() -> BOOL {
        if (m_pOwner != nullptr && m_pAnimation != nullptr)
            m_pAnimation->Stop();
        return TRUE;
    });
}

BOOL CVARDOGifThread::Kill() {
    return vardo::Guarded("CVARDOGifThread::Kill", FALSE, [&]() -> BOOL {
        if (m_pAnimation != nullptr)
            m_pAnimation->SetHostThread(nullptr);
        if (vardo::WindowExists(m_pAnimation))
            m_pAnimation->UnLoad();
        if (vardo::WindowExists(m_pMainWnd))
            m_pMainWnd->PostMessage(WM_CLOSE);
        m_pAnimation = nullptr;
        m_pMainWnd = nullptr;
        return TRUE;
    });
}

BOOL CVARDOGifThread::PreTranslateMessage(MSG* pMsg) {
    return vardo::Guarded("CVARDOGifThread::PreTranslateMessage", FALSE, [&]() -> BOOL {
        if (pMsg == nullptr) {
            vardo::LogFailure("CVARDOGifThread::PreTranslateMessage - Invalid message");
            return FALSE;
        }
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 0) {
            vardo::LogFailure("CVARDOGifThread::PreTranslateMessage - Invalid param");
            return FALSE;
        }
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pOwner != nullptr) {
            if (IsNamed(m_strName, kSearchAnimation)) {
                if (auto* search = dynamic_cast<IVARDOSearchStop*>(m_pOwner);
                    search != nullptr && vardo::WindowExists(m_pOwner))
                    search->StopSearch();
            } else if (IsNamed(m_strName, kReadAnimation)) {
                if (auto* table = dynamic_cast<IVARDOReadStop*>(m_pOwner); table != nullptr && vardo::WindowExists(m_pOwner))
                    table->ReadStop();
            }
        }
        // The GUI thread's own loop walks the windows (this host's window among them, which
        // passes its keys here): walking them again would come back here.
        return FALSE;
    });
}
