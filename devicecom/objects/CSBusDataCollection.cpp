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
enum class Layout { Counter, Bits, Clock, Registers };

constexpr Layout kLayouts[] = {Layout::Counter, Layout::Counter, Layout::Bits,      Layout::Bits,
                               Layout::Clock,   Layout::Bits,    Layout::Registers, Layout::Registers};

int AnswerLength(Layout layout, int count) {
    switch (layout) {
    case Layout::Counter:
        return 6;
    case Layout::Bits:
        return 2 + (count + 7) / 8;
    case Layout::Clock:
        return 2 + kClockValues;
    default:
        return 2 + 4 * count;
    }
}

void Log(const char* text) {
    LogLine(CMonitor::Notice, text);
}

} // namespace

bool CSBusDataCollection::SetSBusData(const unsigned char* data, int length) {
    m_values.clear();
    if (data == nullptr || length < 1 || length > 255) {
        Log("CSBusDataCollection::SetSBusData - invalid DataSize");
        return false;
    }
    const BYTE command = data[0];
    const int count = length > 1 ? data[1] : 0;
    if (count == 0) {
        Log("CSBusDataCollection::SetSBusData - invalid DataCnt");
        return false;
    }
    if (command > kLastReadCommand) {
        Log("CSBusDataCollection::SetSBusData - unknown PcdCmd");
        return false;
    }
    const Layout layout = kLayouts[command];
    if (length != AnswerLength(layout, count)) {
        Log("CSBusDataCollection::SetSBusData - uncorrect DataSize");
        return false;
    }
    if (layout == Layout::Clock && count > kClockValues) {
        // The clock answer carries 8 BCD bytes; more values would lie beyond the answer.
        Log("CSBusDataCollection::SetSBusData - clock answer holds at most 8 values");
        return false;
    }
    const unsigned char* values = data + 2;
    CRecordCursor fields(values, static_cast<ULONG>(length - 2));
    for (int i = 0; i < count; ++i) {
        std::uint32_t value = 0;
        switch (layout) {
        case Layout::Counter:
            value = fields.ReadAt<std::uint32_t>(0);
            break;
        case Layout::Bits:
            value = (values[i / 8] >> (i % 8)) & 1;
            break;
        case Layout::Clock:
            value = (values[i] >> 4) * 10 + (values[i] & 0x0F);
            break;
        case Layout::Registers:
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
        Log("CSBusDataCollection::GetSBusDataAt - invalid index");
        return E_INVALIDARG;
    }
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_values[static_cast<std::size_t>(position)]));
    return S_OK;
}
