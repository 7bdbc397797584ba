/*
 * Receives a control's event calls and forwards them to the sink maps of the window behind the
 * stored handle. Create captures the module state current at that moment, and Invoke switches to
 * it before it looks up the window and runs a handler.
 */
#include "afxwin/ole/ControlEventSink.h"

#include "afxwin/ole/EventSinkMap.h"

namespace afxwin {

ControlEventSink* ControlEventSink::Create(REFIID eventInterface, HWND container, UINT ctrlId) {
    return new ControlEventSink(eventInterface, container, ctrlId);
}

ControlEventSink::ControlEventSink(REFIID eventInterface, HWND container, UINT ctrlId)
    : m_eventInterface(eventInterface), m_container(container), m_ctrlId(ctrlId),
      m_containerState(win::CurrentModuleState()) {}

STDMETHODIMP ControlEventSink::Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                                      EXCEPINFO*, UINT*) {
    if (params == nullptr)
        return E_INVALIDARG;
    // Emptied up front, because no handler's answer is passed back: the caller reads VT_EMPTY.
    if (result != nullptr)
        VariantInit(result);
    // The hosting window may be gone while its control still fires from its own destruction.
    win::ModuleStateSwitch containerState(m_containerState);
    if (CWnd* container = CWnd::FromHandlePermanent(m_container); container != nullptr)
        DispatchControlEvent(*container, m_ctrlId, dispid, *params);
    return S_OK;
}

} // namespace afxwin
