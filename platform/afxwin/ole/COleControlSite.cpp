/*
 * Hosts a control from creation to the end of its window. CreateControl makes the object, and
 * Start hands it its site, its persisted properties and its window, in that order, then connects
 * its events. A started site stands in a table keyed by the control's window handle, where
 * FromHandle finds it, until OnControlWindowDestroyed drops the table's reference. In between,
 * InvokeHelperV turns a variable argument list into a dispatch call, and Invoke answers the
 * control's ambient queries, the locale coming from one value shared by all sites.
 */
#include "afxwin/ole/COleControlSite.h"

#include "afxwin/ole/COleDispatchException.h"
#include "afxwin/ole/COleException.h"
#include "afxwin/ole/ControlEventSink.h"
#include "afxwin/ole/DispatchArguments.h"
#include "afxwin/ole/OleCodes.h"
#include "com/ComApi.h"
#include "com/ConnectionInterfaces.h"

#include <map>

namespace {

constexpr LCID kGerman = 0x0407;
LCID gAmbientLocale = kGerman;

// The sites of live control windows, each with a reference. Handles are never reused, so an
// entry cannot be met by a later window.
std::map<HWND, COleControlSite*>& Sites() {
    static std::map<HWND, COleControlSite*> sites;
    return sites;
}

} // namespace

HRESULT COleControlSite::CreateControl(REFCLSID clsid, CWnd& parent, const RECT& rect, UINT id, DWORD style,
                                       LPCSTR windowName, const BYTE* persist, DWORD persistSize, HWND* created) {
    if (created == nullptr)
        return E_POINTER;
    *created = nullptr;
    CComPtr<IUnknown> unknown;
    if (const HRESULT hr =
            CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&unknown));
        FAILED(hr))
        return hr;
    CComQIPtr<IControlWindow> control(unknown);
    if (!control)
        return E_NOINTERFACE;
    auto* site = new COleControlSite(unknown, parent.m_hWnd, id);
    const HRESULT hr = site->Start(*control, rect, style, windowName, persist, persistSize);
    if (FAILED(hr)) {
        // The control must let go of the site before the creation's reference is released, or it
        // could keep a pointer to a destroyed site.
        control->SetSite(nullptr);
        site->Release();
        return hr;
    }
    *created = site->m_window;
    Sites()[site->m_window] = site; // takes over the creation's reference
    return S_OK;
}

// The pointer is lent without an added reference, so it holds only while the table keeps its
// entry.
COleControlSite* COleControlSite::FromHandle(HWND control) {
    const auto found = Sites().find(control);
    return found != Sites().end() ? found->second : nullptr;
}

// The value is read at each query, so a change also reaches the sites that already exist.
void COleControlSite::SetAmbientLocaleID(LCID locale) {
    gAmbientLocale = locale;
}

COleControlSite::COleControlSite(IUnknown* control, HWND container, UINT id)
    : m_control(control), m_container(container), m_id(id) {
    // Null for a control without IDispatch; it is still hosted, but InvokeHelperV then throws
    // E_NOINTERFACE.
    m_dispatch = CComQIPtr<IDispatch>(control);
}

HRESULT COleControlSite::Start(IControlWindow& control, const RECT& rect, DWORD style, LPCSTR windowName,
                               const BYTE* persist, DWORD persistSize) {
    // The site comes first so that the control can read ambient properties while it loads, and
    // loading comes before the window so that the window is created from the loaded properties.
    if (const HRESULT hr = control.SetSite(this); FAILED(hr))
        return hr;
    if (const HRESULT hr = control.Load(persist, persist != nullptr ? persistSize : 0); FAILED(hr))
        return hr;
    HWND window = nullptr;
    const HRESULT hr = control.CreateControlWindow(m_container, &rect, m_id, style, windowName, &window);
    // Success without a window handle also counts as failure, since the handle is the site's key
    // in the table.
    if (FAILED(hr) || window == nullptr)
        return FAILED(hr) ? hr : E_FAIL;
    m_window = window;
    AdviseEvents(control);
    return S_OK;
}

// A control without events, or one whose point refuses the sink, is still hosted: its events
// simply reach no sink map.
void COleControlSite::AdviseEvents(IControlWindow& control) {
    IID eventInterface{};
    CComQIPtr<IConnectionPointContainer> points(m_control);
    if (!points || FAILED(control.GetEventInterface(&eventInterface)) ||
        FAILED(points->FindConnectionPoint(eventInterface, &m_eventPoint)))
        return;
    CComPtr<IDispatch> sink;
    // Attach adopts the new sink's reference without adding one; the pointer releases it at the
    // end of this method.
    sink.Attach(afxwin::ControlEventSink::Create(eventInterface, m_container, m_id));
    // After a refused Advise the cookie is not valid, and releasing the point keeps
    // OnControlWindowDestroyed from calling Unadvise with it.
    if (FAILED(m_eventPoint->Advise(sink, &m_eventCookie)))
        m_eventPoint.Release();
}

// Packs the arguments as paramInfo describes, invokes the member and stores its result in pvRet as
// vtRet. A failure leaves as a thrown exception: COleDispatchException when the control filled in
// an EXCEPINFO, COleException for any other code.
void COleControlSite::InvokeHelperV(DISPID dispid, WORD flags, VARTYPE vtRet, void* pvRet, const BYTE* paramInfo,
                                    va_list args) {
    if (!m_dispatch)
        AfxThrowOleException(E_NOINTERFACE);
    afxwin::DispatchArguments arguments(paramInfo, args);
    if (FAILED(arguments.Status()))
        AfxThrowOleException(arguments.Status());
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO info{};
    UINT argErr = 0;
    // Both kinds of property put count, by value and by reference, because Params lays out a put's
    // arguments differently from a call's.
    const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    HRESULT hr = m_dispatch->Invoke(dispid, GUID_NULL, 0, flags, arguments.Params(put),
                                    vtRet == VT_EMPTY ? nullptr : &result, &info, &argErr);
    if (hr == DISP_E_EXCEPTION) {
        VariantClear(&result);
        throw new COleDispatchException(info);
    }
    // By-reference arguments and the result reach the caller only after a successful call. A
    // result that StoreResult cannot deliver turns hr into a failure, which is thrown below once
    // the variant is cleared.
    if (SUCCEEDED(hr)) {
        arguments.WriteBack();
        hr = afxwin::DispatchArguments::StoreResult(result, vtRet, pvRet);
    }
    VariantClear(&result);
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

HRESULT COleControlSite::GetAmbientLocaleID(VARIANT*, VARIANT* result) {
    result->vt = VT_I4;
    result->lVal = static_cast<LONG>(gAmbientLocale);
    return S_OK;
}

HRESULT COleControlSite::GetAmbientUserMode(VARIANT*, VARIANT* result) {
    result->vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so the C value TRUE would not do here.
    result->boolVal = VARIANT_TRUE;
    return S_OK;
}

std::span<const com::DispatchEntry> COleControlSite::AmbientTable() {
    // Static storage is required because the returned span only points at the entries.
    static constexpr com::DispatchEntry entries[] = {
        com::DispatchProperty<COleControlSite, &COleControlSite::GetAmbientLocaleID, nullptr>(DISPID_AMBIENT_LOCALEID,
                                                                                              VT_I4),
        com::DispatchProperty<COleControlSite, &COleControlSite::GetAmbientUserMode, nullptr>(DISPID_AMBIENT_USERMODE,
                                                                                              VT_BOOL),
    };
    return entries;
}

STDMETHODIMP COleControlSite::Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* excepInfo, UINT* argErr) {
    return com::InvokeFromTable(this, AmbientTable(), dispid, flags, params, result, excepInfo, argErr);
}

// Ends the hosting: events are disconnected while the point is still held, then the control's
// interfaces go. A later InvokeHelperV or DoVerb on a site that someone still references fails
// with E_NOINTERFACE. Without a table entry, as during creation, no reference is dropped.
STDMETHODIMP COleControlSite::OnControlWindowDestroyed() {
    if (m_eventPoint)
        m_eventPoint->Unadvise(m_eventCookie);
    m_eventPoint.Release();
    m_dispatch.Release();
    m_control.Release();
    const auto found = Sites().find(m_window);
    if (found == Sites().end())
        return S_OK;
    // The table's reference goes last: it may be the one that keeps this site alive.
    Sites().erase(found);
    Release();
    return S_OK;
}

HRESULT COleControlSite::DoVerb(LONG verb) {
    // This local reference keeps the control alive through the verb, even if its window is
    // destroyed meanwhile and m_control is released.
    CComPtr<IControlWindow> control;
    if (m_control == nullptr ||
        FAILED(m_control->QueryInterface(IID_IControlWindow, reinterpret_cast<void**>(&control))))
        return E_NOINTERFACE;
    return control->DoVerb(verb, m_container);
}
