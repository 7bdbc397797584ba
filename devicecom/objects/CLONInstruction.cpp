#include "devicecom/objects/CLONInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr LONG kLonFixedBytes = 10;
constexpr LONG kNeuronIdOffset = 3;

} // namespace

bool CLONInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < kLonFixedBytes) {
        LogLine(CMonitor::Error, "CLONInstruction::build - invalid instruction size");
        return false;
    }
    return Guarded("CLONInstruction::build - exception", false, [&] {
        std::copy_n(data + kNeuronIdOffset, m_neuronId.size(), m_neuronId.begin());
        const LONG count = data[9];
        if (count > kMaxValues) {
            LogLine(CMonitor::Error, "CLONInstruction::build - invalid data count");
            return false;
        }
        if (length < kLonFixedBytes + 4 * count) {
            LogLine(CMonitor::Error, "CLONInstruction::build - data size does not fit data count");
            return false;
        }
        m_valueCount = count;
        for (LONG i = 0; i < count; ++i) {
            const BYTE* triple = data + kLonFixedBytes + 3 * i;
            m_values[static_cast<std::size_t>(i)] = Value{triple[0], triple[1], triple[2], {}};
        }
        LONG position = kLonFixedBytes + 3 * count;
        for (LONG i = 0; i < count && position < length; ++i) {
            const auto* start = reinterpret_cast<const char*>(data + position);
            const auto* end =
                static_cast<const char*>(std::memchr(start, 0, static_cast<std::size_t>(length - position)));
            const std::size_t size =
                end != nullptr ? static_cast<std::size_t>(end - start) : static_cast<std::size_t>(length - position);
            // The device never writes a longer name; one that arrives is cut to the field.
            if (size > kNameWidth)
                LogLine(CMonitor::Error, "CLONInstruction::build - invalid name length");
            std::copy_n(start, std::min(size, kNameWidth), m_values[static_cast<std::size_t>(i)].name.begin());
            position += static_cast<LONG>(size) + 1;
        }
        return true;
    });
}

bool CLONInstruction::stream(zuk::DString& out) {
    out.leere();
    out << static_cast<unsigned char>(0) << static_cast<unsigned char>(0) << static_cast<unsigned char>(0);
    out.addstr(reinterpret_cast<const char*>(m_neuronId.data()), static_cast<long>(m_neuronId.size()));
    out << static_cast<unsigned char>(m_valueCount);
    for (std::int32_t i = 0; i < m_valueCount; ++i) {
        const Value& value = m_values[static_cast<std::size_t>(i)];
        out << static_cast<unsigned char>(value.index) << static_cast<unsigned char>(value.type)
            << static_cast<unsigned char>(value.unit);
    }
    for (std::int32_t i = 0; i < m_valueCount; ++i) {
        const char* name = m_values[static_cast<std::size_t>(i)].name.data();
        out.addstr(name, static_cast<long>(std::strlen(name)) + 1);
    }
    return true;
}

STDMETHODIMP CLONInstruction::get_NeuronID(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const CString text = CBusText::Hex(m_neuronId.data(), m_neuronId.size(), true);
    *pVal = com::BstrFromCp1252(static_cast<const char*>(text));
    return S_OK;
}

STDMETHODIMP CLONInstruction::put_NeuronID(BSTR newVal) {
    if (newVal == nullptr) {
        LogLine(CMonitor::Error, "CLONInstruction::put_NeuronID - Empty NeuronID");
        return S_FALSE;
    }
    return Guarded("CLONInstruction::put_NeuronID - unknown exception caught", S_FALSE, [&] {
        std::istringstream parts(com::Cp1252FromBstr(newVal));
        std::array<BYTE, 6> id{};
        std::size_t count = 0;
        std::string part;
        while (count < id.size() && parts >> part)
            id[count++] = static_cast<BYTE>(std::strtol(part.c_str(), nullptr, 16) & 0xFF);
        if (count < id.size()) {
            LogLine(CMonitor::Error, "CLONInstruction::put_NeuronID - Invalid NeoronID size");
            return E_INVALIDARG;
        }
        m_neuronId = id;
        return S_OK;
    });
}

STDMETHODIMP CLONInstruction::get_ValueCount(VARIANT* pVal) {
    return get(m_valueCount, pVal);
}

STDMETHODIMP CLONInstruction::put_ValueCount(VARIANT newVal) {
    std::int16_t count = 0;
    const HRESULT hr = put(count, newVal);
    if (FAILED(hr))
        return hr;
    if (count > kMaxValues) {
        LogLine(CMonitor::Error, "CLONInstruction::put_ValueCount - exceed maximum. cutting");
        count = kMaxValues;
    } else if (count < 0) {
        LogLine(CMonitor::Error, "CLONInstruction::put_ValueCount - negativ. zeroing");
        count = 0;
    }
    m_valueCount = count;
    return S_OK;
}

STDMETHODIMP CLONInstruction::PutValue(VARIANT pos, VARIANT Index, VARIANT Typ, VARIANT Unit, BSTR Name,
                                       VARIANT* bResult) {
    std::int16_t position = 0;
    Value value;
    HRESULT hr = put(position, pos);
    if (SUCCEEDED(hr))
        hr = put(value.index, Index);
    if (SUCCEEDED(hr))
        hr = put(value.type, Typ);
    if (SUCCEEDED(hr))
        hr = put(value.unit, Unit);
    if (FAILED(hr))
        return hr;
    const bool valid = position >= 0 && position < m_valueCount;
    if (!valid) {
        LogLine(CMonitor::Error, "CLONInstruction::PutValue - Pos exceeds array bounds");
    } else {
        CString name = CBusText::FromBstr(Name);
        CBusText::Cut(name, static_cast<int>(kNameWidth), CMonitor::Error,
                      "CLONInstruction::PutValue - Name length exceeds maximum (10 Bytes)");
        std::copy_n(name.GetString(), name.GetLength(), value.name.begin());
        m_values[static_cast<std::size_t>(position)] = value;
    }
    if (bResult != nullptr)
        CVariantArg::Write(bResult, valid);
    return S_OK;
}

STDMETHODIMP CLONInstruction::GetValue(VARIANT pos, VARIANT* Index, VARIANT* Typ, VARIANT* Unit, BSTR* Name,
                                       VARIANT* bResult) {
    std::int16_t position = 0;
    const HRESULT hr = put(position, pos);
    if (FAILED(hr))
        return hr;
    const bool valid = position >= 0 && position < m_valueCount;
    if (!valid) {
        LogLine(CMonitor::Error, "CLONInstruction::GetValue - Pos exceeds array bounds");
    } else {
        const Value& value = m_values[static_cast<std::size_t>(position)];
        if (Index != nullptr)
            CVariantArg::Write(Index, value.index);
        if (Typ != nullptr)
            CVariantArg::Write(Typ, value.type);
        if (Unit != nullptr)
            CVariantArg::Write(Unit, value.unit);
        if (Name != nullptr)
            *Name = com::BstrFromCp1252(value.name.data());
    }
    if (bResult != nullptr)
        CVariantArg::Write(bResult, valid);
    return S_OK;
}
