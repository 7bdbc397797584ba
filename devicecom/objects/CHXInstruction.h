// The h-x instruction (entry kind 57): moist-air values derived from two pairs of temperature and
// relative-humidity inputs and a system pressure (a constant or a value ID). Kept as its 16
// record bytes.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CFixedRecord.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CHXInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                       public CComCoClass<CHXInstruction, &CLSID_HXInstruction>,
                       public IDispatchImpl<IHXInstruction>,
                       public CInstruction {
public:
    static constexpr ULONG kRecordBytes = 16;

    BEGIN_COM_MAP(CHXInstruction)
    COM_INTERFACE_ENTRY(IHXInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    // A critical humidity of 0 becomes the default of 80 % in the object first.
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_AddressTemp1)(VARIANT* pVal) override;
    STDMETHOD(put_AddressTemp1)(VARIANT newVal) override;
    STDMETHOD(get_AddressTemp2)(VARIANT* pVal) override;
    STDMETHOD(put_AddressTemp2)(VARIANT newVal) override;
    STDMETHOD(get_AddressHum1)(VARIANT* pVal) override;
    STDMETHOD(put_AddressHum1)(VARIANT newVal) override;
    STDMETHOD(get_AddressHum2)(VARIANT* pVal) override;
    STDMETHOD(put_AddressHum2)(VARIANT newVal) override;
    STDMETHOD(SetSystemPressure)(VARIANT Pressure, VARIANT IsId) override;
    STDMETHOD(GetSystemPressure)(VARIANT* Pressure, VARIANT* IsId) override;
    STDMETHOD(get_CriticalHumity)(VARIANT* pVal) override;
    STDMETHOD(put_CriticalHumity)(VARIANT newVal) override;

private:
    CFixedRecord<kRecordBytes> m_record;
};
