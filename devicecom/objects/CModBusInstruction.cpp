#include "devicecom/objects/CModBusInstruction.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/objects/RecordNumbers.h"

#include <algorithm>
#include <array>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr std::array<std::int32_t, 7> kModBusBaudRates = {1200, 2400, 4800, 9600, 19200, 38400, 57600};
constexpr std::int32_t kModBusDefaultBaud = 9600;
constexpr LONG kModBusFixedBytes = 11;
constexpr std::uint16_t kMaxWordSize = 128;
constexpr long kMaxRecordBytes = 255;
constexpr BYTE kAsciiBit = 0x80;
constexpr BYTE kInvertedBit = 0x40;
constexpr char kParityLetters[] = {'N', 'E', 'O', '2'};

} // namespace

void CModBusInstruction::Reset() {
    m_valueCount = 0;
    m_wordSize = m_parameterIndex = m_hysteresis = 0;
    m_preCommand = 0;
    m_function = m_address = m_transportLayer = 0;
    m_ascii = m_inverted = false;
    m_parity = 0;
    m_baud = kModBusDefaultBaud;
    m_values.Clear();
}

bool CModBusInstruction::build(const BYTE* data, LONG length) {
    Reset();
    if (data == nullptr || length < kModBusFixedBytes) {
        LogLine(CMonitor::Warning, "CModBusInstruction::build - invalid size");
        return false;
    }
    return Guarded("CModBusInstruction::build - exception", false, [&] {
        m_baud = data[0] * 300;
        m_ascii = (data[1] & kAsciiBit) != 0;
        m_inverted = (data[1] & kInvertedBit) != 0;
        m_transportLayer = (data[1] >> 4) & 3;
        m_parity = data[1] & 0x0F;
        m_address = data[2];
        m_function = data[3];
        CRecordCursor record(data, static_cast<ULONG>(length));
        m_parameterIndex = record.ReadBigEndianAt<std::uint16_t>(4);
        m_wordSize = data[6];
        m_hysteresis = record.ReadAt<std::uint16_t>(7);
        m_preCommand = data[9] & 0x3F;
        m_valueCount = data[10];
        return m_values.Build(data, length, kModBusFixedBytes, static_cast<std::size_t>(m_valueCount));
    });
}

bool CModBusInstruction::CheckRecordLength(const zuk::DString& out, const char* logText) {
    if (out.laenge() <= kMaxRecordBytes)
        return true;
    LogLine(CMonitor::Error, logText);
    return false;
}

bool CModBusInstruction::stream(zuk::DString& out) {
    out.leere();
    if (m_valueCount > static_cast<std::int32_t>(CModBusValueList::kMaxValues)) {
        LogLine(CMonitor::Error, "CModBusInstruction::stream - value count exceeds maximum of 40!");
        return false;
    }
    if (static_cast<std::size_t>(m_valueCount) != m_values.Count()) {
        LogLine(CMonitor::Error, "CModBusInstruction::stream - value count does not fit");
        return false;
    }
    const BYTE flags = static_cast<BYTE>(m_parity | (m_ascii ? kAsciiBit : 0) | (m_inverted ? kInvertedBit : 0) |
                                         (m_transportLayer & 3) << 4);
    out << static_cast<unsigned char>(m_baud / 300) << static_cast<unsigned char>(flags)
        << static_cast<unsigned char>(m_address) << static_cast<unsigned char>(m_function);
    QXL_VARDO::AppendBigEndian(out, m_parameterIndex);
    out << static_cast<unsigned char>(m_wordSize);
    QXL_VARDO::AppendLittleEndian(out, m_hysteresis);
    out << static_cast<unsigned char>(m_preCommand) << static_cast<unsigned char>(m_valueCount);
    m_values.Stream(out);
    return CheckRecordLength(out, "CModBusInstruction::stream - configuration data is too long!");
}

STDMETHODIMP CModBusInstruction::get_Address(VARIANT* pVal) {
    return get(m_address, pVal);
}

STDMETHODIMP CModBusInstruction::put_Address(VARIANT newVal) {
    std::int32_t address = 0;
    const HRESULT hr = put(address, newVal);
    if (FAILED(hr))
        return hr;
    if (address < 0 || address > 255) {
        LogLine(CMonitor::Info, "CModBusInstruction::put_Address - invalid address");
        return E_INVALIDARG;
    }
    m_address = address;
    return S_OK;
}

STDMETHODIMP CModBusInstruction::get_Baud(VARIANT* pVal) {
    return get(m_baud, pVal);
}

STDMETHODIMP CModBusInstruction::put_Baud(VARIANT newVal) {
    std::int32_t baud = 0;
    const HRESULT hr = put(baud, newVal);
    if (FAILED(hr))
        return hr;
    if (std::find(kModBusBaudRates.begin(), kModBusBaudRates.end(), baud) == kModBusBaudRates.end()) {
        LogLine(CMonitor::Info, "CModBusInstruction::put_Baud - invalid baud rate");
        baud = kModBusDefaultBaud;
    }
    m_baud = baud;
    return S_OK;
}

STDMETHODIMP CModBusInstruction::get_ASCII(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_ascii ? 1 : 0), pVal);
}

STDMETHODIMP CModBusInstruction::put_ASCII(VARIANT newVal) {
    return put(m_ascii, newVal);
}

STDMETHODIMP CModBusInstruction::get_Function(VARIANT* pVal) {
    return get(m_function, pVal);
}

STDMETHODIMP CModBusInstruction::put_Function(VARIANT newVal) {
    std::uint16_t function = 0;
    const HRESULT hr = put(function, newVal);
    if (SUCCEEDED(hr))
        m_function = function;
    return hr;
}

STDMETHODIMP CModBusInstruction::get_ParameterIndex(VARIANT* pVal) {
    return get(m_parameterIndex, pVal);
}

STDMETHODIMP CModBusInstruction::put_ParameterIndex(VARIANT newVal) {
    return put(m_parameterIndex, newVal);
}

STDMETHODIMP CModBusInstruction::get_ValueCount(VARIANT* pVal) {
    return get(m_valueCount, pVal);
}

STDMETHODIMP CModBusInstruction::put_ValueCount(VARIANT newVal) {
    std::int32_t count = 0;
    const HRESULT hr = put(count, newVal);
    if (FAILED(hr))
        return hr;
    if (count < 0 || count > static_cast<std::int32_t>(CModBusValueList::kMaxValues)) {
        LogLine(CMonitor::Error, "CModBusInstruction::put_ValueCount - new value count exceeds maximum of 40!");
        return E_INVALIDARG;
    }
    m_valueCount = count;
    m_values.SetCount(static_cast<std::size_t>(count));
    return S_OK;
}

HRESULT CModBusInstruction::PutWordSize(std::uint16_t& wordSize, const VARIANT& value, const char* logText) {
    std::uint16_t size = 0;
    const HRESULT hr = CVariantArg::Read(value, size);
    if (FAILED(hr))
        return hr;
    if (size > kMaxWordSize) {
        LogLine(CMonitor::Notice, logText);
        wordSize = 0;
        return E_INVALIDARG;
    }
    wordSize = size;
    return S_OK;
}

HRESULT CModBusInstruction::PutHysteresis(std::uint16_t& hysteresis, const VARIANT& value) {
    float number = 0.0f;
    const HRESULT hr = CVariantArg::Read(value, number);
    if (SUCCEEDED(hr))
        hysteresis = LowWordOfRounded(number * 1000.0);
    return hr;
}

STDMETHODIMP CModBusInstruction::get_WordSize(VARIANT* pVal) {
    return get(m_wordSize, pVal);
}

STDMETHODIMP CModBusInstruction::put_WordSize(VARIANT newVal) {
    return PutWordSize(m_wordSize, newVal, "CModBusInstruction::put_WordSize - invalid size");
}

STDMETHODIMP CModBusInstruction::get_ValueFactorAt(VARIANT vPos, VARIANT* pVal) {
    return m_values.GetFactor(vPos, pVal);
}

STDMETHODIMP CModBusInstruction::put_ValueFactorAt(VARIANT vPos, VARIANT newVal) {
    return m_values.PutFactor(vPos, newVal);
}

STDMETHODIMP CModBusInstruction::get_ValueUnitAt(VARIANT vPos, VARIANT* pVal) {
    return m_values.GetUnit(vPos, pVal);
}

STDMETHODIMP CModBusInstruction::put_ValueUnitAt(VARIANT vPos, VARIANT newVal) {
    return m_values.PutUnit(vPos, newVal);
}

STDMETHODIMP CModBusInstruction::get_ValueDIFAt(VARIANT vPos, EN_VALUE_TYPE* pVal) {
    return m_values.GetType(vPos, pVal);
}

STDMETHODIMP CModBusInstruction::put_ValueDIFAt(VARIANT vPos, EN_VALUE_TYPE newVal) {
    return m_values.PutType(vPos, newVal);
}

STDMETHODIMP CModBusInstruction::get_ValueNameAt(VARIANT vPos, BSTR* pVal) {
    return m_values.GetName(vPos, pVal);
}

STDMETHODIMP CModBusInstruction::put_ValueNameAt(VARIANT vPos, BSTR newVal) {
    return m_values.PutName(vPos, newVal);
}

STDMETHODIMP CModBusInstruction::get_Parity(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    pVal->vt = VT_I1;
    pVal->cVal = m_parity < sizeof kParityLetters ? kParityLetters[m_parity] : 'N';
    return S_OK;
}

STDMETHODIMP CModBusInstruction::put_Parity(VARIANT newVal) {
    char letter = 0;
    const HRESULT hr = put(letter, newVal);
    if (FAILED(hr))
        return hr;
    const char* found = std::find(std::begin(kParityLetters), std::end(kParityLetters), letter);
    if (found != std::end(kParityLetters))
        m_parity = static_cast<BYTE>(found - std::begin(kParityLetters));
    return S_OK;
}

STDMETHODIMP CModBusInstruction::get_WordSizeMatchesValueDIFs(VARIANT* pVal) {
    return get(m_values.RegisterCount(m_function) - static_cast<std::int32_t>(m_wordSize), pVal);
}

STDMETHODIMP CModBusInstruction::get_Hysteresis(VARIANT* pVal) {
    return get(static_cast<float>(m_hysteresis / 1000.0), pVal);
}

STDMETHODIMP CModBusInstruction::put_Hysteresis(VARIANT newVal) {
    return PutHysteresis(m_hysteresis, newVal);
}

STDMETHODIMP CModBusInstruction::get_PreCommand(VARIANT* pVal) {
    return get(m_preCommand, pVal);
}

STDMETHODIMP CModBusInstruction::put_PreCommand(VARIANT newVal) {
    return put(m_preCommand, newVal);
}

STDMETHODIMP CModBusInstruction::get_InvertedValue(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_inverted ? 1 : 0), pVal);
}

STDMETHODIMP CModBusInstruction::put_InvertedValue(VARIANT newVal) {
    return put(m_inverted, newVal);
}

STDMETHODIMP CModBusInstruction::get_TransportLayer(VARIANT* pVal) {
    return get(static_cast<BYTE>(m_transportLayer), pVal);
}

STDMETHODIMP CModBusInstruction::put_TransportLayer(VARIANT newVal) {
    BYTE layer = 0;
    const HRESULT hr = put(layer, newVal);
    if (SUCCEEDED(hr))
        m_transportLayer = layer;
    return hr;
}
