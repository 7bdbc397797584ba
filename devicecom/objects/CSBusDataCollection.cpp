#include "devicecom/objects/CSBusDataCollection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr BYTE kLastReadCommand = 7;
constexpr int kClockValues = 8;

// How a read command's data are laid out.
enum class SBusLayout { Counter, Bits, Clock, Registers };

constexpr SBusLayout kLayouts[] = {SBusLayout::Counter,   SBusLayout::Counter,  SBusLayout::Bits,
                                   SBusLayout::Bits,      SBusLayout::Clock,    SBusLayout::Bits,
                                   SBusLayout::Registers, SBusLayout::Registers};

int AnswerLength(SBusLayout layout, int count) {
    switch (layout) {
    case SBusLayout::Counter:
        return 6;
    case SBusLayout::Bits:
        return 2 + (count + 7) / 8;
    case SBusLayout::Clock:
        return 2 + kClockValues;
    default:
        return 2 + 4 * count;
    }
}

void LogSBus(const char* text) {
    LogLine(CMonitor::Notice, text);
}

} // namespace

bool CSBusDataCollection::SetSBusData(const unsigned char* data, int length) {
    m_values.clear();
    if (data == nullptr || length < 1 || length > 255) {
        LogSBus("CSBusDataCollection::SetSBusData - invalid DataSize");
        return false;
    }
    const BYTE command = data[0];
    const int count = length > 1 ? data[1] : 0;
    if (count == 0) {
        LogSBus("CSBusDataCollection::SetSBusData - invalid DataCnt");
        return false;
    }
    if (command > kLastReadCommand) {
        LogSBus("CSBusDataCollection::SetSBusData - unknown PcdCmd");
        return false;
    }
    const SBusLayout layout = kLayouts[command];
    if (length != AnswerLength(layout, count)) {
        LogSBus("CSBusDataCollection::SetSBusData - uncorrect DataSize");
        return false;
    }
    if (layout == SBusLayout::Clock && count > kClockValues) {
        // The clock answer carries 8 BCD bytes; more values would lie beyond the answer.
        LogSBus("CSBusDataCollection::SetSBusData - clock answer holds at most 8 values");
        return false;
    }
    const unsigned char* values = data + 2;
    CRecordCursor fields(values, static_cast<ULONG>(length - 2));
    for (int i = 0; i < count; ++i) {
        std::uint32_t value = 0;
        switch (layout) {
        case SBusLayout::Counter:
            value = fields.ReadAt<std::uint32_t>(0);
            break;
        case SBusLayout::Bits:
            value = (values[i / 8] >> (i % 8)) & 1;
            break;
        case SBusLayout::Clock:
            value = (values[i] >> 4) * 10 + (values[i] & 0x0F);
            break;
        case SBusLayout::Registers:
            value = fields.ReadBigEndianAt<std::uint32_t>(static_cast<ULONG>(4 * i));
            break;
        }
        m_values.push_back(value);
    }
    return true;
}

STDMETHODIMP CSBusDataCollection::get_DataCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_values.size()));
    return S_OK;
}

STDMETHODIMP CSBusDataCollection::get_GetSBusDataAt(VARIANT pos, VARIANT* pVal) {
    if (pVal == nullptr)
        return E_INVALIDARG;
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(pos, position);
    if (FAILED(hr))
        return hr;
    if (position < 0 || static_cast<std::size_t>(position) >= m_values.size()) {
        LogSBus("CSBusDataCollection::GetSBusDataAt - invalid index");
        return E_INVALIDARG;
    }
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_values[static_cast<std::size_t>(position)]));
    return S_OK;
}
