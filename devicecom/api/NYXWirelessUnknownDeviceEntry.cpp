#include "devicecom/api/NYXWirelessUnknownDeviceEntry.h"

#include "devicecom/api/WirelessRecordText.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "zukcommon/CStringUtility.h"

#include <algorithm>

using namespace QXL_VARDO;

namespace {
constexpr std::size_t kIdOffset = 0;
constexpr std::size_t kProtocolOffset = 4;
constexpr std::size_t kTypeOffset = 5;
constexpr std::size_t kReceivedOffset = 6;
constexpr std::size_t kCycleOffset = 10;
constexpr std::size_t kAddressOffset = 12;
constexpr std::size_t kNameOffset = 32;
constexpr std::size_t kStatusOffset = 49;
} // namespace

void NYXWirelessUnknownDeviceEntry::SetRecord(const BYTE* bytes, std::size_t count) {
    m_record.fill(0);
    std::copy_n(bytes, std::min(count, kRecordSize), m_record.begin());
}

template <class T> HRESULT NYXWirelessUnknownDeviceEntry::Field(const char* failure, std::size_t offset, VARIANT* out) {
    if (out == nullptr)
        return E_POINTER;
    return Guarded(failure, S_OK, [&] {
        CVariantArg::Write<T>(out, LittleEndianAt<T>(m_record.data() + offset));
        return S_OK;
    });
}

STDMETHODIMP NYXWirelessUnknownDeviceEntry::get_protocol(VARIANT* pVal) {
    return Field<BYTE>("NYXWirelessUnknownDeviceEntry::get_Protocol - unknown exception caught", kProtocolOffset, pVal);
}

STDMETHODIMP NYXWirelessUnknownDeviceEntry::get_ID(VARIANT* pVal) {
    return Field<std::uint16_t>("NYXWirelessUnknownDeviceEntry::get_ID - unknown exception caught", kIdOffset, pVal);
}

STDMETHODIMP NYXWirelessUnknownDeviceEntry::get_Address(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = zuk::CStringUtility::cStringToBSTR(
        wireless::AddressText(m_record.data() + kAddressOffset, m_record[kProtocolOffset]));
    return S_OK;
}

STDMETHODIMP NYXWirelessUnknownDeviceEntry::get_Status(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<BYTE>(pVal, static_cast<BYTE>(m_record[kStatusOffset] & 0x03));
    return S_OK;
}

STDMETHODIMP NYXWirelessUnknownDeviceEntry::get_SendCycle(VARIANT* pVal) {
    return Field<std::int16_t>("NYXWirelessUnknownDeviceEntry::get_SendCycle - unknown exception caught", kCycleOffset,
                               pVal);
}

STDMETHODIMP NYXWirelessUnknownDeviceEntry::get_LastReceivedTime(VARIANT* pVal) {
    return Field<std::int32_t>("NYXWirelessUnknownDeviceEntry::get_LastReceivedTime - unknown exception caught",
                               kReceivedOffset, pVal);
}

STDMETHODIMP NYXWirelessUnknownDeviceEntry::get_DeviceType(VARIANT* pVal) {
    return Field<BYTE>("NYXWirelessUnknownDeviceEntry::get_DeviceType - unknown exception caught", kTypeOffset, pVal);
}

STDMETHODIMP NYXWirelessUnknownDeviceEntry::get_EntryName(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = zuk::CStringUtility::cStringToBSTR(wireless::FieldText(m_record.data() + kNameOffset, wireless::kNameSize));
    return S_OK;
}
