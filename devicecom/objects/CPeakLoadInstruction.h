// The peak-load instruction (entry kind 53): one consumer of the device's peak-load optimisation
// with its counter, priority, switching type, HT and NT targets, on and off times and an enable
// value. Kept as its 48 record bytes, of which the adjustments from offset 20 are always zero.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CFixedRecord.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/ConfigInterfaces.h"

class CPeakLoadInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                             public CComCoClass<CPeakLoadInstruction, &CLSID_PeakLoadInstruction>,
                             public IDispatchImpl<IPeakLoadInstruction>,
                             public CInstruction {
public:
    static constexpr ULONG kRecordBytes = 48;

    BEGIN_COM_MAP(CPeakLoadInstruction)
    COM_INTERFACE_ENTRY(IPeakLoadInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Takes a record of 21 to 48 bytes without its adjustments; false for any other length,
    // which leaves the record as it was.
    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_Type)(BSTR* pVal) override;
    STDMETHOD(put_Type)(BSTR newVal) override;
    STDMETHOD(get_Counter)(VARIANT* pVal) override;
    STDMETHOD(put_Counter)(VARIANT newVal) override;
    STDMETHOD(get_Priority)(VARIANT* pVal) override;
    STDMETHOD(put_Priority)(VARIANT newVal) override;
    STDMETHOD(get_HT_Target)(VARIANT* pVal) override;
    STDMETHOD(put_HT_Target)(VARIANT newVal) override;
    STDMETHOD(get_NT_Target)(VARIANT* pVal) override;
    STDMETHOD(put_NT_Target)(VARIANT newVal) override;
    STDMETHOD(get_MinOnTime)(VARIANT* pVal) override;
    STDMETHOD(put_MinOnTime)(VARIANT newVal) override;
    STDMETHOD(get_MaxOffTime)(VARIANT* pVal) override;
    STDMETHOD(put_MaxOffTime)(VARIANT newVal) override;
    STDMETHOD(get_MinOffTime)(VARIANT* pVal) override;
    STDMETHOD(put_MinOffTime)(VARIANT newVal) override;
    STDMETHOD(get_ID_Enable)(VARIANT* pVal) override;
    STDMETHOD(put_ID_Enable)(VARIANT newVal) override;

private:
    HRESULT GetByte(ULONG offset, VARIANT* out);
    HRESULT PutByte(ULONG offset, const VARIANT& value);
    // 16-bit fields: read as unsigned, written from a signed conversion.
    HRESULT GetWord(ULONG offset, VARIANT* out) const;
    HRESULT PutWord(ULONG offset, const VARIANT& value);

    CFixedRecord<kRecordBytes> m_record;
};
