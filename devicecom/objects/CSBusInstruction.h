// The S-Bus read instruction (entry kind 13): one read command to a PCD controller (station
// address, first element, element count) and per value of interest an offset, a factor in
// thousandths, a unit code and a name.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <vector>

class CSBusInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                         public CComCoClass<CSBusInstruction, &CLSID_SBusInstruction>,
                         public IDispatchImpl<ISBusInstruction>,
                         public CInstruction {
public:
    BEGIN_COM_MAP(CSBusInstruction)
    COM_INTERFACE_ENTRY(ISBusInstruction)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    bool build(const BYTE* data, LONG length) override;
    bool stream(zuk::DString& out) override;

    STDMETHOD(get_m_ucBaud)(VARIANT* pVal) override { return get(m_baud, pVal); }
    STDMETHOD(put_m_ucBaud)(VARIANT newVal) override { return put(m_baud, newVal); }
    STDMETHOD(get_m_ucMode)(VARIANT* pVal) override { return get(m_mode, pVal); }
    STDMETHOD(put_m_ucMode)(VARIANT newVal) override { return put(m_mode, newVal); }
    STDMETHOD(get_m_ucPcdAdr)(VARIANT* pVal) override { return get(m_pcdAddress, pVal); }
    STDMETHOD(put_m_ucPcdAdr)(VARIANT newVal) override { return put(m_pcdAddress, newVal); }
    STDMETHOD(get_m_ucPcdCmd)(VARIANT* pVal) override { return get(m_pcdCommand, pVal); }
    STDMETHOD(put_m_ucPcdCmd)(VARIANT newVal) override { return put(m_pcdCommand, newVal); }
    STDMETHOD(get_m_usPcdReg)(VARIANT* pVal) override { return get(m_pcdElement, pVal); }
    STDMETHOD(put_m_usPcdReg)(VARIANT newVal) override { return put(m_pcdElement, newVal); }
    STDMETHOD(get_m_ucDataCnt)(VARIANT* pVal) override { return get(m_dataCount, pVal); }
    STDMETHOD(put_m_ucDataCnt)(VARIANT newVal) override { return put(m_dataCount, newVal); }
    STDMETHOD(get_m_usHysterese)(VARIANT* pVal) override { return get(m_hysteresis, pVal); }
    STDMETHOD(put_m_usHysterese)(VARIANT newVal) override { return put(m_hysteresis, newVal); }
    STDMETHOD(get_m_ucPreCmd)(VARIANT* pVal) override { return get(m_preCommand, pVal); }
    STDMETHOD(put_m_ucPreCmd)(VARIANT newVal) override { return put(m_preCommand, newVal); }
    STDMETHOD(get_m_ucValueCnt)(VARIANT* pVal) override { return get(m_valueCount, pVal); }
    STDMETHOD(put_m_ucValueCnt)(VARIANT newVal) override;
    STDMETHOD(get_m_OffsetAt)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(put_m_OffsetAt)(VARIANT vPos, VARIANT newVal) override;
    STDMETHOD(get_m_FactorAt)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(put_m_FactorAt)(VARIANT vPos, VARIANT newVal) override;
    STDMETHOD(get_m_UnitAt)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(put_m_UnitAt)(VARIANT vPos, VARIANT newVal) override;
    STDMETHOD(get_m_NameAt)(VARIANT vPos, BSTR* pVal) override;
    STDMETHOD(put_m_NameAt)(VARIANT vPos, BSTR newVal) override;
    STDMETHOD(get_m_ucErrCnt)(VARIANT* pVal) override { return get(m_errorCount, pVal); }
    STDMETHOD(put_m_ucErrCnt)(VARIANT newVal) override { return put(m_errorCount, newVal); }

private:
    struct Value {
        std::int16_t offset = 0;
        std::int16_t factor = 1000;
        BYTE unit = 0;
        CString name;
    };

    void Reset();
    // The position argument as an index of a value; `logText` (level 3) and E_INVALIDARG when
    // it names none.
    HRESULT Index(const VARIANT& vPos, const char* logText, std::size_t& index) const;
    template <class T> HRESULT GetAt(const VARIANT& vPos, VARIANT* out, T Value::*field, const char* logText);
    template <class T> HRESULT PutAt(const VARIANT& vPos, const VARIANT& value, T Value::*field, const char* logText);

    BYTE m_baud = 32;
    BYTE m_mode = 0;
    BYTE m_pcdAddress = 0;
    BYTE m_pcdCommand = 0;
    std::uint16_t m_pcdElement = 0;
    BYTE m_dataCount = 0;
    BYTE m_errorCount = 0;
    std::uint16_t m_hysteresis = 0;
    BYTE m_preCommand = 0;
    BYTE m_valueCount = 0;
    std::vector<Value> m_values;
};
