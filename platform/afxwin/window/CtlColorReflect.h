// A control that chooses its own colours: ON_WM_CTLCOLOR_REFLECT() in its message map sends the
// WM_CTLCOLOR* its parent gets back to the control's `HBRUSH CtlColor(CDC*, UINT nCtlColor)`.
// A brush answered there colours the control; null leaves the choice to the parent.
#pragma once

#include "afxwin/gdi/CDC.h"
#include "afxwin/window/CtlColorCodes.h"
#include "afxwin/window/CWnd.h"

// nCtlColor: which kind of control asks, in the order of the WM_CTLCOLOR* messages.
#define CTLCOLOR_MSGBOX 0u
#define CTLCOLOR_EDIT 1u
#define CTLCOLOR_LISTBOX 2u
#define CTLCOLOR_BTN 3u
#define CTLCOLOR_DLG 4u
#define CTLCOLOR_SCROLLBAR 5u
#define CTLCOLOR_STATIC 6u

namespace afxwin::detail {

template <auto M> LRESULT Thunk_ctlcolorreflect(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, HBRUSH(CDC*, UINT)>, "CtlColor must be HBRUSH (CDC*, UINT)");
    const UINT kind = c.message - WM_REFLECT_BASE - WM_CTLCOLORMSGBOX;
    return reinterpret_cast<LRESULT>((Target<M>(t)->*M)(DCFromHandle(reinterpret_cast<HDC>(c.wParam)), kind));
}

} // namespace afxwin::detail

#define ON_WM_CTLCOLOR_REFLECT()                                                                                       \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOREDIT, Thunk_ctlcolorreflect, &ThisClass::CtlColor)                      \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLORSTATIC, Thunk_ctlcolorreflect, &ThisClass::CtlColor)                    \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLORLISTBOX, Thunk_ctlcolorreflect, &ThisClass::CtlColor)                   \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLORBTN, Thunk_ctlcolorreflect, &ThisClass::CtlColor)                       \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLORSCROLLBAR, Thunk_ctlcolorreflect, &ThisClass::CtlColor)
