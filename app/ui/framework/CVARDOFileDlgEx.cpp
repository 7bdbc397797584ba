#include "app/ui/framework/CVARDOFileDlgEx.h"

#include "app/core/Guard.h"
#include "app/ui/framework/FileNameBuffer.h"
#include "win/SystemVersion.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CVARDOFileDlgEx, CFileDialog)

BEGIN_MESSAGE_MAP(CVARDOFileDlgEx, CFileDialog)
END_MESSAGE_MAP()

namespace {

int NtCode(const OSVERSIONINFO& info) {
    if (info.dwMajorVersion == 4)
        return 5;
    return info.dwMinorVersion == 0 ? 6 : info.dwMinorVersion == 1 ? 7 : 8;
}

int NineXCode(const OSVERSIONINFO& info) {
    return info.dwMinorVersion == 0 ? 2 : info.dwMinorVersion == 10 ? 3 : 4;
}

bool AskVersion(OSVERSIONINFOEX& info) {
    info = {};
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFO);
    if (::GetVersionEx(reinterpret_cast<LPOSVERSIONINFO>(&info)))
        return true;
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEX);
    return ::GetVersionEx(reinterpret_cast<LPOSVERSIONINFO>(&info)) != FALSE;
}

} // namespace

CVARDOFileDlgEx::CVARDOFileDlgEx(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                                 LPCSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd) {}

CVARDOFileDlgEx::~CVARDOFileDlgEx() = default;

int CVARDOFileDlgEx::GetWindowsVersionCode() {
    OSVERSIONINFOEX info{};
    if (!AskVersion(info))
        return 0;
    const auto& plain = reinterpret_cast<const OSVERSIONINFO&>(info);
    switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
        return 1;
    case VER_PLATFORM_WIN32_WINDOWS:
        return NineXCode(plain);
    case VER_PLATFORM_WIN32_NT:
        return NtCode(plain);
    default:
        return 0;
    }
}

INT_PTR CVARDOFileDlgEx::DoModal() {
    return vardo::Guarded("CVARDOFileDlgEx::DoModal", INT_PTR{-1}, [&] { return RunOnCopy(); });
}

INT_PTR CVARDOFileDlgEx::RunOnCopy() {
    vardo::ClearBehindInitialName(m_ofn);
    const HWND focus = ::GetFocus();
    std::memset(&m_extended, 0, sizeof m_extended);
    m_extended.ofn = m_ofn;
    if (GetWindowsVersionCode() >= 6)
        m_extended.ofn.lStructSize = sizeof m_extended;
    // The copy goes back on every way out, an exception included, so the base never keeps
    // pointing at it.
    struct Restore {
        CVARDOFileDlgEx& dialog;
        ~Restore() {
            dialog.RefreshFromCopy();
            dialog.m_pOFN = &dialog.m_ofn;
        }
    } restore{*this};
    m_pOFN = &m_extended.ofn;
    const INT_PTR result = CFileDialog::DoModal();
    if (focus != nullptr && ::IsWindow(focus))
        ::SetFocus(focus);
    return result == IDOK ? IDOK : IDCANCEL;
}

void CVARDOFileDlgEx::RefreshFromCopy() {
    if (m_pOFN != &m_extended.ofn)
        return;
    m_ofn = m_extended.ofn;
    m_ofn.lStructSize = sizeof m_ofn;
}

BOOL CVARDOFileDlgEx::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    RefreshFromCopy();
    return CFileDialog::OnNotify(wParam, lParam, pResult);
}
