// A counter object for the tests: a dual interface, an event point, rich error information and
// aggregation, the pieces a server of this system combines.
#pragma once

#include "TestInterfaces.h"

#include "com/CComCoClass.h"
#include "com/ConnectionPointContainer.h"
#include "com/ErrorInfo.h"

template <class Derived, const CLSID* pclsid>
class CCounterBase : public CComObjectRootEx<CComMultiThreadModel>,
                     public CComCoClass<Derived, pclsid>,
                     public IDispatchImpl<ICounter>,
                     public ISupportErrorInfoImpl<&IID_ICounter>,
                     public com::ConnectionPointContainer {
public:
    CCounterBase() { AddConnectionPoint(m_events); }

    BEGIN_COM_MAP(CCounterBase)
    COM_INTERFACE_ENTRY(ICounter)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    COM_INTERFACE_ENTRY(IConnectionPointContainer)
    END_COM_MAP()

    STDMETHOD(Add)(LONG amount) override {
        if (amount < 0)
            return E_INVALIDARG;
        const LONG total = m_total += amount;
        m_events.template Fire<ICounterEvents>([total](ICounterEvents* sink) { sink->Changed(total); });
        return S_OK;
    }
    STDMETHOD(get_Total)(LONG* total) override {
        if (total == nullptr)
            return E_POINTER;
        *total = m_total;
        return S_OK;
    }

private:
    std::atomic<LONG> m_total{0};
    com::ConnectionPoint m_events{*this, IID_ICounterEvents};
};

class CCounter : public CCounterBase<CCounter, &CLSID_Counter> {};

class CSoloCounter : public CCounterBase<CSoloCounter, &CLSID_SoloCounter> {
public:
    DECLARE_NOT_AGGREGATABLE(CSoloCounter)
};

class CCounterControl : public CCounterBase<CCounterControl, &CLSID_CounterControl> {};
