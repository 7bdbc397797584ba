#include "app/ui/framework/CVARDOResizableState.h"

#include "afxwin/docview/CWinApp.h"

#include <cstdio>

namespace {

constexpr const char* kPlacementFormat = "%d,%d,%d,%d,%d,%d";

} // namespace

CVARDOResizableState::CVARDOResizableState() = default;

CVARDOResizableState::~CVARDOResizableState() = default;

BOOL CVARDOResizableState::SaveWindowPlacement(LPCSTR pszSection, BOOL bRectOnly) {
    CWnd* window = GetResizableWindow();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!window->GetWindowPlacement(&placement))
        return FALSE;
    CString text;
    if (bRectOnly) {
        CRect rect;
        window->GetWindowRect(&rect);
        text.Format(kPlacementFormat, rect.left, rect.top, rect.right, rect.bottom, 1, 0);
    } else {
        const RECT& rect = placement.rcNormalPosition;
        text.Format(kPlacementFormat, rect.left, rect.top, rect.right, rect.bottom, static_cast<int>(placement.showCmd),
                    static_cast<int>(placement.flags));
    }
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->WriteProfileString(pszSection, kPlacementEntry, text);
}

BOOL CVARDOResizableState::LoadWindowPlacement(LPCSTR pszSection, BOOL bRectOnly) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return FALSE;
    const CString text = app->GetProfileString(pszSection, kPlacementEntry);
    if (text.IsEmpty())
        return FALSE;
    CWnd* window = GetResizableWindow();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!window->GetWindowPlacement(&placement))
        return FALSE;
    RECT& rect = placement.rcNormalPosition;
    int show = 0;
    int flags = 0;
    if (std::sscanf(text.GetString(), kPlacementFormat, &rect.left, &rect.top, &rect.right, &rect.bottom, &show,
                    &flags) != 6)
        return FALSE;
    placement.showCmd = static_cast<UINT>(show);
    placement.flags = static_cast<UINT>(flags);
    if (bRectOnly)
        return window->SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                    SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    return window->SetWindowPlacement(&placement);
}
