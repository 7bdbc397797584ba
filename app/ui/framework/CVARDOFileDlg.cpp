#include "app/ui/framework/CVARDOFileDlg.h"

#include "afx/AfxResource.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/Cursors.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/FileNameBuffer.h"
#include "app/ui/framework/MainObjects.h"

IMPLEMENT_DYNAMIC(CVARDOFileDlg, CFileDialog)

namespace {

constexpr const char* kOwnerClass = "VARDOFileDlgOwner";

const char* OwnerClass() {
    static const bool registered = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = &::DefWindowProc;
        wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kOwnerClass;
        return ::RegisterClass(&wc) != 0;
    }();
    return registered ? kOwnerClass : nullptr;
}

// The hidden owner exists only during DoModal: destroyed on every way out.
struct HiddenOwner {
    HWND hWnd = nullptr;
    ~HiddenOwner() {
        if (hWnd != nullptr && ::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
    }
};

// The caller's owner is enabled again and the focus returned on every way out, an exception's
// included, so that a failed dialog never leaves the program's window disabled.
struct OwnerAndFocus {
    HWND focus = nullptr;
    CWnd* disabledOwner = nullptr;
    ~OwnerAndFocus() {
        if (disabledOwner != nullptr)
            disabledOwner->EnableWindow(TRUE);
        if (focus != nullptr && ::IsWindow(focus))
            ::SetFocus(focus);
    }
};

} // namespace

CVARDOFileDlg::CVARDOFileDlg(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                             LPCSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd), m_pOwnerWnd(pParentWnd) {
    m_ofn.Flags = dwFlags;
}

void CVARDOFileDlg::SetTitle(CString title) {
    m_strTitle = title;
}

BOOL CVARDOFileDlg::Initialize() {
    return vardo::Guarded("CVARDOFileDlg::Initialize", FALSE,
                          [&] { return vardo::FindMainObjects("CVARDOFileDlg", m_pApp, m_pDoc, m_pView); });
}

void CVARDOFileDlg::DialogCenterWindow(HWND hWnd) {
    vardo::Guarded("CVARDOFileDlg::DialogCenterWindow", false, [&] {
        RECT rect{};
        ::GetWindowRect(hWnd, &rect);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        return ::SetWindowPos(hWnd, nullptr, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                              (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
    });
}

INT_PTR CVARDOFileDlg::DoModal() {
    return vardo::Guarded("CVARDOFileDlg::DoModal", INT_PTR{-1}, [&]() -> INT_PTR {
        OwnerAndFocus restore;
        restore.focus = ::GetFocus();
        vardo::ClearBehindInitialName(m_ofn);
        HiddenOwner hidden;
        if (!Initialize()) {
            vardo::LogFailure("CVARDOFileDlg::DoModal - Failed to initialize dialog");
            return -1;
        }
        HINSTANCE language = m_pApp->GetLanguageResourceHandle();
        if (language == nullptr) {
            vardo::LogFailure("CVARDOFileDlg::DoModal - Failed to get main application instance");
            return -1;
        }
        CWnd* mainWnd = AfxGetMainWnd();
        const HWND mainHandle = mainWnd != nullptr ? mainWnd->GetSafeHwnd() : nullptr;
        if (const char* ownerClass = OwnerClass()) {
            hidden.hWnd = ::CreateWindowEx(WS_EX_TRANSPARENT, ownerClass, "", 0, 0, 0, 0, 0, mainHandle, nullptr,
                                           nullptr, nullptr);
        }
        if (hidden.hWnd != nullptr) {
            DialogCenterWindow(hidden.hWnd);
            RECT at{};
            ::GetWindowRect(hidden.hWnd, &at);
            ::SetWindowPos(hidden.hWnd, HWND_TOP, at.left - 230, at.top - 180, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
            ::ShowWindow(hidden.hWnd, SW_HIDE);
        }
        m_ofn.hInstance = AfxGetResourceHandle();
        if (m_ofn.hInstance == nullptr) {
            vardo::LogFailure("CVARDOFileDlg::DoModal - Failed to get resource handle");
            return -1;
        }
        m_ofn.hwndOwner = hidden.hWnd;
        if (hidden.hWnd == nullptr || m_pOwnerWnd == nullptr) {
            // What the standard modal preparation finds: the caller's parent or the main window.
            CWnd* parent = m_pParentWnd != nullptr ? m_pParentWnd : mainWnd;
            m_ofn.hwndOwner = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
        }
        if (m_ofn.hwndOwner != nullptr && m_pOwnerWnd != nullptr && ::IsWindow(m_pOwnerWnd->GetSafeHwnd()) &&
            m_pOwnerWnd->IsWindowEnabled()) {
            m_pOwnerWnd->EnableWindow(FALSE);
            restore.disabledOwner = m_pOwnerWnd;
        }
        // The class library's thread state has no part here: the window layer keeps no pending
        // creation window for a common dialog.
        m_ofn.lpfnHook = nullptr;
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_VARDO_FILE_DLG);
        CString title = m_strTitle;
        if (title.IsEmpty() && m_pView != nullptr) {
            UINT id = m_bOpenFileDialog ? IDS_VARDO_OPEN : IDS_VARDO_SAVE;
            m_pView->LoadStringFromDLL(title, &language, &id);
        }
        m_ofn.lpstrTitle = title;
        const BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
        m_ofn.hwndOwner = mainHandle;
        m_ofn.lpstrTitle = nullptr;
        return chosen ? IDOK : IDCANCEL;
    });
}
