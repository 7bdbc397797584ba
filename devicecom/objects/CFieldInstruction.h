// The field-bus read instruction (entry kind 20): a text command sent to an instrument on a
// serial field interface and up to 32 values (name, unit, factor, offset) read from its answer.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <vector>

class CFieldInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                          public CComCoClass<CFieldInstruction, &CLSID_FieldInstruction>,
                          public IDispatchImpl<IFieldInstruction>,
                          public CInstruction {
public:
    BEGIN_COM_MAP(CFieldInstruction)
    COM_INTERFACE_ENTRY(IFieldInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The most values a record holds; `ValueCount` refuses more, since the device and `build`
    // do not take them.
    static constexpr std::int32_t kMaxValues = 32;

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_Command)(BSTR* pVal) override;
    STDMETHOD(put_Command)(BSTR newVal) override;
    STDMETHOD(get_Baud)(VARIANT* pVal) override;
    STDMETHOD(put_Baud)(VARIANT newVal) override;
    STDMETHOD(get_Checksum)(VARIANT* pVal) override;
    STDMETHOD(put_Checksum)(VARIANT newVal) override;
    STDMETHOD(get_ValueCount)(VARIANT* pVal) override;
    STDMETHOD(put_ValueCount)(VARIANT newVal) override;
    STDMETHOD(get_ValueNameAt)(VARIANT pos, BSTR* pVal) override;
    STDMETHOD(put_ValueNameAt)(VARIANT pos, BSTR newVal) override;
    STDMETHOD(get_ValueUnitAt)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(put_ValueUnitAt)(VARIANT pos, VARIANT newVal) override;
    STDMETHOD(get_ValueFactorAt)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(put_ValueFactorAt)(VARIANT pos, VARIANT newVal) override;
    STDMETHOD(get_ValueOffsetAt)(VARIANT pos, VARIANT* pVal) override;
    STDMETHOD(put_ValueOffsetAt)(VARIANT pos, VARIANT newVal) override;
    STDMETHOD(get_DeviceType)(VARIANT* pVal) override;
    STDMETHOD(put_DeviceType)(VARIANT newVal) override;
    STDMETHOD(get_Write)(VARIANT* pVal) override;
    STDMETHOD(put_Write)(VARIANT newVal) override;
    STDMETHOD(get_PreCommand)(VARIANT* pVal) override;
    STDMETHOD(put_PreCommand)(VARIANT newVal) override;
    STDMETHOD(get_ExpectedResult)(VARIANT* pVal) override;
    STDMETHOD(put_ExpectedResult)(VARIANT newVal) override;
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) override;
    STDMETHOD(put_Hysteresis)(VARIANT newVal) override;
    STDMETHOD(get_UseField2)(VARIANT* pVal) override;
    STDMETHOD(put_UseField2)(VARIANT newVal) override;

private:
    struct Value {
        CString name;
        std::int16_t offset = 0;
        std::int16_t factor = 0;
        BYTE unit = 0;
    };

    void Reset();
    // The position argument as an index of a value; `logText` (level 3) when it names none.
    HRESULT Position(const VARIANT& pos, std::size_t& index, const char* logText) const;
    // Factor and offset puts: -32.7 to +32.7 in thousandths, else `fallback` and E_INVALIDARG.
    HRESULT PutScaled(const VARIANT& pos, const VARIANT& value, std::int16_t Value::*field, std::int16_t fallback,
                      const char* posText, const char* rangeText);
    HRESULT GetScaled(const VARIANT& pos, VARIANT* out, std::int16_t Value::*field, const char* posText) const;
    static HRESULT GetFlag(bool flag, VARIANT* out);

    CString m_command;
    BYTE m_modeBits = 0;
    std::int32_t m_baud = 9600;
    bool m_checksum = false;
    bool m_write = false;
    bool m_useField2 = false;
    std::uint16_t m_hysteresis = 0;
    BYTE m_preCommand = 0;
    BYTE m_deviceType = 'D';
    BYTE m_expectedResult = 0;
    std::vector<Value> m_values;
};
