/*
 * Drives one progress window through a COM object. The methods that need the window go through
 * WithWindow, which checks the thread, makes the window if there is none and hands it to the
 * method's own step. Invoke finds a call in DispatchTable and lands in a wrapper that unpacks the
 * arguments and calls the same method a direct caller would. After Close, the next call that needs
 * the window makes a new one.
 */
#include "controls/progress/CMyProgressCtrl.h"

#include "afx/AfxResource.h"
#include "com/ApartmentCodes.h"
#include "com/Bstr.h"
#include "com/CComVariant.h"
#include "controls/progress/CProgressWnd.h"
#include "controls/progress/Resource.h"

namespace {

// A caller's number as a 16-bit integer, converted from a copy so that the caller's variant
// stays as it was.
HRESULT ToShort(const VARIANT& value, SHORT* result) {
    CComVariant copy(value);
    const HRESULT hr = copy.ChangeType(VT_I2);
    // On failure, such as 40000, which does not fit VT_I2, `result` keeps what the caller put
    // there.
    if (SUCCEEDED(hr))
        *result = copy.iVal;
    return hr;
}

} // namespace

// The creating thread becomes the only one whose calls may touch the window, as the window belongs
// to it.
CMyProgressCtrl::CMyProgressCtrl() : m_thread(GetCurrentThreadId()) {}

CMyProgressCtrl::~CMyProgressCtrl() = default;

HRESULT CMyProgressCtrl::FinalConstruct() {
    // The module state is switched first so that MFC finds this module's resources, such as the
    // title string. A window that cannot be made is no failure here: WithWindow tries again on the
    // next call.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    EnsureWindow();
    return S_OK;
}

void CMyProgressCtrl::FinalRelease() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (SUCCEEDED(CheckThread())) {
        CloseWindow();
    } else {
        // The window lives on another thread, which alone may touch it: it is left to that thread.
        [[maybe_unused]] CProgressWnd* abandoned = m_pWnd.release();
    }
}

HRESULT CMyProgressCtrl::CheckThread() const {
    return GetCurrentThreadId() == m_thread ? S_OK : RPC_E_WRONG_THREAD;
}

void CMyProgressCtrl::EnsureWindow() {
    if (m_pWnd != nullptr)
        return;
    CString title;
    title.LoadString(IDS_PROGRESS_TITLE);
    // Held locally until Create succeeds, so that a failure deletes the object and leaves m_pWnd
    // null.
    auto window = std::make_unique<CProgressWnd>();
    if (window->Create(nullptr, title, TRUE, FALSE))
        m_pWnd = std::move(window);
}

void CMyProgressCtrl::CloseWindow() {
    // The window goes before its object, which still has to handle the messages that destruction
    // sends.
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
        m_pWnd->DestroyWindow();
    m_pWnd.reset();
}

// `work` gets null when the window could not be made, so it must test the pointer; the methods
// here then still return S_OK if their arguments convert.
template <class Work> HRESULT CMyProgressCtrl::WithWindow(Work&& work) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (const HRESULT hr = CheckThread(); FAILED(hr))
        return hr;
    EnsureWindow();
    return work(m_pWnd.get());
}

STDMETHODIMP CMyProgressCtrl::SetRange(VARIANT vMin, VARIANT vMax, VARIANT vStep) {
    return WithWindow([&](CProgressWnd* window) {
        SHORT lower = 0;
        SHORT upper = 0;
        SHORT step = 1;
        // Both limits are converted before the window is touched, so a bad one leaves the old
        // range in place.
        if (const HRESULT hr = ToShort(vMin, &lower); FAILED(hr))
            return hr;
        if (const HRESULT hr = ToShort(vMax, &upper); FAILED(hr))
            return hr;
        // VT_EMPTY needs its own test because it converts without error to 0, which would give a
        // step of 0.
        if (vStep.vt == VT_EMPTY || FAILED(ToShort(vStep, &step)))
            step = 1; // empty, left out or no number
        if (window != nullptr) {
            window->SetRange(lower, upper, step);
            window->PeekAndPump(FALSE);
        }
        return S_OK;
    });
}

STDMETHODIMP CMyProgressCtrl::SetText(BSTR Text) {
    return WithWindow([&](CProgressWnd* window) {
        if (window != nullptr)
            window->SetText(com::Cp1252FromBstr(Text).c_str());
        return S_OK;
    });
}

STDMETHODIMP CMyProgressCtrl::Hide() {
    return WithWindow([](CProgressWnd* window) {
        if (window != nullptr)
            window->Hide();
        return S_OK;
    });
}

STDMETHODIMP CMyProgressCtrl::Show() {
    return WithWindow([](CProgressWnd* window) {
        if (window != nullptr)
            window->Show();
        return S_OK;
    });
}

STDMETHODIMP CMyProgressCtrl::SetStep(VARIANT vStep) {
    return WithWindow([&](CProgressWnd* window) {
        SHORT step = 0;
        if (const HRESULT hr = ToShort(vStep, &step); FAILED(hr))
            return hr;
        if (window != nullptr) {
            window->SetStep(step);
            window->PeekAndPump(FALSE);
        }
        return S_OK;
    });
}

STDMETHODIMP CMyProgressCtrl::StepIt() {
    return WithWindow([](CProgressWnd* window) {
        if (window != nullptr) {
            window->StepIt();
            window->PeekAndPump(FALSE);
        }
        return S_OK;
    });
}

STDMETHODIMP CMyProgressCtrl::SetPos(VARIANT vPos, VARIANT* pPos) {
    if (pPos == nullptr)
        return E_POINTER;
    return WithWindow([&](CProgressWnd* window) {
        SHORT position = 0;
        if (const HRESULT hr = ToShort(vPos, &position); FAILED(hr))
            return hr;
        const LONG previous = window != nullptr ? window->SetPos(position) : 0;
        // Cleared only after vPos is converted, as both may refer to the same string. The caller
        // must pass an initialised variant, whose old content is freed here.
        VariantClear(pPos);
        pPos->vt = VT_I4;
        pPos->lVal = previous;
        return S_OK;
    });
}

STDMETHODIMP CMyProgressCtrl::Close() {
    // WithWindow is not used, as it would make a window only to close it. With none open this
    // still returns S_OK.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (const HRESULT hr = CheckThread(); FAILED(hr))
        return hr;
    CloseWindow();
    return S_OK;
}

std::span<const com::DispatchEntry> CMyProgressCtrl::DispatchTable() {
    using C = CMyProgressCtrl;
    // Static, so that the returned span stays valid after the function ends.
    static constexpr com::DispatchEntry entries[] = {
        com::DispatchMethod<&C::InvokeSetRange>(DISPID_ZUKPROGRESS_SETRANGE, VT_EMPTY,
                                                {VT_VARIANT, VT_VARIANT, VT_VARIANT}, 1, "SetRange"),
        com::DispatchMethod<&C::InvokeSetText>(DISPID_ZUKPROGRESS_SETTEXT, VT_EMPTY, {VT_BSTR}, 0, "SetText"),
        com::DispatchMethod<&C::InvokeHide>(DISPID_ZUKPROGRESS_HIDE, VT_EMPTY, {}, 0, "Hide"),
        com::DispatchMethod<&C::InvokeShow>(DISPID_ZUKPROGRESS_SHOW, VT_EMPTY, {}, 0, "Show"),
        com::DispatchMethod<&C::InvokeSetStep>(DISPID_ZUKPROGRESS_SETSTEP, VT_EMPTY, {VT_VARIANT}, 0, "SetStep"),
        com::DispatchMethod<&C::InvokeStepIt>(DISPID_ZUKPROGRESS_STEPIT, VT_EMPTY, {}, 0, "StepIt"),
        com::DispatchMethod<&C::InvokeSetPos>(DISPID_ZUKPROGRESS_SETPOS, VT_EMPTY, {VT_VARIANT, VT_BYREF | VT_VARIANT},
                                              0, "SetPos"),
        com::DispatchMethod<&C::InvokeClose>(DISPID_ZUKPROGRESS_CLOSE, VT_EMPTY, {}, 0, "Close"),
    };
    return entries;
}

STDMETHODIMP CMyProgressCtrl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return com::IdsOfNamesFromTable(DispatchTable(), names, count, ids);
}

STDMETHODIMP CMyProgressCtrl::Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* excepInfo, UINT* argErr) {
    return com::InvokeFromTable(this, DispatchTable(), dispid, flags, params, result, excepInfo, argErr);
}

// The wrappers read `args` in declared order and without testing vt, so the types in the table
// must match the members read here.
HRESULT CMyProgressCtrl::InvokeSetRange(VARIANT* args, VARIANT*) {
    return SetRange(args[0], args[1], args[2]);
}

HRESULT CMyProgressCtrl::InvokeSetText(VARIANT* args, VARIANT*) {
    return SetText(args[0].bstrVal);
}

HRESULT CMyProgressCtrl::InvokeHide(VARIANT*, VARIANT*) {
    return Hide();
}

HRESULT CMyProgressCtrl::InvokeShow(VARIANT*, VARIANT*) {
    return Show();
}

HRESULT CMyProgressCtrl::InvokeSetStep(VARIANT* args, VARIANT*) {
    return SetStep(args[0]);
}

HRESULT CMyProgressCtrl::InvokeStepIt(VARIANT*, VARIANT*) {
    return StepIt();
}

// The table declares the second argument as VT_BYREF | VT_VARIANT, so the old position goes into
// the caller's variant behind pvarVal; SetPos refuses a null one.
HRESULT CMyProgressCtrl::InvokeSetPos(VARIANT* args, VARIANT*) {
    return SetPos(args[0], args[1].pvarVal);
}

HRESULT CMyProgressCtrl::InvokeClose(VARIANT*, VARIANT*) {
    return Close();
}
