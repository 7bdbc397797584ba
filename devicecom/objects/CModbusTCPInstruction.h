// The Modbus TCP read instruction (entry kind 12): registers or coils of one slave on the
// network, with a list of up to 40 values. The fixed settings stay in their 21 record bytes.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/objects/CModBusValueList.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <array>

class CModbusTCPInstruction : public CComObjectRootEx<CComSingleThreadModel>,
                              public CComCoClass<CModbusTCPInstruction, &CLSID_ModbusTCPInstruction>,
                              public IDispatchImpl<IModbusTCPInstruction>,
                              public CInstruction {
public:
    BEGIN_COM_MAP(CModbusTCPInstruction)
    COM_INTERFACE_ENTRY(IModbusTCPInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    CModbusTCPInstruction();

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_SubAddress)(VARIANT* pVal) override;
    STDMETHOD(put_SubAddress)(VARIANT newVal) override;
    STDMETHOD(get_IpAddress)(VARIANT* pVal) override;
    STDMETHOD(put_IpAddress)(VARIANT newVal) override;
    STDMETHOD(get_Port)(VARIANT* pVal) override;
    STDMETHOD(put_Port)(VARIANT newVal) override;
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
    STDMETHOD(get_DataFormat)(VARIANT* pVal) override;
    STDMETHOD(put_DataFormat)(VARIANT newVal) override;
    STDMETHOD(get_WordSizeMatchesValueDIFs)(VARIANT* pVal) override;
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) override;
    STDMETHOD(put_Hysteresis)(VARIANT newVal) override;
    STDMETHOD(get_PreCommand)(VARIANT* pVal) override;
    STDMETHOD(put_PreCommand)(VARIANT newVal) override;
    STDMETHOD(get_InvertedValue)(VARIANT* pVal) override;
    STDMETHOD(put_InvertedValue)(VARIANT newVal) override;
    STDMETHOD(get_DataByteOrder)(VARIANT* pVal) override;
    STDMETHOD(put_DataByteOrder)(VARIANT newVal) override;

private:
    static constexpr ULONG kHeaderBytes = 21;

    CRecordCursor Header() { return CRecordCursor(m_header.data(), kHeaderBytes); }
    template <class T> T At(ULONG offset) { return Header().ReadAt<T>(offset); }
    template <class T> void SetAt(ULONG offset, T value) { Header().WriteAt(offset, value); }
    std::uint16_t BigEndianAt(ULONG offset);
    void SetBigEndianAt(ULONG offset, std::uint16_t value);
    template <class T> HRESULT PutAt(ULONG offset, const VARIANT& value);
    HRESULT PutNibble(const VARIANT& value, int shift);

    std::array<BYTE, kHeaderBytes> m_header{};
    CModBusValueList m_values{"CModbusTCPInstruction", true};
};
