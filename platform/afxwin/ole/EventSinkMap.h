// Event sink maps: a window that hosts controls lists, per control id and event dispatch
// identifier, the handler of each event it wants, with the event's parameter types:
//
//     BEGIN_EVENTSINK_MAP(CListDialog, CDialog)
//         ON_EVENT(CListDialog, IDC_GRID, 5, OnItemEditEnd, VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
//     END_EVENTSINK_MAP()
//
// A handler takes the event's arguments in order (VTS_I4 → LONG, VTS_BOOL → BOOL, VTS_BSTR →
// LPCSTR, VTS_VARIANT → const VARIANT*, VTS_PBOOL → BOOL*, …); what it writes through a
// reference goes back to the control, which is how a host vetoes a control's own action. A
// handler returns void or BOOL: FALSE passes the event on to the next entry for it (the base
// class's map), void and TRUE end the routing.
#pragma once

#include "afxwin/ole/OleCodes.h"
#include "afxwin/window/CWnd.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

struct AFX_EVENTSINKMAP_ENTRY {
    UINT ctrlId;
    DISPID dispid;
    const char* params; // VTS_* string
    // Calls the handler on `target` with the arguments converted to `params`' types, in order.
    BOOL (*call)(CWnd* target, VARIANT* args);
};

struct AFX_EVENTSINKMAP {
    const AFX_EVENTSINKMAP* (*base)();
    const AFX_EVENTSINKMAP_ENTRY* entries; // ended by an entry with a null call
};

namespace afxwin {

// Routes event `dispid` of control `ctrlId` to `container`'s sink maps: TRUE when a handler
// took it. Arguments that do not convert to an entry's types skip that entry.
BOOL DispatchControlEvent(CWnd& container, UINT ctrlId, DISPID dispid, const DISPPARAMS& params);

namespace detail {

// One handler argument made from its variant, and what a reference sends back after the call.
template <class A> struct EventArgument;

template <> struct EventArgument<LONG> {
    explicit EventArgument(VARIANT& v) : value(com::detail::FieldFromVariant(v)) {}
    LONG Get() { return value; }
    LONG value;
};
template <> struct EventArgument<SHORT> {
    explicit EventArgument(VARIANT& v) : value(v.iVal) {}
    SHORT Get() { return value; }
    SHORT value;
};
template <> struct EventArgument<double> {
    explicit EventArgument(VARIANT& v) : value(v.vt == VT_R4 ? v.fltVal : v.dblVal) {}
    double Get() { return value; }
    double value;
};
template <> struct EventArgument<float> {
    explicit EventArgument(VARIANT& v) : value(v.vt == VT_R4 ? v.fltVal : static_cast<float>(v.dblVal)) {}
    float Get() { return value; }
    float value;
};
template <> struct EventArgument<LPCSTR> {
    explicit EventArgument(VARIANT& v) : text(v.vt == VT_BSTR ? com::Cp1252FromBstr(v.bstrVal) : std::string()) {}
    LPCSTR Get() { return text.c_str(); }
    std::string text;
};
template <> struct EventArgument<const VARIANT*> {
    explicit EventArgument(VARIANT& v) : value(v.vt == (VT_BYREF | VT_VARIANT) ? v.pvarVal : &v) {}
    const VARIANT* Get() { return value; }
    const VARIANT* value;
};
template <> struct EventArgument<VARIANT*> {
    explicit EventArgument(VARIANT& v) : value(v.vt == (VT_BYREF | VT_VARIANT) ? v.pvarVal : &v) {}
    VARIANT* Get() { return value; }
    VARIANT* value;
};
template <> struct EventArgument<IDispatch*> {
    explicit EventArgument(VARIANT& v) : value(v.vt == VT_DISPATCH ? v.pdispVal : nullptr) {}
    IDispatch* Get() { return value; }
    IDispatch* value;
};
// BOOL* and LONG* are one type here: the variant says which it is. A BOOL travels as
// VARIANT_BOOL and is written back after the handler.
template <> struct EventArgument<LONG*> {
    explicit EventArgument(VARIANT& v) : variant(v) {
        if (v.vt == (VT_BYREF | VT_BOOL))
            flag = *v.pboolVal != VARIANT_FALSE ? TRUE : FALSE;
    }
    ~EventArgument() {
        if (variant.vt == (VT_BYREF | VT_BOOL))
            *variant.pboolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    }
    EventArgument(const EventArgument&) = delete;
    EventArgument& operator=(const EventArgument&) = delete;
    LONG* Get() { return variant.vt == (VT_BYREF | VT_BOOL) ? &flag : variant.plVal; }
    VARIANT& variant;
    BOOL flag = FALSE;
};
template <> struct EventArgument<SHORT*> {
    explicit EventArgument(VARIANT& v) : value(v.piVal) {}
    SHORT* Get() { return value; }
    SHORT* value;
};
template <> struct EventArgument<double*> {
    explicit EventArgument(VARIANT& v) : value(v.pdblVal) {}
    double* Get() { return value; }
    double* value;
};

template <class M> struct EventHandler;
template <class C, class R, class... A> struct EventHandler<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    static constexpr std::size_t kArity = sizeof...(A);
    template <auto M, std::size_t... I> static BOOL Call(CWnd* target, VARIANT* args, std::index_sequence<I...>) {
        // The arguments live until the handler returned; references are written back as they go.
        std::tuple<EventArgument<std::remove_cv_t<A>>...> values(args[I]...);
        C* self = static_cast<C*>(target);
        if constexpr (std::is_void_v<R>) {
            (self->*M)(std::get<I>(values).Get()...);
            return TRUE;
        } else {
            static_assert(std::is_same_v<R, BOOL>, "an event handler returns void or BOOL");
            return (self->*M)(std::get<I>(values).Get()...);
        }
    }
};

template <auto M, std::size_t kParamCount> BOOL EventThunk(CWnd* target, VARIANT* args) {
    using Handler = EventHandler<decltype(M)>;
    static_assert(Handler::kArity == kParamCount, "the handler takes one argument per VTS_ type of its event");
    return Handler::template Call<M>(target, args, std::make_index_sequence<Handler::kArity>());
}

} // namespace detail
} // namespace afxwin

#define DECLARE_EVENTSINK_MAP()                                                                                        \
protected:                                                                                                             \
    static const AFX_EVENTSINKMAP* GetThisEventSinkMap();                                                              \
                                                                                                                       \
public:                                                                                                                \
    const AFX_EVENTSINKMAP* GetEventSinkMap() const override;

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                                                       \
    const AFX_EVENTSINKMAP* theClass::GetEventSinkMap() const {                                                        \
        return GetThisEventSinkMap();                                                                                  \
    }                                                                                                                  \
    const AFX_EVENTSINKMAP* theClass::GetThisEventSinkMap() {                                                          \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_EVENTSINKMAP_ENTRY _eventEntries[] = {

#define ON_EVENT(theClass, id, dispid, memberFxn, vtsParams)                                                           \
    {static_cast<UINT>(id), static_cast<DISPID>(dispid), vtsParams,                                                    \
     &afxwin::detail::EventThunk<&theClass::memberFxn, sizeof(vtsParams) - 1>},

#define END_EVENTSINK_MAP()                                                                                            \
    { 0, 0, nullptr, nullptr }                                                                                         \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_EVENTSINKMAP eventSinkMap = {&TheBaseClass::GetThisEventSinkMap, &_eventEntries[0]};              \
    return &eventSinkMap;                                                                                              \
    }
