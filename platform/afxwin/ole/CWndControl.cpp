// CWnd's members for hosted controls. They live with the control container so that the window
// folder does not reach into it: a CWnd finds its control's site by its window handle.
#include "afxwin/ole/COleControlSite.h"
#include "afxwin/ole/COleException.h"
#include "afxwin/window/CWnd.h"

#include <cstdarg>

namespace {

COleControlSite& SiteOf(HWND window) {
    COleControlSite* site = COleControlSite::FromHandle(window);
    if (site == nullptr)
        AfxThrowOleException(E_UNEXPECTED);
    return *site;
}

// The variable arguments of one call, ended however the call ends (a failed one throws).
struct VariableArguments {
    va_list list;
    ~VariableArguments() { va_end(list); }
};

} // namespace

BOOL CWnd::CreateControl(REFCLSID clsid, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                         UINT nID, const BYTE* pPersist, DWORD nPersistSize) {
    if (m_hWnd != nullptr || pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr)
        return FALSE;
    HWND created = nullptr;
    if (const HRESULT hr = COleControlSite::CreateControl(clsid, *pParentWnd, rect, nID, dwStyle, lpszWindowName,
                                                          pPersist, nPersistSize, &created);
        FAILED(hr)) {
        // The reason, for the caller's text (GetLastError): no server registered, no window ...
        ::SetLastError(static_cast<DWORD>(hr));
        return FALSE;
    }
    // The control's own object owns the window; this CWnd only stands for it.
    m_hWnd = created;
    return TRUE;
}

void CWnd::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo, ...) {
    VariableArguments args;
    va_start(args.list, pbParamInfo);
    SiteOf(m_hWnd).InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, args.list);
}

void CWnd::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const {
    const_cast<CWnd*>(this)->InvokeHelper(dwDispID, DISPATCH_PROPERTYGET, vtProp, pvProp, nullptr);
}

void CWnd::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...) {
    // The value's type as a one-code parameter string.
    const BYTE paramInfo[2] = {static_cast<BYTE>(vtProp), 0};
    VariableArguments args;
    va_start(args.list, vtProp);
    SiteOf(m_hWnd).InvokeHelperV(dwDispID, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, paramInfo, args.list);
}

LPUNKNOWN CWnd::GetControlUnknown() const {
    COleControlSite* site = COleControlSite::FromHandle(m_hWnd);
    return site != nullptr ? site->GetControlUnknown() : nullptr;
}

const AFX_EVENTSINKMAP* CWnd::GetEventSinkMap() const {
    return GetThisEventSinkMap();
}
