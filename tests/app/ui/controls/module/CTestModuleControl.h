// A stand-in for the outside module configuration control, registered by the module wrapper's
// test under the control's class identifier: it keeps the cookie and the language it is given,
// and fetches the connection the cookie names from the global interface table.
#pragma once

#include "app/ui/controls/CTroviModuleX.h"
#include "afxwin/ole/COleControl.h"
#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/CComPtr.h"

inline constexpr IID DIID_TestModuleEvents = com::MakeGuid("DABF88E3-EBFA-43F2-8BAC-BD72A9ED56FA");

namespace test_module {
// Members beyond the wrapper's, for the test to read what the control received.
constexpr DISPID kLanguage = 10;   // LONG, read-only: the last language given to dispatch id 3
constexpr DISPID kConnection = 11; // IUnknown, read-only: what the cookie resolved to
} // namespace test_module

class CTestModuleControl : public COleControl,
                           public CComObjectRootEx<CComSingleThreadModel>,
                           public CComCoClass<CTestModuleControl, &CLSID_TroviModuleX> {
public:
    CTestModuleControl();

    BEGIN_COM_MAP(CTestModuleControl)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(IControlWindow)
    COM_INTERFACE_ENTRY(IConnectionPointContainer)
    END_COM_MAP()

protected:
    std::span<const com::DispatchEntry> GetDispatchTable() const override;

private:
    HRESULT GetObject(VARIANT*, VARIANT* result);
    HRESULT PutObject(VARIANT* args);
    HRESULT GetCookie(VARIANT*, VARIANT* result);
    HRESULT PutCookie(VARIANT* args);
    HRESULT SetLanguage(VARIANT* args, VARIANT* result);
    HRESULT GetLanguage(VARIANT*, VARIANT* result);
    HRESULT GetConnection(VARIANT*, VARIANT* result);

    CComPtr<IDispatch> m_object;
    LONG m_cookie = 0;
    LONG m_language = 0;
    CComPtr<IUnknown> m_connection;
};
