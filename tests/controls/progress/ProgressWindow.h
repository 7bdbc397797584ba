// What the progress tests read of the control's window through the window layer, and the control
// called by dispatch identifier as a script host calls it.
#pragma once

#include "afx/CString.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "controls/progress/ZukProgressCtrl_i.h"

#include <initializer_list>

namespace progresstest {

// The control's pop-up window, or null when there is none.
HWND FindProgressWindow();

struct WindowView {
    HWND window = nullptr;
    CString caption;
    CString text;
    int position = 0;
    int lower = 0;
    int upper = 0;
};

// The window as it is now; `window` stays null without one.
WindowView ReadProgressWindow();

// A new ProgressCtrl made by class identifier through the registry store.
CComPtr<IZukProgressCtrl> CreateProgressCtrl();

// Invoke as OLE Automation calls it: the arguments in DISPPARAMS in reverse order.
struct DispatchCall {
    HRESULT hr = E_FAIL;
    EXCEPINFO exception{};
    UINT argErr = 0;
};
DispatchCall InvokeMethod(IDispatch* object, DISPID dispid, std::initializer_list<VARIANT> args);

// The profile file of the control module, as the tests set and read it.
CString ProfileFile();

} // namespace progresstest
