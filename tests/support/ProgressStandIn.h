// The base of the tests' stand-ins for the progress control: every member answers S_OK and
// does nothing, so that a stand-in overrides only what it records.
#pragma once

#include "controls/progress/ZukProgressCtrl_i.h"

class ProgressStandIn : public IDispatchImpl<IZukProgressCtrl> {
public:
    STDMETHOD(SetRange)(VARIANT, VARIANT, VARIANT) override { return S_OK; }
    STDMETHOD(SetText)(BSTR) override { return S_OK; }
    STDMETHOD(Hide)() override { return S_OK; }
    STDMETHOD(Show)() override { return S_OK; }
    STDMETHOD(SetStep)(VARIANT) override { return S_OK; }
    STDMETHOD(StepIt)() override { return S_OK; }
    STDMETHOD(SetPos)(VARIANT, VARIANT*) override { return S_OK; }
    STDMETHOD(Close)() override { return S_OK; }

protected:
    ~ProgressStandIn() = default;
};
