// The small interfaces between a container and a control that lives in an in-process server:
// the control gives its window and loads its persisted properties through IControlWindow; the
// container answers ambient properties and hears of the window's end through IControlSite.
// Both sides run in the one window layer of the process, so a control's window is a window of
// the container's handle table.
#pragma once

#include "com/Dispatch.h"
#include "win/WinDef.h"

// The container's side. Invoke with DISPATCH_PROPERTYGET and a DISPID_AMBIENT_* identifier
// reads an ambient property.
struct IControlSite : IDispatch {
    // The control's window is gone: the site lets go of the control.
    STDMETHOD(OnControlWindowDestroyed)() PURE;

protected:
    ~IControlSite() = default;
};
DECLARE_INTERFACE_IID(IControlSite, "5B7E1C30-4A2D-4C8E-9F61-0D3A9C2B7E10");

// The control's side, in the order a container calls it.
struct IControlWindow : IUnknown {
    // The site stays referenced until the control's window is gone.
    STDMETHOD(SetSite)(IControlSite* site) PURE;
    // The persisted properties (what the control's property exchange wrote); no data gives the
    // defaults. Data that ends early leaves the properties it does not reach at their defaults.
    STDMETHOD(Load)(const BYTE* data, DWORD size) PURE;
    // The control's window, a child of `parent`.
    STDMETHOD(CreateControlWindow)
    (HWND parent, const RECT* rect, UINT id, DWORD style, LPCSTR windowName, HWND* window) PURE;
    // The interface of the events the control fires (its default source).
    STDMETHOD(GetEventInterface)(IID* iid) PURE;
    // Runs one of the control's verbs (OLEIVERB_PROPERTIES: its property pages in a sheet owned
    // by `parent`); E_NOTIMPL for a verb the control does not have.
    STDMETHOD(DoVerb)(LONG verb, HWND parent) PURE;

protected:
    ~IControlWindow() = default;
};
#define OLEIVERB_PROPERTIES (-7L)

DECLARE_INTERFACE_IID(IControlWindow, "5B7E1C31-4A2D-4C8E-9F61-0D3A9C2B7E10");
