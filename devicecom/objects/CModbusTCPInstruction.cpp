#include "devicecom/objects/CModbusTCPInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"
#include "devicecom/objects/CModBusInstruction.h"

#include <algorithm>
#include <cstdlib>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

// Offsets in the fixed settings.
constexpr ULONG kVersion = 0;
constexpr ULONG kIpAddress = 1;
constexpr ULONG kPort = 5;
constexpr ULONG kInverted = 7;
constexpr ULONG kSubAddress = 8;
constexpr ULONG kFunction = 9;
constexpr ULONG kParameterIndex = 10;
constexpr ULONG kWordSize = 12;
constexpr ULONG kFormatAndOrder = 14;
constexpr ULONG kHysteresis = 15;
constexpr ULONG kPreCommand = 17;
constexpr ULONG kValueCount = 20;

constexpr BYTE kRecordVersion = 1;
constexpr std::uint16_t kDefaultPort = 502;

} // namespace

CModbusTCPInstruction::CModbusTCPInstruction() {
    SetAt<BYTE>(kVersion, kRecordVersion);
    SetAt<std::uint16_t>(kPort, kDefaultPort);
    SetAt<BYTE>(kSubAddress, 255);
    SetAt<BYTE>(kFormatAndOrder, 2);
}

std::uint16_t CModbusTCPInstruction::BigEndianAt(ULONG offset) {
    return Header().ReadBigEndianAt<std::uint16_t>(offset);
}

void CModbusTCPInstruction::SetBigEndianAt(ULONG offset, std::uint16_t value) {
    CRecordCursor header = Header();
    header.Seek(offset) && header.WriteBigEndian(value);
}

template <class T> HRESULT CModbusTCPInstruction::PutAt(ULONG offset, const VARIANT& value) {
    T number{};
    const HRESULT hr = put(number, value);
    if (SUCCEEDED(hr))
        SetAt(offset, number);
    return hr;
}

bool CModbusTCPInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < static_cast<LONG>(kHeaderBytes)) {
        LogLine(CMonitor::Warning, "CModbusTCPInstruction::build - invalid size");
        return false;
    }
    std::copy_n(data, kHeaderBytes, m_header.begin());
    if (m_header[kVersion] != kRecordVersion) {
        LogLine(CMonitor::Warning, "CModbusTCPInstruction::build - invalid version");
        return false;
    }
    if (m_header[kValueCount] > CModBusValueList::kMaxValues) {
        LogLine(CMonitor::Warning, "CModbusTCPInstruction::build - value count would exceed maximum setting to 40");
        m_header[kValueCount] = CModBusValueList::kMaxValues;
    }
    return Guarded("CModbusTCPInstruction::build - exception", false, [&] {
        return m_values.Build(data, length, static_cast<LONG>(kHeaderBytes), m_header[kValueCount]);
    });
}

bool CModbusTCPInstruction::stream(zuk::DString& out) {
    out.leere();
    if (m_header[kValueCount] > CModBusValueList::kMaxValues) {
        LogLine(CMonitor::Error, "CModbusTCPInstruction::stream - value count exceeds maximum of 40!");
        return false;
    }
    if (m_header[kValueCount] != m_values.Count()) {
        LogLine(CMonitor::Error, "CModbusTCPInstruction::stream - value count does not fit");
        return false;
    }
    out.addstr(reinterpret_cast<const char*>(m_header.data()), kHeaderBytes);
    m_values.Stream(out);
    return CModBusInstruction::CheckRecordLength(out,
                                                 "CModbusTCPInstruction::stream - configuration data is too long!");
}

STDMETHODIMP CModbusTCPInstruction::get_SubAddress(VARIANT* pVal) {
    return get(At<BYTE>(kSubAddress), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_SubAddress(VARIANT newVal) {
    return PutAt<BYTE>(kSubAddress, newVal);
}

STDMETHODIMP CModbusTCPInstruction::get_IpAddress(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const std::uint32_t address = At<std::uint32_t>(kIpAddress);
    CString text;
    text.Format("%d.%d.%d.%d", static_cast<int>(address >> 24), static_cast<int>((address >> 16) & 0xFF),
                static_cast<int>((address >> 8) & 0xFF), static_cast<int>(address & 0xFF));
    pVal->vt = VT_BSTR;
    pVal->bstrVal = com::BstrFromCp1252(static_cast<const char*>(text));
    return S_OK;
}

STDMETHODIMP CModbusTCPInstruction::put_IpAddress(VARIANT newVal) {
    if (newVal.vt != VT_BSTR)
        return PutAt<std::uint32_t>(kIpAddress, newVal);
    const CString text = CBusText::FromBstr(newVal.bstrVal);
    std::uint32_t address = 0;
    int parts = 0;
    for (int start = 0; start <= text.GetLength(); ++parts) {
        const int dot = text.Find('.', start);
        const int end = dot < 0 ? text.GetLength() : dot;
        address = address << 8 | (static_cast<std::uint32_t>(std::atoi(text.Mid(start, end - start))) & 0xFF);
        start = end + 1;
    }
    if (parts != 4) {
        LogLine(CMonitor::Error, "CModbusTCPInstruction::put_IpAddress - invalid IP address");
        return S_FALSE;
    }
    SetAt(kIpAddress, address);
    return S_OK;
}

STDMETHODIMP CModbusTCPInstruction::get_Port(VARIANT* pVal) {
    return get(At<std::uint16_t>(kPort), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_Port(VARIANT newVal) {
    return PutAt<std::uint16_t>(kPort, newVal);
}

STDMETHODIMP CModbusTCPInstruction::get_Function(VARIANT* pVal) {
    return get(At<BYTE>(kFunction), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_Function(VARIANT newVal) {
    return PutAt<BYTE>(kFunction, newVal);
}

STDMETHODIMP CModbusTCPInstruction::get_ParameterIndex(VARIANT* pVal) {
    return get(BigEndianAt(kParameterIndex), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_ParameterIndex(VARIANT newVal) {
    std::uint16_t index = 0;
    const HRESULT hr = put(index, newVal);
    if (SUCCEEDED(hr))
        SetBigEndianAt(kParameterIndex, index);
    return hr;
}

STDMETHODIMP CModbusTCPInstruction::get_ValueCount(VARIANT* pVal) {
    return get(At<BYTE>(kValueCount), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_ValueCount(VARIANT newVal) {
    std::int32_t count = 0;
    const HRESULT hr = put(count, newVal);
    if (FAILED(hr))
        return hr;
    if (count < 0 || count > static_cast<std::int32_t>(CModBusValueList::kMaxValues)) {
        LogLine(CMonitor::Error, "CModbusTCPInstruction::put_ValueCount - new value count exceeds maximum of 40!");
        return E_INVALIDARG;
    }
    SetAt(kValueCount, static_cast<BYTE>(count));
    m_values.SetCount(static_cast<std::size_t>(count));
    return S_OK;
}

STDMETHODIMP CModbusTCPInstruction::get_WordSize(VARIANT* pVal) {
    return get(BigEndianAt(kWordSize), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_WordSize(VARIANT newVal) {
    std::uint16_t size = BigEndianAt(kWordSize);
    const HRESULT hr =
        CModBusInstruction::PutWordSize(size, newVal, "CModbusTCPInstruction::put_WordSize - invalid size");
    SetBigEndianAt(kWordSize, size);
    return hr;
}

STDMETHODIMP CModbusTCPInstruction::get_ValueFactorAt(VARIANT vPos, VARIANT* pVal) {
    return m_values.GetFactor(vPos, pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_ValueFactorAt(VARIANT vPos, VARIANT newVal) {
    return m_values.PutFactor(vPos, newVal);
}

STDMETHODIMP CModbusTCPInstruction::get_ValueUnitAt(VARIANT vPos, VARIANT* pVal) {
    return m_values.GetUnit(vPos, pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_ValueUnitAt(VARIANT vPos, VARIANT newVal) {
    return m_values.PutUnit(vPos, newVal);
}

STDMETHODIMP CModbusTCPInstruction::get_ValueDIFAt(VARIANT vPos, EN_VALUE_TYPE* pVal) {
    return m_values.GetType(vPos, pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_ValueDIFAt(VARIANT vPos, EN_VALUE_TYPE newVal) {
    return m_values.PutType(vPos, newVal);
}

STDMETHODIMP CModbusTCPInstruction::get_ValueNameAt(VARIANT vPos, BSTR* pVal) {
    return m_values.GetName(vPos, pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_ValueNameAt(VARIANT vPos, BSTR newVal) {
    return m_values.PutName(vPos, newVal);
}

HRESULT CModbusTCPInstruction::PutNibble(const VARIANT& value, int shift) {
    BYTE nibble = 0;
    const HRESULT hr = put(nibble, value);
    if (SUCCEEDED(hr)) {
        const BYTE kept = m_header[kFormatAndOrder] & static_cast<BYTE>(~(0x0F << shift));
        m_header[kFormatAndOrder] = static_cast<BYTE>(kept | (nibble & 0x0F) << shift);
    }
    return hr;
}

STDMETHODIMP CModbusTCPInstruction::get_DataFormat(VARIANT* pVal) {
    return get(static_cast<BYTE>(m_header[kFormatAndOrder] & 0x0F), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_DataFormat(VARIANT newVal) {
    return PutNibble(newVal, 0);
}

STDMETHODIMP CModbusTCPInstruction::get_WordSizeMatchesValueDIFs(VARIANT* pVal) {
    return get(m_values.RegisterCount(m_header[kFunction]) - static_cast<std::int32_t>(BigEndianAt(kWordSize)), pVal);
}

STDMETHODIMP CModbusTCPInstruction::get_Hysteresis(VARIANT* pVal) {
    return get(static_cast<float>(At<std::uint16_t>(kHysteresis) / 1000.0), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_Hysteresis(VARIANT newVal) {
    std::uint16_t hysteresis = 0;
    const HRESULT hr = CModBusInstruction::PutHysteresis(hysteresis, newVal);
    if (SUCCEEDED(hr))
        SetAt(kHysteresis, hysteresis);
    return hr;
}

STDMETHODIMP CModbusTCPInstruction::get_PreCommand(VARIANT* pVal) {
    return get(At<BYTE>(kPreCommand), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_PreCommand(VARIANT newVal) {
    return PutAt<BYTE>(kPreCommand, newVal);
}

STDMETHODIMP CModbusTCPInstruction::get_InvertedValue(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(At<BYTE>(kInverted)), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_InvertedValue(VARIANT newVal) {
    bool inverted = false;
    const HRESULT hr = put(inverted, newVal);
    if (SUCCEEDED(hr))
        SetAt<BYTE>(kInverted, inverted ? 1 : 0);
    return hr;
}

STDMETHODIMP CModbusTCPInstruction::get_DataByteOrder(VARIANT* pVal) {
    return get(static_cast<BYTE>(m_header[kFormatAndOrder] >> 4), pVal);
}

STDMETHODIMP CModbusTCPInstruction::put_DataByteOrder(VARIANT newVal) {
    return PutNibble(newVal, 4);
}
