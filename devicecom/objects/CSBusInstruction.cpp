#include "devicecom/objects/CSBusInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr int kSBusNameWidth = 31;
constexpr std::size_t kSBusFixedBytes = 12;
constexpr std::size_t kTripleBytes = 5;

} // namespace

void CSBusInstruction::Reset() {
    m_baud = m_mode = m_pcdAddress = m_pcdCommand = 0;
    m_pcdElement = 0;
    m_dataCount = m_errorCount = 0;
    m_hysteresis = 0;
    m_preCommand = m_valueCount = 0;
    m_values.clear();
}

bool CSBusInstruction::build(const BYTE* data, LONG length) {
    Reset();
    BufInit(data, data == nullptr ? 0 : static_cast<ULONG>(length < 0 ? 0 : length));
    int ok = BufRead(m_baud) & BufRead(m_mode) & BufRead(m_pcdAddress) & BufRead(m_pcdCommand) & BufRead(m_pcdElement) &
             BufRead(m_dataCount) & BufRead(m_errorCount) & BufRead(m_hysteresis) & BufRead(m_preCommand) &
             BufRead(m_valueCount);
    m_values.resize(m_valueCount);
    for (Value& value : m_values)
        ok &= BufRead(value.offset) & BufRead(value.factor) & BufRead(value.unit);
    for (Value& value : m_values) {
        BYTE size = 0;
        char name[256] = {};
        ok &= BufRead(size);
        ok &= BufRead(name, size);
        value.name = CString(name, size);
    }
    if (!ok || !BufAtEnd()) {
        LogLine(CMonitor::Notice, "CSBusInstruction::build - invalid buffer size");
        return false;
    }
    return true;
}

bool CSBusInstruction::stream(zuk::DString& out) {
    out.leere();
    if (m_values.size() < m_valueCount) {
        LogLine(CMonitor::Notice, "CSBusInstruction::stream - invalid buffer size");
        return false;
    }
    std::size_t length = kSBusFixedBytes + kTripleBytes * m_valueCount;
    for (std::size_t i = 0; i < m_valueCount; ++i)
        length += static_cast<std::size_t>(m_values[i].name.GetLength()) + 1;
    std::vector<BYTE> record(length, 0);
    BufInit(record.data(), static_cast<ULONG>(length));
    int ok = BufWrite(m_baud) & BufWrite(m_mode) & BufWrite(m_pcdAddress) & BufWrite(m_pcdCommand) &
             BufWrite(m_pcdElement) & BufWrite(m_dataCount) & BufWrite(m_errorCount) & BufWrite(m_hysteresis) &
             BufWrite(m_preCommand) & BufWrite(m_valueCount);
    for (std::size_t i = 0; i < m_valueCount; ++i)
        ok &= BufWrite(m_values[i].offset) & BufWrite(m_values[i].factor) & BufWrite(m_values[i].unit);
    for (std::size_t i = 0; i < m_valueCount; ++i) {
        const CString& name = m_values[i].name;
        ok &= BufWrite(static_cast<BYTE>(name.GetLength())) & BufWrite(name.GetString(), name.GetLength());
    }
    if (!ok) {
        LogLine(CMonitor::Notice, "CSBusInstruction::stream - invalid buffer size");
        return false;
    }
    out.addstr(reinterpret_cast<const char*>(record.data()), static_cast<long>(length));
    return true;
}

STDMETHODIMP CSBusInstruction::put_m_ucValueCnt(VARIANT newVal) {
    BYTE count = 0;
    if (FAILED(put(count, newVal)))
        return S_OK;
    m_valueCount = count;
    m_values.assign(count, Value{});
    return S_OK;
}

HRESULT CSBusInstruction::Index(const VARIANT& vPos, const char* logText, std::size_t& index) const {
    BYTE position = 0;
    const HRESULT hr = CVariantArg::Read(vPos, position);
    if (FAILED(hr))
        return hr;
    if (position >= m_values.size()) {
        LogLine(CMonitor::Error, logText);
        return E_INVALIDARG;
    }
    index = position;
    return S_OK;
}

template <class T>
HRESULT CSBusInstruction::GetAt(const VARIANT& vPos, VARIANT* out, T Value::*field, const char* logText) {
    if (out == nullptr)
        return E_INVALIDARG;
    std::size_t index = 0;
    const HRESULT hr = Index(vPos, logText, index);
    return FAILED(hr) ? hr : get(m_values[index].*field, out);
}

template <class T>
HRESULT CSBusInstruction::PutAt(const VARIANT& vPos, const VARIANT& value, T Value::*field, const char* logText) {
    std::size_t index = 0;
    const HRESULT hr = Index(vPos, logText, index);
    return FAILED(hr) ? hr : put(m_values[index].*field, value);
}

STDMETHODIMP CSBusInstruction::get_m_OffsetAt(VARIANT vPos, VARIANT* pVal) {
    return GetAt(vPos, pVal, &Value::offset, "CSBusInstruction::get_m_OffsetAt - invalid pos");
}

STDMETHODIMP CSBusInstruction::put_m_OffsetAt(VARIANT vPos, VARIANT newVal) {
    return PutAt(vPos, newVal, &Value::offset, "CSBusInstruction::put_m_OffsetAt - invalid pos");
}

STDMETHODIMP CSBusInstruction::get_m_FactorAt(VARIANT vPos, VARIANT* pVal) {
    return GetAt(vPos, pVal, &Value::factor, "CSBusInstruction::get_m_FactorAt - invalid pos");
}

STDMETHODIMP CSBusInstruction::put_m_FactorAt(VARIANT vPos, VARIANT newVal) {
    return PutAt(vPos, newVal, &Value::factor, "CSBusInstruction::put_m_FactorAt - invalid pos");
}

STDMETHODIMP CSBusInstruction::get_m_UnitAt(VARIANT vPos, VARIANT* pVal) {
    return GetAt(vPos, pVal, &Value::unit, "CSBusInstruction::get_m_arrayUnits - invalid pos");
}

STDMETHODIMP CSBusInstruction::put_m_UnitAt(VARIANT vPos, VARIANT newVal) {
    return PutAt(vPos, newVal, &Value::unit, "CSBusInstruction::put_m_UnitAt - invalid pos");
}

STDMETHODIMP CSBusInstruction::get_m_NameAt(VARIANT vPos, BSTR* pVal) {
    if (pVal == nullptr)
        return E_INVALIDARG;
    std::size_t index = 0;
    const HRESULT hr = Index(vPos, "CSBusInstruction::get_m_NameAt - invalid pos", index);
    return FAILED(hr) ? hr : get(static_cast<const char*>(m_values[index].name), pVal);
}

STDMETHODIMP CSBusInstruction::put_m_NameAt(VARIANT vPos, BSTR newVal) {
    std::size_t index = 0;
    const HRESULT hr = Index(vPos, "CSBusInstruction::put_m_NameAt - invalid pos", index);
    if (FAILED(hr))
        return hr;
    CString name = CBusText::FromBstr(newVal);
    CBusText::Cut(name, kSBusNameWidth, CMonitor::Info,
                  "CSBusInstruction::put_m_NameAt - name length cutted to 31 bytes");
    m_values[index].name = name;
    return S_OK;
}
