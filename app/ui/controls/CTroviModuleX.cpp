/*
 * Hosts an ActiveX control and talks to it by dispatch identifier. The device connection reaches
 * it indirectly: PassConnection registers the interface in the process's global interface table
 * and sets the resulting cookie as a property, and the cookie lets the interface be fetched from
 * another apartment. The caller keeps the returned cookie for RevokeConnection. The getters and
 * setters are thin calls on the control and need Create to have succeeded.
 */
#include "app/ui/controls/CTroviModuleX.h"

#include "app/core/Guard.h"
#include "afxwin/ole/OleCodes.h"
#include "com/CComPtr.h"
#include "com/GlobalInterfaceTable.h"
#include "com/_com_error.h"
#include "win/WinBase.h"

namespace {

constexpr LONG kLangGerman = 7;  // LANG_GERMAN
constexpr LONG kEnglish = 9; // LANG_ENGLISH

// The control knows German and English; the other languages of the program get English.
constexpr const char* kEnglishSettings[] = {"EN", "FR", "IT"};

HRESULT OpenTable(CComPtr<IGlobalInterfaceTable>& table) {
    // The standard table is one per process, so a revoking call reaches what an earlier call
    // registered.
    return com::CreateStdGlobalInterfaceTable(IID_IGlobalInterfaceTable, reinterpret_cast<void**>(&table));
}

} // namespace

BOOL CTroviModuleX::Create(LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return vardo::Guarded("CTroviModuleX::Create", FALSE, [&]() -> BOOL {
        if (CreateControl(CLSID_TroviModuleX, lpszWindowName, dwStyle, rect, pParentWnd, nID))
            return TRUE;
        // The last error is read at once, before the logging or another call can change it.
        const _com_error reason(static_cast<HRESULT>(::GetLastError()));
        vardo::LogFailure(CString("CTroviModuleX::Create - ") + reason.ErrorMessage());
        return FALSE;
    });
}

IDispatch* CTroviModuleX::GetDispatchObject() {
    IDispatch* object = nullptr;
    GetProperty(kDispatchObject, VT_DISPATCH, &object);
    return object;
}

void CTroviModuleX::SetDispatchObject(IDispatch* object) {
    SetProperty(kDispatchObject, VT_DISPATCH, object);
}

LONG CTroviModuleX::GetConnectionCookie() {
    LONG cookie = 0;
    GetProperty(kConnectionCookie, VT_I4, &cookie);
    return cookie;
}

void CTroviModuleX::SetConnectionCookie(LONG cookie) {
    SetProperty(kConnectionCookie, VT_I4, cookie);
}

void CTroviModuleX::SetLanguage(LONG primaryLanguage) {
    static const BYTE params[] = VTS_I4;
    InvokeHelper(kSetLanguage, DISPATCH_METHOD, VT_EMPTY, nullptr, params, primaryLanguage);
}

void CTroviModuleX::AboutBox() {
    InvokeHelper(DISPID_ABOUTBOX, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}

LONG CTroviModuleX::PrimaryLanguageOf(const CString& language) {
    // The comparison ignores case, so "fr" gives 9 just as "FR" does.
    for (const char* english : kEnglishSettings)
        if (language.CompareNoCase(english) == 0)
            return kEnglish;
    return kLangGerman;
}

DWORD CTroviModuleX::PassConnection(IUnknown* connection, REFIID iid) {
    return vardo::Guarded("CTroviModuleX::PassConnection", static_cast<DWORD>(0), [&]() -> DWORD {
        CComPtr<IGlobalInterfaceTable> table;
        DWORD cookie = 0;
        // Registering comes first because the control is given nothing but the cookie; if either
        // step fails, its property is left as it was.
        if (FAILED(OpenTable(table)) || FAILED(table->RegisterInterfaceInGlobal(connection, iid, &cookie))) {
            vardo::LogFailure("CTroviModuleX::PassConnection - Failed to register the connection");
            return 0;
        }
        SetConnectionCookie(static_cast<LONG>(cookie));
        return cookie;
    });
}

void CTroviModuleX::RevokeConnection(DWORD cookie) {
    CComPtr<IGlobalInterfaceTable> table;
    // PassConnection returns 0 on failure, so its result can be passed here unchecked: 0 does
    // nothing.
    if (cookie != 0 && SUCCEEDED(OpenTable(table)))
        table->RevokeInterfaceFromGlobal(cookie);
}
