// The multi-function timer (entry kind 54): a delay or pulse timer driven by a signal value,
// with two times that are each a constant or a value ID. Record of 16 bytes.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ProgramInterfaces.h"

class CMultiFunctionTimer : public CComObjectRootEx<CComMultiThreadModel>,
                            public CComCoClass<CMultiFunctionTimer, &CLSID_MultiFunctionTimer>,
                            public IDispatchImpl<IMultiFunctionTimer>,
                            public CInstruction {
public:
    BEGIN_COM_MAP(CMultiFunctionTimer)
    COM_INTERFACE_ENTRY(IMultiFunctionTimer)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(GetTimerType)(EN_MICROTIMER_TYPE* enType) override;
    STDMETHOD(SetTimerType)(EN_MICROTIMER_TYPE enType) override;
    STDMETHOD(get_Resolution)(VARIANT* pVal) override;
    STDMETHOD(put_Resolution)(VARIANT newVal) override;
    STDMETHOD(get_SignalID)(VARIANT* pVal) override;
    STDMETHOD(put_SignalID)(VARIANT newVal) override;
    STDMETHOD(get_Time_1)(VARIANT* pVal) override;
    STDMETHOD(put_Time_1)(VARIANT newVal) override;
    STDMETHOD(get_Time_2)(VARIANT* pVal) override;
    STDMETHOD(put_Time_2)(VARIANT newVal) override;
    STDMETHOD(get_Time_1_isID)(VARIANT* pVal) override;
    STDMETHOD(put_Time_1_isID)(VARIANT newVal) override;
    STDMETHOD(get_Time_2_isID)(VARIANT* pVal) override;
    STDMETHOD(put_Time_2_isID)(VARIANT newVal) override;
    STDMETHOD(get_StartStatus)(VARIANT* pVal) override;
    STDMETHOD(put_StartStatus)(VARIANT newVal) override;

private:
    static constexpr LONG kRecordBytes = 16;

    // A non-zero value sets the bit; zero leaves a set bit as it is.
    HRESULT PutIdFlag(BYTE bit, const VARIANT& value);

    std::uint16_t m_time1 = 0;
    std::uint16_t m_time2 = 0;
    std::uint16_t m_signalId = 0;
    BYTE m_resolution = 0;
    BYTE m_timerType = 0;
    BYTE m_idFlags = 0;
    BYTE m_startStatus = 0;
};
