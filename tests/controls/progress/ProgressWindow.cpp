/*
 * Looks at the progress control from the outside. Its window is found by class name among the
 * top-level windows and read through child identifiers and progress-bar messages, while the
 * control itself is created by class identifier and called through IDispatch. No handle is kept
 * between calls: each read searches for the window again.
 */
#include "ProgressWindow.h"

#include "afxwin/controls/ProgressCodes.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/ModuleProfile.h"
#include "afxwin/window/WindowTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace progresstest {

HWND FindProgressWindow() {
    for (HWND window : afxwin::WindowTable::Instance().TopLevel()) {
        char name[64] = {};
        if (GetClassName(window, name, sizeof name) > 0 && CString(name) == "ZukProgressWnd")
            return window;
    }
    return nullptr;
}

WindowView ReadProgressWindow() {
    WindowView view;
    view.window = FindProgressWindow();
    if (view.window == nullptr)
        return view;
    CWnd* window = CWnd::FromHandle(view.window);
    window->GetWindowText(view.caption);
    window->GetDlgItemText(11, view.text);
    HWND bar = GetDlgItem(view.window, 12);
    view.position = static_cast<int>(SendMessage(bar, PBM_GETPOS, 0, 0));
    PBRANGE range{};
    // The FALSE only picks which limit the message returns; both limits arrive through the
    // PBRANGE, so the return value is dropped.
    SendMessage(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    view.lower = range.iLow;
    view.upper = range.iHigh;
    return view;
}

CComPtr<IZukProgressCtrl> CreateProgressCtrl() {
    CComPtr<IZukProgressCtrl> control;
    EXPECT_EQ(control.CoCreateInstance(CLSID_ProgressCtrl, nullptr, CLSCTX_ALL), S_OK);
    return control;
}

DispatchCall InvokeMethod(IDispatch* object, DISPID dispid, std::initializer_list<VARIANT> args) {
    // These plain VARIANT copies share strings and objects with the caller's arguments. Nothing
    // here clears them, so ownership stays with the caller.
    std::vector<VARIANT> reversed(args.begin(), args.end());
    std::reverse(reversed.begin(), reversed.end());
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    DispatchCall call;
    // The error index counts in the reversed array: with three arguments, 0 means the last one as
    // written.
    call.hr = object->Invoke(dispid, GUID_NULL, 0, DISPATCH_METHOD, &params, nullptr, &call.exception, &call.argErr);
    return call;
}

CString ProfileFile() {
    return afxwin::ModuleProfile::DefaultFile("ZukProgressCtrl", nullptr);
}

} // namespace progresstest
