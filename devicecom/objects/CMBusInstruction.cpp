#include "devicecom/objects/CMBusInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CBusText.h"
#include "mbus/CMbusUtils.h"

#include <algorithm>
#include <array>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr std::array<std::int32_t, 4> kMBusBaudRates = {300, 2400, 9600, 19200};
constexpr std::int32_t kMBusDefaultBaud = 2400;
constexpr LONG kPrimaryBytes = 5;
constexpr LONG kSecondaryBytes = 12;
constexpr BYTE kPageFcbClear = 0x5B;
constexpr BYTE kPageFcbSet = 0x7B;
constexpr BYTE kAnyVersionOrMedium = 0xFF;
constexpr std::int32_t kLastPrimaryAddress = 250;
constexpr std::int32_t kLastIdentification = 99999999;

// Flags byte: the new form from firmware 2023 on, the letters of older firmware.
constexpr LONG kFlagsFormFirmware = 2023;
constexpr LONG kTimeStampFirmware = 2024;
constexpr BYTE kSecondaryBits = 0x03;
constexpr BYTE kTimeStampBit = 0x10;
constexpr BYTE kOldSecondary = 0x53;
constexpr BYTE kOldPrimary = 0x50;

bool IsPage(BYTE page) {
    return page == kPageFcbClear || page == kPageFcbSet;
}

} // namespace

bool CMBusInstruction::IsBaudRate(std::int32_t baud) {
    return std::find(kMBusBaudRates.begin(), kMBusBaudRates.end(), baud) != kMBusBaudRates.end();
}

void CMBusInstruction::Reset() {
    m_version = kAnyVersionOrMedium;
    m_vendor.Empty();
    m_medium = kAnyVersionOrMedium;
    m_baud = kMBusDefaultBaud;
    m_page = kPageFcbSet;
    m_secondary = true;
    m_address = 0;
    m_port = 0;
    m_useTimeStampFromSync = false;
}

bool CMBusInstruction::IsAddress(std::int32_t address, bool secondary) const {
    return address >= 0 && address <= (secondary ? kLastIdentification : kLastPrimaryAddress);
}

bool CMBusInstruction::build(const BYTE* data, LONG length) {
    Reset();
    if (data == nullptr || (length != kPrimaryBytes && length != kSecondaryBytes)) {
        LogLine(CMonitor::Notice, "CMBusInstruction::build - invalid instruction size");
        return false;
    }
    m_baud = data[0] * 300;
    m_secondary = (data[1] & kSecondaryBits) == kSecondaryBits;
    m_port = (data[1] >> 2) & 3;
    m_useTimeStampFromSync = m_lFirmware >= kTimeStampFirmware && (data[1] & kTimeStampBit) != 0;
    if (m_secondary && data[2] != 8)
        LogLine(CMonitor::Warning, "CMBusInstruction::build - invalid address size for secondary selection");
    if (!m_secondary && data[2] != 1)
        LogLine(CMonitor::Warning, "CMBusInstruction::build - invalid address size for primary read");
    m_page = data[3];
    if (!IsPage(m_page)) {
        LogLine(CMonitor::Notice, "CMBusInstruction::build - invalid page - setting to '7b'");
        m_page = kPageFcbSet;
    }
    if (!m_secondary)
        m_address = data[4];
    else if (length == kSecondaryBytes)
        BuildSelection(data + 4);
    return true;
}

void CMBusInstruction::BuildSelection(const BYTE* selection) {
    const CMbusUtils utils;
    bool digits = false;
    const double number = utils.BCDtoDouble(selection, 4, true, &digits);
    // A number that is no 8-digit BCD (such as the wildcard FF FF FF FF) is kept out of range,
    // so that stream refuses it rather than selecting another meter or every meter.
    m_address = digits ? static_cast<std::int32_t>(number) : -1;
    if (selection[4] != 0xFF && selection[5] != 0xFF) {
        char letters[4] = {};
        if (utils.IEC870toASCII(letters, selection + 4, 2, true) != nullptr)
            m_vendor = letters;
    }
    m_version = selection[6];
    m_medium = selection[7];
}

bool CMBusInstruction::stream(zuk::DString& out) {
    out.leere();
    if (!IsAddress(m_address, m_secondary)) {
        // An identification number outside 8 digits would go out as FF FF FF FF, which selects
        // every meter on the line; a primary address above 250 does not fit the address byte.
        LogLine(CMonitor::Error, "CMBusInstruction::stream - invalid address");
        return false;
    }
    BYTE flags = 0;
    if (m_lFirmware >= kFlagsFormFirmware) {
        flags = m_secondary ? kSecondaryBits : 0;
        if (m_port == 1 || m_port == 2)
            flags |= static_cast<BYTE>(m_port << 2);
        if (m_useTimeStampFromSync)
            flags |= kTimeStampBit;
    } else {
        flags = m_secondary ? kOldSecondary : kOldPrimary;
    }
    out << static_cast<unsigned char>(m_baud / 300) << static_cast<unsigned char>(flags)
        << static_cast<unsigned char>(m_secondary ? 8 : 1) << static_cast<unsigned char>(m_page);
    if (m_secondary)
        StreamSelection(out);
    else
        out << static_cast<unsigned char>(m_address);
    return true;
}

void CMBusInstruction::StreamSelection(zuk::DString& out) const {
    const CMbusUtils utils;
    unsigned char selection[8] = {};
    utils.LONGtoBCD(m_address, selection, 4, true);
    if (m_vendor.GetLength() == 3)
        utils.ASCIItoIEC870(selection + 4, m_vendor, 3);
    else
        selection[4] = selection[5] = 0xFF;
    selection[6] = m_version;
    selection[7] = m_medium;
    out.addstr(reinterpret_cast<const char*>(selection), sizeof selection);
}

STDMETHODIMP CMBusInstruction::get_Baud(VARIANT* pVal) {
    return get(m_baud, pVal);
}

STDMETHODIMP CMBusInstruction::put_Baud(VARIANT newVal) {
    std::int32_t baud = 0;
    const HRESULT hr = put(baud, newVal);
    if (FAILED(hr))
        return hr;
    if (!IsBaudRate(baud)) {
        LogLine(CMonitor::Error, "CMBusInstruction::put_Baud - invalid baud rate -> setting to 2400");
        baud = kMBusDefaultBaud;
    }
    m_baud = baud;
    return S_OK;
}

STDMETHODIMP CMBusInstruction::get_Secondary(VARIANT* pVal) {
    return get(m_secondary, pVal);
}

STDMETHODIMP CMBusInstruction::put_Secondary(VARIANT newVal) {
    return put(m_secondary, newVal);
}

STDMETHODIMP CMBusInstruction::get_Address(VARIANT* pVal) {
    return get(m_address, pVal);
}

STDMETHODIMP CMBusInstruction::put_Address(VARIANT newVal) {
    std::int32_t address = 0;
    const HRESULT hr = put(address, newVal);
    if (FAILED(hr))
        return hr;
    if (!IsAddress(address, m_secondary)) {
        LogLine(CMonitor::Notice, "CMBusInstruction::put_Address - invalid address");
        return S_OK;
    }
    m_address = address;
    return S_OK;
}

STDMETHODIMP CMBusInstruction::get_Vendor(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    pVal->vt = VT_BSTR;
    pVal->bstrVal = m_vendor.IsEmpty() ? nullptr : com::BstrFromCp1252(static_cast<const char*>(m_vendor));
    return S_OK;
}

STDMETHODIMP CMBusInstruction::put_Vendor(VARIANT newVal) {
    CString vendor;
    const HRESULT hr = CBusText::Read(newVal, vendor);
    if (FAILED(hr))
        return hr;
    if (!vendor.IsEmpty() && vendor.GetLength() != 3) {
        LogLine(CMonitor::Notice, "CMBusInstruction::put_Vendor - does not match size of 3 letters");
        return S_OK;
    }
    m_vendor = vendor;
    return S_OK;
}

STDMETHODIMP CMBusInstruction::get_Version(VARIANT* pVal) {
    return get(m_version, pVal);
}

STDMETHODIMP CMBusInstruction::put_Version(VARIANT newVal) {
    return put(m_version, newVal);
}

STDMETHODIMP CMBusInstruction::get_Medium(VARIANT* pVal) {
    return get(m_medium, pVal);
}

STDMETHODIMP CMBusInstruction::put_Medium(VARIANT newVal) {
    BYTE medium = 0;
    const HRESULT hr = put(medium, newVal);
    if (FAILED(hr))
        return hr;
    if (medium == 0) {
        LogLine(CMonitor::Warning, "CMBusInstruction::put_Medium - invalid Medium. Setting to 0xff");
        medium = kAnyVersionOrMedium;
    }
    m_medium = medium;
    return S_OK;
}

STDMETHODIMP CMBusInstruction::get_Page(VARIANT* pVal) {
    return get(m_page, pVal);
}

STDMETHODIMP CMBusInstruction::put_Page(VARIANT newVal) {
    BYTE page = 0;
    const HRESULT hr = put(page, newVal);
    if (FAILED(hr))
        return hr;
    if (!IsPage(page)) {
        LogLine(CMonitor::Notice, "CMBusInstruction::put_Page - invalid page: can be '0x5B' or '0x7B'");
        return S_OK;
    }
    m_page = page;
    return S_OK;
}

STDMETHODIMP CMBusInstruction::get_Port(VARIANT* pVal) {
    if (pVal == nullptr) {
        LogLine(CMonitor::Error, "CMBusInstruction::get_Port - invalid param");
        return E_INVALIDARG;
    }
    return get(m_port, pVal);
}

STDMETHODIMP CMBusInstruction::put_Port(VARIANT newVal) {
    BYTE port = 0;
    const HRESULT hr = put(port, newVal);
    if (SUCCEEDED(hr) && port < 3)
        m_port = port;
    return hr;
}

STDMETHODIMP CMBusInstruction::get_UseTimeStampFromSync(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_useTimeStampFromSync ? 1 : 0), pVal);
}

STDMETHODIMP CMBusInstruction::put_UseTimeStampFromSync(VARIANT newVal) {
    return put(m_useTimeStampFromSync, newVal);
}
