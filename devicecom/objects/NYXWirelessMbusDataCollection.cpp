/*
 * Checks a telegram, passes its data records to a CMBusFrame behind a header of zeros and lets a
 * CUDFilter decode them into values that GetDataAt returns by position. Until Build has succeeded
 * there is no filter, so ValueCount is 0 and reads answer with result 0. The raw telegram is kept
 * beside the values for the length and C-field properties.
 */
#include "devicecom/objects/NYXWirelessMbusDataCollection.h"

#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "zukcommon/CStringUtility.h"

using namespace QXL_VARDO;

namespace {
constexpr unsigned long kMinimumTelegram = 7;
constexpr unsigned long kMaximumTelegram = 106;
// The fixed data header of the variable data structure stands in front of the data records.
constexpr std::size_t kFixedHeader = 12;
// Data records start at byte 17 of the radio telegram, so a telegram with records has L >= 16.
constexpr std::size_t kRecordsOffset = 17;
constexpr std::size_t kShortestL = kRecordsOffset - 1;
} // namespace

bool NYXWirelessMbusDataCollection::Build(const BYTE* data, unsigned long length) {
    if (data == nullptr || length < kMinimumTelegram || length > kMaximumTelegram) {
        LogLine(CMonitor::Error, "NYXWirelessMbusDataCollection::Build - wrong frame size");
        return false;
    }
    const std::size_t lField = data[0];
    // The L-field counts the bytes after it; the records are read up to it, never past the data.
    if (lField < kShortestL || lField > length - 1) {
        LogLine(CMonitor::Error, "NYXWirelessMbusDataCollection::Build - invalid length field");
        return false;
    }
    m_telegram.assign(data, data + length);
    // Twelve zero bytes take the place of the fixed header in front of the records. With an
    // L-field of 30 the records are bytes 17 to 30, which is 14 bytes, and the block is 26 bytes
    // long; with the smallest L-field, 16, the block is the header alone.
    std::vector<BYTE> block(kFixedHeader, 0);
    block.insert(block.end(), data + kRecordsOffset, data + lField + 1);
    // The old filter refers to the old frame, so it has to go before the frame is replaced. It
    // also stays empty when SetNoFrame fails, and no values of an earlier telegram remain
    // readable.
    m_filter.reset();
    m_frame = std::make_unique<CMBusFrame>();
    if (!m_frame->SetNoFrame(block.data(), static_cast<int>(block.size())))
        return false;
    m_filter = std::make_unique<CUDFilter>(*m_frame);
    return true;
}

std::size_t NYXWirelessMbusDataCollection::ValueCount() const {
    return m_filter == nullptr ? 0 : m_filter->m_aValues.size();
}

HRESULT NYXWirelessMbusDataCollection::GetDataAt(std::uint32_t pos, double& value, CString& unit, BYTE& unitCode,
                                                 CString& type, std::int32_t& result) const {
    if (pos >= ValueCount()) {
        result = 0;
        return S_OK;
    }
    const CMBusValue& decoded = *m_filter->m_aValues[pos];
    value = decoded.m_dValue;
    unit = decoded.m_strUnit;
    unitCode = decoded.m_ucVIF;
    type = decoded.getType();
    result = 1;
    return S_FALSE;
}

STDMETHODIMP NYXWirelessMbusDataCollection::GetDataAt(VARIANT pos, VARIANT* Value, BSTR* Unit, VARIANT* varUnit,
                                                      BSTR* TypeOf, VARIANT* Result) {
    if (Value == nullptr || Unit == nullptr || varUnit == nullptr || TypeOf == nullptr || Result == nullptr)
        return E_POINTER;
    double value = 0;
    CString unit, type;
    BYTE unitCode = 0;
    std::int32_t result = 0;
    const HRESULT hr = GetDataAt(pos.ulVal, value, unit, unitCode, type, result);
    // Written in both cases, because Result tells the client whether the other outputs were
    // filled.
    CVariantArg::Write<std::int32_t>(Result, result);
    if (result == 0)
        return hr;
    CVariantArg::Write<double>(Value, value);
    CVariantArg::Write<BYTE>(varUnit, unitCode);
    *Unit = zuk::CStringUtility::cStringToBSTR(unit);
    *TypeOf = zuk::CStringUtility::cStringToBSTR(type);
    return hr;
}

STDMETHODIMP NYXWirelessMbusDataCollection::get_varLength(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    // The L-field is the first byte of the telegram; before a telegram is stored the property
    // reads 0.
    CVariantArg::Write<BYTE>(pVal, m_telegram.empty() ? 0 : m_telegram[0]);
    return S_OK;
}

STDMETHODIMP NYXWirelessMbusDataCollection::get_varCField(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<BYTE>(pVal, m_telegram.size() < 2 ? 0 : m_telegram[1]);
    return S_OK;
}
