#include "devicecom/objects/CFieldDataCollection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr std::size_t kHexBytes = 256;

// Per type letter: the answer lengths it is taken with, its value count and where its number
// starts. The analogue letter 'A' is handled apart: its values are extracted at scan time.
struct DeviceType {
    char letter;
    std::size_t minLength;
    std::size_t maxLength;
    std::int32_t count;
    std::size_t offset;
};

constexpr DeviceType kDeviceTypes[] = {
    {'D', 6, SIZE_MAX, 16, 2}, {'S', 4, 8, 1, 2},        {'T', 6, SIZE_MAX, 1, 3},
    {'c', 6, SIZE_MAX, 1, 4},  {'d', 4, SIZE_MAX, 8, 2}, {'w', 5, 5, 1, 1},
};

const DeviceType* FindType(char letter) {
    const auto found = std::find_if(std::begin(kDeviceTypes), std::end(kDeviceTypes),
                                    [&](const DeviceType& type) { return type.letter == letter; });
    return found != std::end(kDeviceTypes) ? found : nullptr;
}

} // namespace

bool CFieldDataCollection::SetFrame(const unsigned char* data, int length, bool check) {
    m_answer.clear();
    m_binary = false;
    m_errorCode = NotRecognised;
    m_values.clear();
    if (data == nullptr || length < 1)
        return false;
    m_answer.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    m_binary = std::any_of(m_answer.begin(), m_answer.end(), [](char c) { return static_cast<BYTE>(c) < 0x09; });
    m_errorCode = Scan(check);
    return m_errorCode > NotRecognised;
}

std::int32_t CFieldDataCollection::Scan(bool check) {
    m_values.clear();
    if (m_answer.empty())
        return NotRecognised;
    if (!check)
        return Recognised;
    const char letter = m_answer[0];
    if (letter == 'A') {
        if (m_binary) {
            LogLine(CMonitor::Notice, "CFieldDataCollection::ScanData - analog data contains bynary data!");
            return Refused;
        }
        // The answer holds no byte below 09h, so the conversion stops at the string's end.
        for (std::size_t i = 1; i < m_answer.size(); ++i) {
            if (m_answer[i] == '+' || m_answer[i] == '-')
                m_values.push_back(std::atof(m_answer.c_str() + i));
        }
        return Recognised;
    }
    const DeviceType* type = FindType(letter);
    if (type == nullptr) {
        LogFormat(CMonitor::Notice, "CFieldDataCollection::ScanData - unknown device type :'%s'", m_answer.c_str());
        return Refused;
    }
    const bool fits = m_answer.size() >= type->minLength && m_answer.size() <= type->maxLength;
    return fits ? Recognised : NotRecognised;
}

// By the type letter alone, whatever the scan made of the answer: every value reader stays
// inside the answer.
std::int32_t CFieldDataCollection::Count() const {
    if (m_answer.empty())
        return 0;
    if (m_answer[0] == 'A')
        return static_cast<std::int32_t>(m_values.size());
    const DeviceType* type = FindType(m_answer[0]);
    return type != nullptr ? type->count : 0;
}

unsigned CFieldDataCollection::HexAt(std::size_t offset, std::size_t digits) const {
    unsigned number = 0;
    for (std::size_t i = offset; i < m_answer.size() && i < offset + digits; ++i) {
        const auto c = static_cast<unsigned char>(m_answer[i]);
        if (!std::isxdigit(c))
            break;
        number = number * 16 + static_cast<unsigned>(std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10);
    }
    return number;
}

double CFieldDataCollection::ValueOf(std::int32_t position) const {
    const char letter = m_answer[0];
    const DeviceType* type = FindType(letter);
    // Every number is read from a copy that ends at the answer's end.
    const std::string tail = type != nullptr && type->offset < m_answer.size() ? m_answer.substr(type->offset) : "";
    switch (letter) {
    case 'A':
        return m_values[static_cast<std::size_t>(position)];
    case 'D':
        return (HexAt(2, 4) >> position) & 1;
    case 'd':
        return (HexAt(2, 2) >> position) & 1;
    case 'S':
    case 'T':
        return std::atof(tail.c_str());
    case 'c':
        return static_cast<double>(std::atol(tail.c_str()));
    case 'w': {
        CRecordCursor bytes(reinterpret_cast<const BYTE*>(m_answer.data()), static_cast<ULONG>(m_answer.size()));
        return bytes.ReadAt<float>(1);
    }
    default:
        return 0.0;
    }
}

STDMETHODIMP CFieldDataCollection::get_DataCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, Count());
    return S_OK;
}

STDMETHODIMP CFieldDataCollection::get_ValueAt(VARIANT pos, VARIANT* value, VARIANT* result) {
    if (value == nullptr || result == nullptr)
        return E_POINTER;
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(pos, position);
    if (FAILED(hr))
        return hr;
    CVariantArg::Write(value, 0.0);
    CVariantArg::Write(result, false);
    const std::int32_t count = Count();
    if (count < 1) {
        LogLine(CMonitor::Notice, "CFieldDataCollection::get_ValueAt - no data");
        return S_OK;
    }
    if (position < 0 || position >= count) {
        LogFormat(CMonitor::Error, "CFieldDataCollection::get_ValueAt - invalid index: '%d'", position);
        return S_OK;
    }
    CVariantArg::Write(value, ValueOf(position));
    CVariantArg::Write(result, true);
    return S_OK;
}

STDMETHODIMP CFieldDataCollection::get_HexData(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CString text =
        CBusText::Hex(reinterpret_cast<const BYTE*>(m_answer.data()), std::min(m_answer.size(), kHexBytes), false);
    text += "\r\n";
    if (!m_binary)
        text.Append(m_answer.data(), static_cast<int>(m_answer.size()));
    *pVal = com::BstrFromCp1252(std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
    return S_OK;
}

STDMETHODIMP CFieldDataCollection::get_DeviceType(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<BYTE>(m_answer.empty() ? 0 : m_answer[0]));
    return S_OK;
}

STDMETHODIMP CFieldDataCollection::get_ErrorCode(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_errorCode);
    return S_OK;
}
