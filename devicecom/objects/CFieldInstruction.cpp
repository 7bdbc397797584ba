#include "devicecom/objects/CFieldInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"
#include "devicecom/objects/RecordNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr std::array<std::int32_t, 7> kBaudRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600};
constexpr std::int32_t kDefaultBaud = 9600;
constexpr LONG kFixedBytes = 9;
constexpr int kNameWidth = 31;
constexpr BYTE kChecksumBit = 0x80;
constexpr BYTE kWriteBit = 0x40;
constexpr BYTE kField2Bit = 0x20;
constexpr BYTE kModeBits = 0x03;
// The value arrives as a float: the limit is compared in the same precision, so 32.7 itself fits.
constexpr float kScaleLimit = 32.7f;

} // namespace

void CFieldInstruction::Reset() {
    m_command.Empty();
    m_modeBits = 0;
    m_baud = kDefaultBaud;
    m_checksum = m_write = m_useField2 = false;
    m_hysteresis = 0;
    m_preCommand = 0;
    m_deviceType = 'D';
    m_expectedResult = 0;
    m_values.clear();
}

bool CFieldInstruction::build(const BYTE* data, LONG length) {
    Reset();
    if (data == nullptr || length < kFixedBytes) {
        LogLine(CMonitor::Notice, "CFieldInstruction::build - invalid size");
        return false;
    }
    CRecordCursor record(data, static_cast<ULONG>(length));
    m_baud = record.ReadAt<BYTE>(0) * 300;
    const BYTE flags = record.ReadAt<BYTE>(1);
    m_checksum = (flags & kChecksumBit) != 0;
    m_write = (flags & kWriteBit) != 0;
    m_useField2 = (flags & kField2Bit) != 0;
    m_modeBits = flags & kModeBits;
    m_preCommand = record.ReadAt<BYTE>(2);
    m_hysteresis = record.ReadAt<std::uint16_t>(3);
    m_deviceType = record.ReadAt<BYTE>(5);
    m_expectedResult = record.ReadAt<BYTE>(6);
    const BYTE count = record.ReadAt<BYTE>(8);
    if (count > kMaxValues) {
        LogLine(CMonitor::Error, "CFieldInstruction::build - invalid value count");
        return true;
    }
    m_values.resize(count);
    // Texts end at their zero; one that runs to the record's end is taken without it.
    const auto text = [&](LONG& position) {
        const auto* start = reinterpret_cast<const char*>(data + position);
        const auto* end = static_cast<const char*>(std::memchr(start, 0, static_cast<std::size_t>(length - position)));
        const LONG size = end != nullptr ? static_cast<LONG>(end - start) : length - position;
        position += size + 1;
        return CString(start, static_cast<int>(size));
    };
    LONG position = kFixedBytes;
    m_command = text(position);
    for (Value& value : m_values) {
        if (position + 5 > length)
            break;
        record.Seek(static_cast<ULONG>(position));
        record.Read(value.offset);
        record.Read(value.factor);
        record.Read(value.unit);
        position += 5;
    }
    for (Value& value : m_values) {
        if (position >= length)
            break;
        const bool terminated = std::memchr(data + position, 0, static_cast<std::size_t>(length - position)) != nullptr;
        const CString name = text(position);
        if (terminated)
            value.name = name;
    }
    return true;
}

bool CFieldInstruction::stream(zuk::DString& out) {
    out.leere();
    const BYTE flags = static_cast<BYTE>((m_checksum ? kChecksumBit : 0) | (m_write ? kWriteBit : 0) |
                                         (m_useField2 ? kField2Bit : 0) | (m_modeBits & kModeBits));
    BYTE fixed[kFixedBytes] = {};
    CRecordCursor head(fixed, kFixedBytes);
    head.Write(static_cast<BYTE>(m_baud / 300));
    head.Write(flags);
    head.Write(m_preCommand);
    head.Write(m_hysteresis);
    head.Write(m_deviceType);
    head.Write(m_expectedResult);
    head.Write(static_cast<BYTE>(0));
    head.Write(static_cast<BYTE>(m_values.size()));
    out.addstr(reinterpret_cast<const char*>(fixed), kFixedBytes);
    out.addstr(m_command, m_command.GetLength() + 1);
    for (const Value& value : m_values) {
        BYTE triple[5] = {};
        CRecordCursor entry(triple, sizeof triple);
        entry.Write(value.offset);
        entry.Write(value.factor);
        entry.Write(value.unit);
        out.addstr(reinterpret_cast<const char*>(triple), sizeof triple);
    }
    for (const Value& value : m_values)
        out.addstr(value.name, value.name.GetLength() + 1);
    return true;
}

HRESULT CFieldInstruction::Position(const VARIANT& pos, std::size_t& index, const char* logText) const {
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(pos, position);
    if (FAILED(hr))
        return hr;
    if (position < 0 || static_cast<std::size_t>(position) >= m_values.size()) {
        LogLine(CMonitor::Error, logText);
        return E_INVALIDARG;
    }
    index = static_cast<std::size_t>(position);
    return S_OK;
}

HRESULT CFieldInstruction::GetFlag(bool flag, VARIANT* out) {
    if (out == nullptr)
        return E_POINTER;
    CVariantArg::WriteBoolBits(out, flag ? 1 : 0);
    return S_OK;
}

STDMETHODIMP CFieldInstruction::get_Command(BSTR* pVal) {
    return get(static_cast<const char*>(m_command), pVal);
}

STDMETHODIMP CFieldInstruction::put_Command(BSTR newVal) {
    m_command = newVal == nullptr ? CString() : CBusText::FromBstr(newVal);
    return S_OK;
}

STDMETHODIMP CFieldInstruction::get_Baud(VARIANT* pVal) {
    return get(m_baud, pVal);
}

STDMETHODIMP CFieldInstruction::put_Baud(VARIANT newVal) {
    std::int32_t baud = 0;
    const HRESULT hr = put(baud, newVal);
    if (FAILED(hr))
        return hr;
    if (std::find(kBaudRates.begin(), kBaudRates.end(), baud) == kBaudRates.end()) {
        LogLine(CMonitor::Info, "CFieldInstruction::put_Baud - invalid baud rate");
        baud = kDefaultBaud;
    }
    m_baud = baud;
    return S_OK;
}

STDMETHODIMP CFieldInstruction::get_Checksum(VARIANT* pVal) {
    return GetFlag(m_checksum, pVal);
}

STDMETHODIMP CFieldInstruction::put_Checksum(VARIANT newVal) {
    return put(m_checksum, newVal);
}

STDMETHODIMP CFieldInstruction::get_ValueCount(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_values.size()), pVal);
}

STDMETHODIMP CFieldInstruction::put_ValueCount(VARIANT newVal) {
    std::int32_t count = 0;
    const HRESULT hr = put(count, newVal);
    if (FAILED(hr))
        return hr;
    if (count < 0 || count > kMaxValues) {
        // A record with more values would be refused by the device and by a later build.
        LogLine(CMonitor::Error, "CFieldInstruction::put_ValueCount - invalid value count");
        return E_INVALIDARG;
    }
    m_values.resize(static_cast<std::size_t>(count));
    return S_OK;
}

STDMETHODIMP CFieldInstruction::get_ValueNameAt(VARIANT pos, BSTR* pVal) {
    if (pVal == nullptr)
        return E_INVALIDARG;
    std::size_t index = 0;
    const HRESULT hr = Position(pos, index, "CFieldInstruction::get_ValueNameAt - invalid pos");
    if (hr == E_INVALIDARG)
        return S_OK;
    return FAILED(hr) ? hr : get(static_cast<const char*>(m_values[index].name), pVal);
}

STDMETHODIMP CFieldInstruction::put_ValueNameAt(VARIANT pos, BSTR newVal) {
    std::size_t index = 0;
    const HRESULT hr = Position(pos, index, "CFieldInstruction::put_ValueNameAt - invalid pos");
    if (FAILED(hr))
        return hr;
    CString name = CBusText::FromBstr(newVal);
    CBusText::Cut(name, kNameWidth, CMonitor::Info,
                  "CFieldInstruction::put_ValueNameAt - name length cutted to 31 bytes");
    m_values[index].name = name;
    return S_OK;
}

STDMETHODIMP CFieldInstruction::get_ValueUnitAt(VARIANT pos, VARIANT* pVal) {
    if (pVal == nullptr)
        return E_INVALIDARG;
    std::size_t index = 0;
    const HRESULT hr = Position(pos, index, "CFieldInstruction::get_ValueUnitAt - invalid pos");
    return FAILED(hr) ? hr : get(m_values[index].unit, pVal);
}

STDMETHODIMP CFieldInstruction::put_ValueUnitAt(VARIANT pos, VARIANT newVal) {
    std::size_t index = 0;
    const HRESULT hr = Position(pos, index, "CFieldInstruction::put_ValueUnitAt - invalid pos");
    return FAILED(hr) ? hr : put(m_values[index].unit, newVal);
}

HRESULT CFieldInstruction::GetScaled(const VARIANT& pos, VARIANT* out, std::int16_t Value::*field,
                                     const char* posText) const {
    if (out == nullptr)
        return E_INVALIDARG;
    std::size_t index = 0;
    const HRESULT hr = Position(pos, index, posText);
    if (FAILED(hr))
        return hr;
    CVariantArg::Write(out, static_cast<float>(m_values[index].*field / 1000.0));
    return S_OK;
}

HRESULT CFieldInstruction::PutScaled(const VARIANT& pos, const VARIANT& value, std::int16_t Value::*field,
                                     std::int16_t fallback, const char* posText, const char* rangeText) {
    std::size_t index = 0;
    HRESULT hr = Position(pos, index, posText);
    if (FAILED(hr))
        return hr;
    float number = 0.0f;
    hr = CVariantArg::Read(value, number);
    if (FAILED(hr))
        return hr;
    if (!(std::fabs(number) <= kScaleLimit)) {
        LogLine(CMonitor::Error, rangeText);
        m_values[index].*field = fallback;
        return E_INVALIDARG;
    }
    const double product = number * 1000.0;
    m_values[index].*field = static_cast<std::int16_t>(std::trunc(product + (product > 0 ? 0.0001 : -0.0001)));
    return S_OK;
}

STDMETHODIMP CFieldInstruction::get_ValueFactorAt(VARIANT pos, VARIANT* pVal) {
    return GetScaled(pos, pVal, &Value::factor, "CFieldInstruction::get_ValueFactorAt - invalid pos");
}

STDMETHODIMP CFieldInstruction::put_ValueFactorAt(VARIANT pos, VARIANT newVal) {
    return PutScaled(
        pos, newVal, &Value::factor, 1, "CFieldInstruction::put_ValueFactorAt - invalid pos",
        "CFieldInstruction::put_ValueFactorAt - factor exceeds possible range(-32...+32) - setting to one");
}

STDMETHODIMP CFieldInstruction::get_ValueOffsetAt(VARIANT pos, VARIANT* pVal) {
    return GetScaled(pos, pVal, &Value::offset, "CFieldInstruction::get_ValueOffsetAt - invalid pos");
}

STDMETHODIMP CFieldInstruction::put_ValueOffsetAt(VARIANT pos, VARIANT newVal) {
    return PutScaled(
        pos, newVal, &Value::offset, 0, "CFieldInstruction::put_ValueOffsetAt - invalid pos",
        "CFieldInstruction::put_ValueOffsetAt - offset exceeds possible range(-32...+32) - setting to zero");
}

STDMETHODIMP CFieldInstruction::get_DeviceType(VARIANT* pVal) {
    return get(m_deviceType, pVal);
}

STDMETHODIMP CFieldInstruction::put_DeviceType(VARIANT newVal) {
    return put(m_deviceType, newVal);
}

STDMETHODIMP CFieldInstruction::get_Write(VARIANT* pVal) {
    return GetFlag(m_write, pVal);
}

STDMETHODIMP CFieldInstruction::put_Write(VARIANT newVal) {
    return put(m_write, newVal);
}

STDMETHODIMP CFieldInstruction::get_PreCommand(VARIANT* pVal) {
    return get(m_preCommand, pVal);
}

STDMETHODIMP CFieldInstruction::put_PreCommand(VARIANT newVal) {
    return put(m_preCommand, newVal);
}

STDMETHODIMP CFieldInstruction::get_ExpectedResult(VARIANT* pVal) {
    return get(m_expectedResult, pVal);
}

STDMETHODIMP CFieldInstruction::put_ExpectedResult(VARIANT newVal) {
    return put(m_expectedResult, newVal);
}

STDMETHODIMP CFieldInstruction::get_Hysteresis(VARIANT* pVal) {
    return get(static_cast<float>(m_hysteresis / 1000.0), pVal);
}

STDMETHODIMP CFieldInstruction::put_Hysteresis(VARIANT newVal) {
    float hysteresis = 0.0f;
    const HRESULT hr = put(hysteresis, newVal);
    if (SUCCEEDED(hr))
        m_hysteresis = LowWordOfRounded(hysteresis * 1000.0);
    return hr;
}

STDMETHODIMP CFieldInstruction::get_UseField2(VARIANT* pVal) {
    return GetFlag(m_useField2, pVal);
}

STDMETHODIMP CFieldInstruction::put_UseField2(VARIANT newVal) {
    return put(m_useField2, newVal);
}
