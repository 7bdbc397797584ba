#include "devicecom/api/NYXWirelessConfigData.h"

#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

#include <algorithm>

using namespace QXL_VARDO;

void NYXWirelessConfigData::SetTable(const BYTE* bytes, std::size_t count) {
    std::copy_n(bytes, std::min(count, kTableSize), m_table.begin());
}

STDMETHODIMP NYXWirelessConfigData::GetValueAt(VARIANT varPos, VARIANT* varComPort, VARIANT* varProtocol,
                                               VARIANT* varStatus, VARIANT* varBaudrate, VARIANT* varDataformat) {
    if (!varComPort || !varProtocol || !varStatus || !varBaudrate || !varDataformat)
        return E_POINTER;
    return Guarded("NYXWirelessConfigData::GetValueAt - unknown exception caught", S_OK, [&]() -> HRESULT {
        // The position is taken as the caller's integer without conversion; only three entries exist.
        const std::size_t entry = varPos.uiVal;
        if (entry >= kEntries) {
            LogLine(CMonitor::Error, "NYXWirelessConfigData::GetValueAt - invalid index");
            return E_INVALIDARG;
        }
        const BYTE* bytes = m_table.data() + entry * kEntrySize;
        CVariantArg::Write<BYTE>(varComPort, bytes[0]);
        CVariantArg::Write<BYTE>(varProtocol, bytes[1]);
        CVariantArg::Write<BYTE>(varStatus, bytes[2]);
        CVariantArg::Write<BYTE>(varBaudrate, static_cast<BYTE>(bytes[3] >> 4));
        CVariantArg::Write<BYTE>(varDataformat, static_cast<BYTE>(bytes[3] & 0x0F));
        return S_OK;
    });
}

STDMETHODIMP NYXWirelessConfigData::SetValueAt(VARIANT varPos, VARIANT varComPort, VARIANT varProtocol,
                                               VARIANT varStatus, VARIANT varBaudrate, VARIANT varDataformat) {
    return Guarded("NYXWirelessConfigData::SetValueAt - unknown exception caught", S_OK, [&]() -> HRESULT {
        std::uint16_t entry = 0;
        BYTE port = 0, protocol = 0, status = 0, format = 0;
        HRESULT hr = CVariantArg::Read(varPos, entry);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(varComPort, port);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(varProtocol, protocol);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(varStatus, status);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(varDataformat, format);
        if (FAILED(hr))
            return hr;
        if (entry >= kEntries) {
            LogLine(CMonitor::Error, "NYXWirelessConfigData::SetValueAt - invalid index");
            return E_INVALIDARG;
        }
        BYTE* bytes = m_table.data() + entry * kEntrySize;
        bytes[0] = port;
        bytes[1] = protocol;
        bytes[2] = status;
        bytes[3] = static_cast<BYTE>(format + 16 * varBaudrate.bVal);
        return S_OK;
    });
}
