#include "devicecom/objects/CModBusValueList.h"

#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"

using zuk::CMonitor;

namespace {

constexpr int kModBusNameWidth = 31;
constexpr std::int32_t kExponentBias = 15;
constexpr std::int32_t kMaxExponent = 15;

// Bytes one value of a type takes in the register data.
int TypeBytes(EN_VALUE_TYPE type) {
    switch (type) {
    case EN_VAL_SIGNED_BYTE:
    case EN_VAL_UNSIGNED_BYTE:
        return 1;
    case EN_VAL_SIGNED_DWORD:
    case EN_VAL_UNSIGNED_DWORD:
    case EN_VAL_32BIT_FLOAT:
        return 4;
    default:
        return 2;
    }
}

} // namespace

void CModBusValueList::Log(int level, const char* method, const char* text) const {
    const std::string line = m_owner + "::" + method + " - " + text;
    QXL_VARDO::LogLine(level, line.c_str());
}

bool CModBusValueList::Build(const BYTE* data, LONG length, LONG offset, std::size_t count) {
    m_values.assign(count, Value{});
    for (std::size_t i = 0; i < count; ++i) {
        if (length <= offset + static_cast<LONG>(i)) {
            Log(CMonitor::Warning, "build", "too less data for DIF");
            return false;
        }
        const BYTE descriptor = data[offset + static_cast<LONG>(i)];
        m_values[i].type = static_cast<EN_VALUE_TYPE>(descriptor >> 5);
        m_values[i].exponent = (descriptor & 0x1F) - kExponentBias;
    }
    LONG p = offset + static_cast<LONG>(count);
    for (Value& value : m_values) {
        const LONG nameLength = p + 2 <= length ? data[p + 1] : 0;
        if (p + 2 > length || nameLength > kModBusNameWidth || p + 2 + nameLength > length) {
            Log(CMonitor::Warning, "build", "too less data for unit&name");
            return false;
        }
        value.unit = data[p];
        value.name = CString(reinterpret_cast<const char*>(data + p + 2), static_cast<int>(nameLength));
        p += nameLength + 2;
    }
    return true;
}

void CModBusValueList::Stream(zuk::DString& out) const {
    for (const Value& value : m_values)
        out << static_cast<unsigned char>((value.type << 5) | ((value.exponent + kExponentBias) & 0x1F));
    for (const Value& value : m_values) {
        out << static_cast<unsigned char>(value.unit) << static_cast<unsigned char>(value.name.GetLength());
        out.addstr(value.name, value.name.GetLength());
    }
}

void CModBusValueList::SetCount(std::size_t count) {
    m_values.resize(count);
    for (Value& value : m_values) {
        value.type = EN_VAL_UNSIGNED_WORD;
        value.exponent = 0;
        value.unit = 0;
    }
}

std::int32_t CModBusValueList::RegisterCount(std::int32_t function) const {
    if (function == 1 || function == 2)
        return static_cast<std::int32_t>(m_values.size());
    int bytes = 0;
    for (const Value& value : m_values)
        bytes += TypeBytes(value.type);
    return bytes / 2;
}

HRESULT CModBusValueList::Index(const VARIANT& pos, const char* method, std::size_t& index) const {
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(pos, position);
    if (FAILED(hr))
        return hr;
    if (position < 0 || static_cast<std::size_t>(position) >= m_values.size()) {
        Log(CMonitor::Error, method, "invalid pos");
        return S_FALSE;
    }
    index = static_cast<std::size_t>(position);
    return S_OK;
}

HRESULT CModBusValueList::GetFactor(const VARIANT& pos, VARIANT* out) const {
    if (out == nullptr)
        return E_INVALIDARG;
    std::size_t index = 0;
    const HRESULT hr = Index(pos, "get_ValueFactorAt", index);
    if (hr == S_FALSE)
        return m_strictGetters ? E_INVALIDARG : S_OK;
    if (SUCCEEDED(hr))
        CVariantArg::Write(out, m_values[index].exponent);
    return hr;
}

HRESULT CModBusValueList::PutFactor(const VARIANT& pos, const VARIANT& value) {
    std::size_t index = 0;
    HRESULT hr = Index(pos, "put_ValueFactorAt", index);
    if (hr != S_OK)
        return hr == S_FALSE ? E_INVALIDARG : hr;
    std::int32_t exponent = 0;
    hr = CVariantArg::Read(value, exponent);
    if (FAILED(hr))
        return hr;
    if (exponent < -kMaxExponent || exponent > kMaxExponent) {
        Log(CMonitor::Error, "put_ValueFactorAt", "factor exceeds possible range(-15...+15) - setting to zero");
        exponent = 0;
    }
    m_values[index].exponent = exponent;
    return S_OK;
}

HRESULT CModBusValueList::GetUnit(const VARIANT& pos, VARIANT* out) const {
    if (out == nullptr)
        return E_INVALIDARG;
    std::size_t index = 0;
    const HRESULT hr = Index(pos, "get_ValueUnitAt", index);
    if (hr == S_FALSE) {
        if (m_strictGetters)
            return E_INVALIDARG;
        CVariantArg::Write(out, static_cast<BYTE>(0));
        return S_OK;
    }
    if (SUCCEEDED(hr))
        CVariantArg::Write(out, m_values[index].unit);
    return hr;
}

HRESULT CModBusValueList::PutUnit(const VARIANT& pos, const VARIANT& value) {
    std::size_t index = 0;
    const HRESULT hr = Index(pos, "put_ValueUnitAt", index);
    if (hr != S_OK)
        return hr == S_FALSE ? E_INVALIDARG : hr;
    return CVariantArg::Read(value, m_values[index].unit);
}

HRESULT CModBusValueList::GetType(const VARIANT& pos, EN_VALUE_TYPE* out) const {
    if (out == nullptr)
        return E_INVALIDARG;
    std::size_t index = 0;
    const HRESULT hr = Index(pos, "get_ValueDIFAt", index);
    if (hr == S_FALSE) {
        if (m_strictGetters)
            return E_INVALIDARG;
        *out = EN_VAL_UNSIGNED_WORD;
        return S_OK;
    }
    if (SUCCEEDED(hr))
        *out = m_values[index].type;
    return hr;
}

HRESULT CModBusValueList::PutType(const VARIANT& pos, EN_VALUE_TYPE value) {
    std::size_t index = 0;
    const HRESULT hr = Index(pos, "put_ValueDIFAt", index);
    if (hr != S_OK)
        return hr == S_FALSE ? E_INVALIDARG : hr;
    m_values[index].type = value;
    return S_OK;
}

HRESULT CModBusValueList::GetName(const VARIANT& pos, BSTR* out) const {
    if (out == nullptr)
        return E_INVALIDARG;
    std::size_t index = 0;
    const HRESULT hr = Index(pos, "get_ValueNameAt", index);
    if (hr == S_FALSE)
        return m_strictGetters ? E_INVALIDARG : S_OK;
    if (SUCCEEDED(hr))
        *out = com::BstrFromCp1252(static_cast<const char*>(m_values[index].name));
    return hr;
}

HRESULT CModBusValueList::PutName(const VARIANT& pos, BSTR value) {
    std::size_t index = 0;
    const HRESULT hr = Index(pos, "put_ValueNameAt", index);
    if (hr != S_OK)
        return hr == S_FALSE ? E_INVALIDARG : hr;
    CString name = CBusText::FromBstr(value);
    const std::string cut = m_owner + "::put_ValueNameAt - name length cutted to 31 bytes";
    CBusText::Cut(name, kModBusNameWidth, CMonitor::Info, cut.c_str());
    m_values[index].name = name;
    return S_OK;
}
