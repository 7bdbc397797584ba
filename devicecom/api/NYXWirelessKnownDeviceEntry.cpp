#include "devicecom/api/NYXWirelessKnownDeviceEntry.h"

#include "devicecom/api/WirelessRecordText.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "zukcommon/CStringUtility.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

using namespace QXL_VARDO;

namespace {

// Offsets of the record's fields.
constexpr std::size_t kId = 0;
constexpr std::size_t kFlashId = 2;
constexpr std::size_t kProtocol = 4;
constexpr std::size_t kType = 5;
constexpr std::size_t kReceived = 6;
constexpr std::size_t kSendCycle = 10;
constexpr std::size_t kAddress = 12;
constexpr std::size_t kName = 32;
constexpr std::size_t kKey = 49;
constexpr std::size_t kKeySize = 16;
constexpr std::size_t kSaveCycle = 65;
constexpr std::size_t kMeasureCycle = 67;
constexpr std::size_t kSaved = 69;
constexpr std::size_t kMeasured = 71;
constexpr std::size_t kStatus = 73;
constexpr std::size_t kOffsets = 74;
constexpr std::size_t kFactors = 82;
constexpr std::size_t kEventId = 90;
constexpr std::size_t kScalings = 4;

// The integer a caller put into the VARIANT, read as its own type without conversion.
std::uint32_t IntegerValue(const VARIANT& value) {
    switch (value.vt) {
    case VT_I1:
    case VT_UI1:
        return value.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return value.uiVal;
    default:
        return value.ulVal;
    }
}

template <class T> void Store(BYTE* at, T value) {
    CRecordCursor cursor(at, sizeof(T));
    cursor.Write(value);
}

CString Text(BSTR value) {
    return value != nullptr ? zuk::CStringUtility::bstrToCString(value) : CString();
}

// Blank-separated hexadecimal tokens of text; each taken modulo 256.
std::vector<BYTE> HexTokens(const CString& text) {
    std::istringstream tokens(text.StdString());
    std::vector<BYTE> bytes;
    for (std::string token; tokens >> token;)
        bytes.push_back(static_cast<BYTE>(std::strtoul(token.c_str(), nullptr, 16)));
    return bytes;
}

// The key as its characters, which a put takes back as they are; a key with a zero byte before a
// later byte (one key in sixteen) as its 16 bytes in hexadecimal, which a put reads back whole,
// where its characters would end at the zero and lose the bytes after it.
CString KeyText(const BYTE* key) {
    const CString characters = wireless::FieldText(key, kKeySize);
    if (std::all_of(key + characters.GetLength(), key + kKeySize, [](BYTE b) { return b == 0; }))
        return characters;
    CString hex;
    for (std::size_t i = 0; i < kKeySize; ++i)
        hex.AppendFormat("%02X ", key[i]);
    return hex;
}

// Address bytes that a put fills: 6 for wireless M-Bus, 20 for ZigBee, 4 otherwise.
std::size_t PutAddressBytes(BYTE protocol) {
    return protocol == 2 ? 6 : protocol == 3 ? wireless::kAddressSize : 4;
}

} // namespace

std::uint16_t NYXWirelessKnownDeviceEntry::DeviceId() const {
    return LittleEndianAt<std::uint16_t>(m_record.data() + kId);
}

std::uint16_t NYXWirelessKnownDeviceEntry::FlashId() const {
    return LittleEndianAt<std::uint16_t>(m_record.data() + kFlashId);
}

void NYXWirelessKnownDeviceEntry::SetFlashId(std::uint16_t flashId) {
    Store<std::uint16_t>(m_record.data() + kFlashId, flashId);
}

void NYXWirelessKnownDeviceEntry::UpdateFrom(const NYXWirelessKnownDeviceEntry& other) {
    const auto copy = [&](std::size_t offset, std::size_t count) {
        std::copy_n(other.m_record.begin() + offset, count, m_record.begin() + offset);
    };
    copy(kStatus, 1);
    copy(kKey, kKeySize);
    copy(kSaveCycle, 2);
    copy(kMeasureCycle, 2);
    copy(kEventId, 2);
    copy(kName, wireless::kNameSize);
    copy(kOffsets, 2 * kScalings);
    copy(kFactors, 2 * kScalings);
    Store<std::uint16_t>(m_record.data() + kMeasured, 0);
    Store<std::uint16_t>(m_record.data() + kSaved, 0);
}

template <class Get, class Field>
HRESULT NYXWirelessKnownDeviceEntry::GetField(std::size_t offset, VARIANT* out) const {
    if (out == nullptr)
        return E_POINTER;
    CVariantArg::Write<Get>(out, static_cast<Get>(LittleEndianAt<Field>(m_record.data() + offset)));
    return S_OK;
}

template <class Field> HRESULT NYXWirelessKnownDeviceEntry::PutField(std::size_t offset, const VARIANT& value) {
    Store<Field>(m_record.data() + offset, static_cast<Field>(IntegerValue(value)));
    return S_OK;
}

STDMETHODIMP NYXWirelessKnownDeviceEntry::get_ID(VARIANT* pVal) {
    return GetField<std::uint16_t, std::uint16_t>(kId, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_ID(VARIANT newVal) {
    return PutField<std::uint16_t>(kId, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_protocol(VARIANT* pVal) {
    return GetField<BYTE, BYTE>(kProtocol, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_protocol(VARIANT newVal) {
    return PutField<BYTE>(kProtocol, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_DeviceType(VARIANT* pVal) {
    return GetField<BYTE, BYTE>(kType, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_DeviceType(VARIANT newVal) {
    return PutField<BYTE>(kType, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_SaveCycle(VARIANT* pVal) {
    return GetField<std::uint16_t, std::uint16_t>(kSaveCycle, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_SaveCycle(VARIANT newVal) {
    return PutField<std::uint16_t>(kSaveCycle, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_LastSavedTime(VARIANT* pVal) {
    return GetField<std::uint16_t, std::uint16_t>(kSaved, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_LastSavedTime(VARIANT newVal) {
    return PutField<std::uint16_t>(kSaved, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_Status(VARIANT* pVal) {
    return GetField<BYTE, BYTE>(kStatus, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_Status(VARIANT newVal) {
    return PutField<BYTE>(kStatus, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_LastReceivedTime(VARIANT* pVal) {
    return GetField<std::int32_t, std::uint32_t>(kReceived, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_LastReceivedTime(VARIANT newVal) {
    return PutField<std::uint32_t>(kReceived, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_SendCycle(VARIANT* pVal) {
    return GetField<std::uint16_t, std::uint16_t>(kSendCycle, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_SendCycle(VARIANT newVal) {
    return PutField<std::uint16_t>(kSendCycle, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_FlashID(VARIANT* pVal) {
    return GetField<std::uint16_t, std::uint16_t>(kFlashId, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_FlashID(VARIANT newVal) {
    return PutField<std::uint16_t>(kFlashId, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_MeasureCycle(VARIANT* pVal) {
    return GetField<std::uint16_t, std::uint16_t>(kMeasureCycle, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_MeasureCycle(VARIANT newVal) {
    return PutField<std::uint16_t>(kMeasureCycle, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_LastMeasureTime(VARIANT* pVal) {
    return GetField<std::uint16_t, std::uint16_t>(kMeasured, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_LastMeasureTime(VARIANT newVal) {
    return PutField<std::uint16_t>(kMeasured, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::get_EventID(VARIANT* pVal) {
    return GetField<std::uint16_t, std::uint16_t>(kEventId, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::put_EventID(VARIANT newVal) {
    return PutField<std::uint16_t>(kEventId, newVal);
}

STDMETHODIMP NYXWirelessKnownDeviceEntry::get_Address(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = zuk::CStringUtility::cStringToBSTR(wireless::AddressText(m_record.data() + kAddress, m_record[kProtocol]));
    return S_OK;
}

STDMETHODIMP NYXWirelessKnownDeviceEntry::put_Address(BSTR newVal) {
    if (newVal == nullptr) {
        LogLine(CMonitor::Error, "NYXWirelessKnownDeviceEntry::put_Address - No adress set!");
        return S_FALSE;
    }
    std::fill_n(m_record.begin() + kAddress, wireless::kAddressSize, 0);
    const std::vector<BYTE> bytes = HexTokens(Text(newVal));
    const std::size_t count = std::min(bytes.size(), PutAddressBytes(m_record[kProtocol]));
    std::copy_n(bytes.begin(), count, m_record.begin() + kAddress);
    return S_OK;
}

STDMETHODIMP NYXWirelessKnownDeviceEntry::get_EncryptionKey(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = zuk::CStringUtility::cStringToBSTR(KeyText(m_record.data() + kKey));
    return S_OK;
}

STDMETHODIMP NYXWirelessKnownDeviceEntry::put_EncryptionKey(BSTR newVal) {
    const CString text = Text(newVal);
    const std::vector<BYTE> tokens = HexTokens(text);
    std::fill_n(m_record.begin() + kKey, kKeySize, 0);
    if (tokens.size() >= kKeySize)
        std::copy_n(tokens.begin(), kKeySize, m_record.begin() + kKey);
    else
        std::copy_n(text.GetString(), std::min<std::size_t>(text.GetLength(), kKeySize), m_record.begin() + kKey);
    return S_OK;
}

STDMETHODIMP NYXWirelessKnownDeviceEntry::get_EntryName(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = zuk::CStringUtility::cStringToBSTR(wireless::FieldText(m_record.data() + kName, wireless::kNameSize));
    return S_OK;
}

STDMETHODIMP NYXWirelessKnownDeviceEntry::put_EntryName(BSTR newVal) {
    const CString text = zuk::CStringUtility::bstrToCString(newVal);
    std::fill_n(m_record.begin() + kName, wireless::kNameSize, 0);
    std::copy_n(text.GetString(), std::min<std::size_t>(text.GetLength(), wireless::kNameSize),
                m_record.begin() + kName);
    return S_OK;
}

HRESULT NYXWirelessKnownDeviceEntry::GetScaling(std::size_t base, const VARIANT& pos, VARIANT* out) const {
    if (out == nullptr)
        return E_POINTER;
    const std::size_t index = IntegerValue(pos) & 0xFF;
    if (index >= kScalings) {
        // Outside the four pairs the result is typed but carries no value.
        out->vt = VT_UI2;
        return S_OK;
    }
    return GetField<std::uint16_t, std::uint16_t>(base + 2 * index, out);
}

HRESULT NYXWirelessKnownDeviceEntry::PutScaling(std::size_t base, const VARIANT& pos, const VARIANT& value) {
    const std::size_t index = IntegerValue(pos) & 0xFF;
    return index < kScalings ? PutField<std::uint16_t>(base + 2 * index, value) : S_OK;
}

STDMETHODIMP NYXWirelessKnownDeviceEntry::GetFactorAt(VARIANT pos, VARIANT* pVal) {
    return GetScaling(kFactors, pos, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::GetOffsetAt(VARIANT pos, VARIANT* pVal) {
    return GetScaling(kOffsets, pos, pVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::PutFactorAt(VARIANT pos, VARIANT newVal) {
    return PutScaling(kFactors, pos, newVal);
}
STDMETHODIMP NYXWirelessKnownDeviceEntry::PutOffsetAt(VARIANT pos, VARIANT newVal) {
    return PutScaling(kOffsets, pos, newVal);
}
