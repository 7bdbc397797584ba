// The window wrapper of the outside control that configures a device's extension modules. The
// control is created by its class identifier and called by dispatch identifier only; the
// program passes it the device connection (as a cookie of the process's global interface table)
// and the program's language.
#pragma once

#include "afxwin/window/CWnd.h"
#include "com/Guid.h"

struct IDispatch;
struct IUnknown;

inline constexpr CLSID CLSID_TroviModuleX = com::MakeGuid("DABF88E2-EBFA-43F2-8BAC-BD72A9ED56FA");

class CTroviModuleX : public CWnd {
public:
    enum : DISPID { kDispatchObject = 1, kConnectionCookie = 2, kSetLanguage = 3 };

    // FALSE, with the layer's reason logged, when the control cannot be made (no server
    // registered under its class identifier, for one).
    BOOL Create(LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    IDispatch* GetDispatchObject();
    void SetDispatchObject(IDispatch* object);
    LONG GetConnectionCookie();
    void SetConnectionCookie(LONG cookie);
    void SetLanguage(LONG primaryLanguage);
    void AboutBox();

    // The primary language identifier of a language setting: LANG_GERMAN (7) for "DE" and for
    // a setting it does not know, LANG_ENGLISH (9) for "EN", "FR" and "IT".
    static LONG PrimaryLanguageOf(const CString& language);
    // Registers the connection (as its interface `iid`, IVardoConnection for the program) in the
    // global interface table and hands the control its cookie; the cookie stays registered until
    // `RevokeConnection`. 0 on failure, which is logged.
    DWORD PassConnection(IUnknown* connection, REFIID iid);
    static void RevokeConnection(DWORD cookie);
};
