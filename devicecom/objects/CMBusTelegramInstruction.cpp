#include "devicecom/objects/CMBusTelegramInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"
#include "devicecom/objects/CMBusInstruction.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr std::int32_t kTelegramDefaultBaud = 2400;
// Record offsets.
constexpr LONG kPortOffset = 1;
constexpr LONG kCOffset = 4;
constexpr LONG kAOffset = 5;
constexpr LONG kCIOffset = 6;
constexpr LONG kUserDataOffset = 7;
constexpr std::size_t kMaxParsedBytes = 255;

} // namespace

void CMBusSpecialInstruction::Reset() {
    m_baud = kTelegramDefaultBaud;
    m_c = m_a = m_ci = 0;
    m_userData.fill(0);
    m_userDataLength = 0;
    m_port = 0;
}

bool CMBusSpecialInstruction::build(const BYTE* data, LONG length) {
    Reset();
    if (data == nullptr || length < 1) {
        LogLine(CMonitor::Notice, "CMBusSpecialInstruction::build - invalid instruction size");
        return false;
    }
    m_baud = data[0] * 300;
    if (length > kPortOffset)
        m_port = data[kPortOffset];
    if (length > kCOffset)
        m_c = data[kCOffset];
    if (length > kAOffset)
        m_a = data[kAOffset];
    if (length > kCIOffset)
        m_ci = data[kCIOffset];
    if (length > kUserDataOffset) {
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(length - kUserDataOffset), kUserDataBytes);
        std::copy_n(data + kUserDataOffset, count, m_userData.begin());
        m_userDataLength = static_cast<std::int32_t>(count);
    }
    return true;
}

bool CMBusSpecialInstruction::stream(zuk::DString& out) {
    out.leere();
    out << static_cast<unsigned char>(m_baud / 300) << static_cast<unsigned char>(m_port);
    if (m_c == 0)
        return true;
    out << static_cast<unsigned char>(0) << static_cast<unsigned char>(0) << static_cast<unsigned char>(m_c)
        << static_cast<unsigned char>(m_a);
    if (m_ci == 0)
        return true;
    out << static_cast<unsigned char>(m_ci);
    out.addstr(reinterpret_cast<const char*>(m_userData.data()), m_userDataLength);
    return true;
}

STDMETHODIMP CMBusSpecialInstruction::get_Baud(VARIANT* pVal) {
    return get(m_baud, pVal);
}

STDMETHODIMP CMBusSpecialInstruction::put_Baud(VARIANT newVal) {
    std::int32_t baud = 0;
    const HRESULT hr = put(baud, newVal);
    if (FAILED(hr))
        return hr;
    if (!CMBusInstruction::IsBaudRate(baud)) {
        LogLine(CMonitor::Error, "CMBusSpecialInstruction::put_Baud - invalid baud rate -> setting to 2400");
        baud = kTelegramDefaultBaud;
    }
    m_baud = baud;
    return S_OK;
}

HRESULT CMBusSpecialInstruction::PutField(BYTE& field, const VARIANT& value) {
    std::int16_t number = 0;
    const HRESULT hr = CVariantArg::Read(value, number);
    if (SUCCEEDED(hr))
        field = static_cast<BYTE>(number & 0xFF);
    return hr;
}

STDMETHODIMP CMBusSpecialInstruction::get_C_Field(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_c), pVal);
}

STDMETHODIMP CMBusSpecialInstruction::put_C_Field(VARIANT newVal) {
    return PutField(m_c, newVal);
}

STDMETHODIMP CMBusSpecialInstruction::get_A_Field(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_a), pVal);
}

STDMETHODIMP CMBusSpecialInstruction::put_A_Field(VARIANT newVal) {
    return PutField(m_a, newVal);
}

STDMETHODIMP CMBusSpecialInstruction::get_CI_Field(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_ci), pVal);
}

STDMETHODIMP CMBusSpecialInstruction::put_CI_Field(VARIANT newVal) {
    return PutField(m_ci, newVal);
}

STDMETHODIMP CMBusSpecialInstruction::get_UserData(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const CString text = CBusText::Hex(m_userData.data(), static_cast<std::size_t>(m_userDataLength), false);
    *pVal = com::BstrFromCp1252(static_cast<const char*>(text));
    return S_OK;
}

STDMETHODIMP CMBusSpecialInstruction::put_UserData(BSTR newVal) {
    std::istringstream pieces(com::Cp1252FromBstr(newVal));
    std::vector<BYTE> parsed;
    std::string piece;
    while (parsed.size() < kMaxParsedBytes && pieces >> piece) {
        const long number = std::strtol(piece.c_str(), nullptr, 16);
        if (number > 255) {
            LogLine(CMonitor::Error, "CMBusSpecialInstruction::put_UserData - invalid user data");
            return S_OK;
        }
        parsed.push_back(static_cast<BYTE>(number & 0xFF));
    }
    m_userData.fill(0);
    std::copy(parsed.begin(), parsed.end(), m_userData.begin());
    m_userDataLength = static_cast<std::int32_t>(parsed.size());
    return S_OK;
}

STDMETHODIMP CMBusSpecialInstruction::get_Port(VARIANT* pVal) {
    if (pVal == nullptr) {
        LogLine(CMonitor::Error, "CMBusSpecialInstruction::get_Port - invalid param");
        return E_INVALIDARG;
    }
    return get(m_port, pVal);
}

STDMETHODIMP CMBusSpecialInstruction::put_Port(VARIANT newVal) {
    BYTE port = 0;
    const HRESULT hr = put(port, newVal);
    if (SUCCEEDED(hr) && port < 3)
        m_port = port;
    return hr;
}
