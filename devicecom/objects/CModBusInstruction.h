// The Modbus RTU/ASCII read instruction (entry kind 11): registers or coils of one slave on a
// serial field interface, with a list of up to 40 values.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/objects/CModBusValueList.h"
#include "devicecom/typelib/BusInterfaces.h"

class CModBusInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                           public CComCoClass<CModBusInstruction, &CLSID_ModBusInstruction>,
                           public IDispatchImpl<IModBusInstruction>,
                           public CInstruction {
public:
    BEGIN_COM_MAP(CModBusInstruction)
    COM_INTERFACE_ENTRY(IModBusInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_Address)(VARIANT* pVal) override;
    STDMETHOD(put_Address)(VARIANT newVal) override;
    STDMETHOD(get_Baud)(VARIANT* pVal) override;
    STDMETHOD(put_Baud)(VARIANT newVal) override;
    STDMETHOD(get_ASCII)(VARIANT* pVal) override;
    STDMETHOD(put_ASCII)(VARIANT newVal) override;
    STDMETHOD(get_Function)(VARIANT* pVal) override;
    STDMETHOD(put_Function)(VARIANT newVal) override;
    STDMETHOD(get_ParameterIndex)(VARIANT* pVal) override;
    STDMETHOD(put_ParameterIndex)(VARIANT newVal) override;
    STDMETHOD(get_ValueCount)(VARIANT* pVal) override;
    STDMETHOD(put_ValueCount)(VARIANT newVal) override;
    STDMETHOD(get_WordSize)(VARIANT* pVal) override;
    STDMETHOD(put_WordSize)(VARIANT newVal) override;
    STDMETHOD(get_ValueFactorAt)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(put_ValueFactorAt)(VARIANT vPos, VARIANT newVal) override;
    STDMETHOD(get_ValueUnitAt)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(put_ValueUnitAt)(VARIANT vPos, VARIANT newVal) override;
    STDMETHOD(get_ValueDIFAt)(VARIANT vPos, EN_VALUE_TYPE* pVal) override;
    STDMETHOD(put_ValueDIFAt)(VARIANT vPos, EN_VALUE_TYPE newVal) override;
    STDMETHOD(get_ValueNameAt)(VARIANT vPos, BSTR* pVal) override;
    STDMETHOD(put_ValueNameAt)(VARIANT vPos, BSTR newVal) override;
    STDMETHOD(get_Parity)(VARIANT* pVal) override;
    STDMETHOD(put_Parity)(VARIANT newVal) override;
    STDMETHOD(get_WordSizeMatchesValueDIFs)(VARIANT* pVal) override;
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) override;
    STDMETHOD(put_Hysteresis)(VARIANT newVal) override;
    STDMETHOD(get_PreCommand)(VARIANT* pVal) override;
    STDMETHOD(put_PreCommand)(VARIANT newVal) override;
    STDMETHOD(get_InvertedValue)(VARIANT* pVal) override;
    STDMETHOD(put_InvertedValue)(VARIANT newVal) override;
    STDMETHOD(get_TransportLayer)(VARIANT* pVal) override;
    STDMETHOD(put_TransportLayer)(VARIANT newVal) override;

    // Word size put, the check both Modbus classes make: above 128 the size becomes 0 (logged
    // with `logText`) and E_INVALIDARG.
    static HRESULT PutWordSize(std::uint16_t& wordSize, const VARIANT& value, const char* logText);
    // Hysteresis in thousandths from a VT_R4 value, truncated toward zero, low 16 bits kept.
    static HRESULT PutHysteresis(std::uint16_t& hysteresis, const VARIANT& value);
    // Finishes a streamed record: false (logged with `logText`) when it is 256 bytes or longer.
    static bool CheckRecordLength(const zuk::DString& out, const char* logText);

private:
    void Reset();

    std::int32_t m_valueCount = 0;
    std::uint16_t m_wordSize = 0;
    std::uint16_t m_parameterIndex = 0;
    std::uint16_t m_hysteresis = 0;
    BYTE m_preCommand = 0;
    std::int32_t m_function = 0;
    std::int32_t m_address = 0;
    std::int32_t m_transportLayer = 0;
    bool m_ascii = false;
    BYTE m_parity = 0;
    std::int32_t m_baud = 9600;
    bool m_inverted = false;
    CModBusValueList m_values{"CModBusInstruction", false};
};
