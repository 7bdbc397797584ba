// The wireless receivers' configuration table: three entries of five bytes (COM port, radio
// protocol, status, baud rate and data format codes, one byte carried as the device sent it),
// kept exactly as it travels to and from the device.
#pragma once

#include "com/CComCoClass.h"
#include "com/CComObjectRootEx.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/VardoApiInterfaces.h"

#include <array>

class NYXWirelessConfigData : public CComObjectRootEx<CComSingleThreadModel>,
                              public CComCoClass<NYXWirelessConfigData, &CLSID_NYXWirelessConfigData>,
                              public IDispatchImpl<INYXWirelessConfigData> {
public:
    static constexpr std::size_t kEntries = 3;
    static constexpr std::size_t kEntrySize = 5;
    static constexpr std::size_t kTableSize = kEntries * kEntrySize;

    BEGIN_COM_MAP(NYXWirelessConfigData)
    COM_INTERFACE_ENTRY(INYXWirelessConfigData)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Copies at most the table's 15 bytes from the start of a device reply.
    void SetTable(const BYTE* bytes, std::size_t count);
    const std::array<BYTE, kTableSize>& Table() const { return m_table; }

    STDMETHOD(GetValueAt)
    (VARIANT varPos, VARIANT* varComPort, VARIANT* varProtocol, VARIANT* varStatus, VARIANT* varBaudrate,
     VARIANT* varDataformat) override;
    STDMETHOD(SetValueAt)
    (VARIANT varPos, VARIANT varComPort, VARIANT varProtocol, VARIANT varStatus, VARIANT varBaudrate,
     VARIANT varDataformat) override;

private:
    std::array<BYTE, kTableSize> m_table{};
};
