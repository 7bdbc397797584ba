// One wireless M-Bus telegram (EN 13757-4) from the logged data; its data records are decoded by
// the M-Bus user-data parser.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "mbus/CMBusFrame.h"
#include "mbus/CUDFilter.h"
#include "devicecom/typelib/VardoApiInterfaces.h"

#include <memory>
#include <vector>

class NYXWirelessMbusDataCollection
    : public CDataCollection<NYXWirelessMbusDataCollection, &CLSID_NYXWirelessMbusDataCollection,
                             INYXWirelessMbusDataCollection> {
public:
    // False (logged) for a telegram of fewer than 7 or more than 106 bytes, or whose L-field
    // does not fit its bytes.
    bool Build(const BYTE* data, unsigned long length);
    std::size_t ValueCount() const;
    // The decoded value at pos: value, unit text, unit code (the VIF) and type text, and result
    // 1; S_FALSE (1) then. A pos past the values sets result to 0 and returns S_OK.
    HRESULT GetDataAt(std::uint32_t pos, double& value, CString& unit, BYTE& unitCode, CString& type,
                      std::int32_t& result) const;

    STDMETHOD(get_varLength)(VARIANT* pVal) override;
    STDMETHOD(get_varCField)(VARIANT* pVal) override;
    STDMETHOD(get_varAdress)(VARIANT*) override { return S_OK; }
    STDMETHOD(get_varUserData)(VARIANT*) override { return S_OK; }
    // The member above for pos, the VARIANT's 32-bit value: Value as VT_R8, varUnit as VT_UI1
    // and Result as VT_I4; the outputs other than Result are left alone for a pos past the values.
    STDMETHOD(GetDataAt)
    (VARIANT pos, VARIANT* Value, BSTR* Unit, VARIANT* varUnit, BSTR* TypeOf, VARIANT* Result) override;

private:
    std::vector<BYTE> m_telegram;
    // Declared in this order so that the parser, which refers to the frame, goes first.
    std::unique_ptr<CMBusFrame> m_frame;
    std::unique_ptr<CUDFilter> m_filter;
};
