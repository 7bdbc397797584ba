// The container's side of one hosted control: creates the control by class identifier through
// its server's registration, holds its interfaces, answers its ambient properties, receives its
// events for the hosting window's sink maps, and calls its members for the CWnd that stands for
// it. The site lives while the control's window lives.
#pragma once

#include "afxwin/ole/DispatchObject.h"
#include "afxwin/ole/IControlWindow.h"
#include "afxwin/window/CWnd.h"
#include "com/CComPtr.h"
#include "com/ConnectionInterfaces.h"
#include "com/DispatchTable.h"

#include <cstdarg>

class COleControlSite final : public afxwin::DispatchObject<IControlSite> {
public:
    // Creates the control of `clsid` with its window as child `id` of `parent`, its persisted
    // properties loaded from `persist` (none: its defaults). REGDB_E_CLASSNOTREG when no server
    // has the class, E_NOINTERFACE when the class is no control, E_FAIL when it gives no window.
    static HRESULT CreateControl(REFCLSID clsid, CWnd& parent, const RECT& rect, UINT id, DWORD style,
                                 LPCSTR windowName, const BYTE* persist, DWORD persistSize, HWND* created);
    // The site of a hosted control's live window, or null.
    static COleControlSite* FromHandle(HWND control);
    // The locale the containers answer as their ambient LocaleID (German unless set).
    static void SetAmbientLocaleID(LCID locale);

    IUnknown* GetControlUnknown() const { return m_control; }
    // Runs a verb of the control (OLEIVERB_PROPERTIES: its property pages over the container).
    HRESULT DoVerb(LONG verb);
    // CWnd::InvokeHelper's work; throws as it says.
    void InvokeHelperV(DISPID dispid, WORD flags, VARTYPE vtRet, void* pvRet, const BYTE* paramInfo, va_list args);

    // The ambient properties: DISPID_AMBIENT_LOCALEID and DISPID_AMBIENT_USERMODE (TRUE: the
    // program runs, no designer).
    STDMETHOD(Invoke)
    (DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo,
     UINT* argErr) override;
    STDMETHOD(OnControlWindowDestroyed)() override;

private:
    COleControlSite(IUnknown* control, HWND container, UINT id);

    HRESULT Start(IControlWindow& control, const RECT& rect, DWORD style, LPCSTR windowName, const BYTE* persist,
                  DWORD persistSize);
    void AdviseEvents(IControlWindow& control);
    HRESULT GetAmbientLocaleID(VARIANT*, VARIANT* result);
    HRESULT GetAmbientUserMode(VARIANT*, VARIANT* result);
    static std::span<const com::DispatchEntry> AmbientTable();

    CComPtr<IUnknown> m_control;
    CComPtr<IDispatch> m_dispatch;
    CComPtr<IConnectionPoint> m_eventPoint;
    DWORD m_eventCookie = 0;
    HWND m_container;
    HWND m_window = nullptr;
    UINT m_id;
};
