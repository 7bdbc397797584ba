#include "devicecom/objects/CNYXRssFeedDataCollection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr LONG kTrailerBytes = 8;
constexpr LONG kRecordLimit = 256;

} // namespace

bool CNYXRssFeedDataCollection::SetData(const BYTE* data, LONG length) {
    if (data == nullptr || length < kTrailerBytes || length % 4 != 0 || length >= kRecordLimit) {
        LogLine(CMonitor::Error, "CNYXRssFeedDataCollection::SetData - invalid data size");
        return false;
    }
    CRecordCursor record(data, static_cast<ULONG>(length));
    const LONG count = (length - kTrailerBytes) / 4;
    std::vector<float> values(static_cast<std::size_t>(count));
    for (float& value : values)
        record.Read(value);
    record.Read(m_trailer);
    m_values = std::move(values);
    return true;
}

STDMETHODIMP CNYXRssFeedDataCollection::get_ValueByIndex(LONG lIndex, VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    VariantInit(pVal);
    if (lIndex < 0 || static_cast<std::size_t>(lIndex) >= m_values.size()) {
        LogLine(CMonitor::Warning, "CNYXRssFeedDataCollection::get_ValueByIndex - index out of bound");
        return E_INVALIDARG;
    }
    CVariantArg::Write(pVal, m_values[static_cast<std::size_t>(lIndex)]);
    return S_OK;
}
