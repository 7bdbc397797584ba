// The type library ZUKPROGRESSCTRLLib of the progress control server: the dual interface
// IZukProgressCtrl, whose members a caller reaches through its virtual table or by dispatch
// identifier, and the class ProgressCtrl. Callers (the device server's firmware uploads, the
// main program's upload dialog) include this header only.
#pragma once

#include "com/Dispatch.h"
#include "com/Variant.h"

// Members in slot order after IDispatch; the dispatch identifiers count from 1 in the same order.
struct IZukProgressCtrl : IDispatch {
    // Lower and upper bound and, optionally, the step (left out or not a number: 1), each a
    // 16-bit number.
    STDMETHOD(SetRange)(VARIANT vMin, VARIANT vMax, VARIANT vStep) PURE;
    // The text above the bar; lines separated by line feeds.
    STDMETHOD(SetText)(BSTR Text) PURE;
    STDMETHOD(Hide)() PURE;
    // Shows the window without taking the focus from the caller's.
    STDMETHOD(Show)() PURE;
    STDMETHOD(SetStep)(VARIANT vStep) PURE;
    // Advances the bar by the step.
    STDMETHOD(StepIt)() PURE;
    // The previous position as a 4-byte integer in *pPos.
    STDMETHOD(SetPos)(VARIANT vPos, VARIANT* pPos) PURE;
    // The window goes; the next call brings a fresh one.
    STDMETHOD(Close)() PURE;

protected:
    ~IZukProgressCtrl() = default;
};
DECLARE_INTERFACE_IID(IZukProgressCtrl, "221B78B8-FCC4-4939-BDCD-175F1305A9FE");

enum ZukProgressCtrlDispid : DISPID {
    DISPID_ZUKPROGRESS_SETRANGE = 1,
    DISPID_ZUKPROGRESS_SETTEXT = 2,
    DISPID_ZUKPROGRESS_HIDE = 3,
    DISPID_ZUKPROGRESS_SHOW = 4,
    DISPID_ZUKPROGRESS_SETSTEP = 5,
    DISPID_ZUKPROGRESS_STEPIT = 6,
    DISPID_ZUKPROGRESS_SETPOS = 7,
    DISPID_ZUKPROGRESS_CLOSE = 8,
};

inline constexpr CLSID CLSID_ProgressCtrl = com::MakeGuid("302614F5-2856-4C50-8E36-62DB94B28CBE");
inline constexpr GUID LIBID_ZUKPROGRESSCTRLLib = com::MakeGuid("7284062E-2E47-4B32-9677-3D192F370576");
