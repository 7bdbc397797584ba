// The container's receiver of one hosted control's events: advised on the control's event
// interface, it hands each event to the event sink maps of the window that hosts the control.
// The handlers run under the module state the container had when it made the sink, not under
// the control's own: a control fires from inside its own calls, where its module's resources
// are current, and the container's handlers load the container's texts and resources.
#pragma once

#include "afxwin/ole/DispatchObject.h"
#include "win/Resource.h"

namespace afxwin {

class ControlEventSink final : public DispatchObject<IDispatch> {
public:
    // A new sink with one reference, for the control `ctrlId` in the window `container`.
    static ControlEventSink* Create(REFIID eventInterface, HWND container, UINT ctrlId);

    // S_OK whether a handler took the event or not: an event without a handler is no error.
    STDMETHOD(Invoke)
    (DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override;

private:
    ControlEventSink(REFIID eventInterface, HWND container, UINT ctrlId);
    bool Answers(REFIID iid) const override { return iid == m_eventInterface; }

    const IID m_eventInterface;
    const HWND m_container;
    const UINT m_ctrlId;
    win::ModuleState* const m_containerState;
};

} // namespace afxwin
