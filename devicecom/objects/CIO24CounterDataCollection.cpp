#include "devicecom/objects/CIO24CounterDataCollection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CIO24CounterInstruction.h"
#include "zukcommon/CVariantUtilities.h"

#include <bit>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr int kMaskBytes = 3;
constexpr std::size_t kCounterEntryBytes = 8;
constexpr std::uint32_t kChannelMask = 0xFFFFFF;

} // namespace

bool CIO24CounterDataCollection::SetFrame(const unsigned char* data, int length) {
    if (data == nullptr || length < kMaskBytes) {
        LogLine(CMonitor::Error, "CIO24CounterDataCollection::SetFrame - frame size too small");
        return false;
    }
    DWORD mask = 0;
    CRecordCursor(data, kMaskBytes).ReadUInt24(mask);
    m_mask = mask;
    const auto entries = static_cast<std::size_t>(std::popcount(m_mask));
    if (static_cast<std::size_t>(length - kMaskBytes) != kCounterEntryBytes * entries) {
        LogLine(CMonitor::Error, "CIO24CounterDataCollection::SetFrame - invalid frame data");
        m_mask = 0;
        return false;
    }
    m_data.assign(data + kMaskBytes, data + length);
    return true;
}

STDMETHODIMP CIO24CounterDataCollection::get_Value(VARIANT vChannel, VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    std::int32_t channel = 0;
    const HRESULT hr = CVariantArg::Read(vChannel, channel);
    if (FAILED(hr))
        return hr;
    return Guarded("CIO24CounterDataCollection::get_Value - exception", S_OK, [&] {
        pVal->vt = VT_NULL;
        if (channel < 0 || channel >= 24) {
            LogLine(CMonitor::Error, "CIO24CounterDataCollection::get_Value - index out of bound");
            return S_OK;
        }
        if ((m_mask >> channel & 1) == 0) {
            LogFormat(CMonitor::Error, "CIO24CounterDataCollection::get_Value - index %d not in data collection",
                      channel);
            return S_OK;
        }
        const auto entry = static_cast<std::size_t>(std::popcount(m_mask & ((2u << channel) - 1)) - 1);
        if (m_data.size() < kCounterEntryBytes * (entry + 1)) {
            LogLine(CMonitor::Error,
                    "CIO24CounterDataCollection::get_Value - internel data mismatch. Index does not match data bound.");
            return S_OK;
        }
        CRecordCursor values(m_data.data(), static_cast<ULONG>(m_data.size()));
        const auto offset = static_cast<ULONG>(kCounterEntryBytes * entry);
        const double whole = values.ReadAt<std::uint32_t>(offset);
        const double fraction = values.ReadAt<float>(offset + 4);
        CVariantArg::Write(pVal, whole + fraction);
        return S_OK;
    });
}

STDMETHODIMP CIO24CounterDataCollection::GetChannelList(VARIANT* saActive, VARIANT* bResult) {
    const bool listed = Guarded("CIO24CounterDataCollection::GetChannelList - exception", false, [&] {
        if (m_data.empty()) {
            LogLine(CMonitor::Notice, "CIO24CounterDataCollection::GetChannelList - no data");
            return true;
        }
        if (saActive == nullptr)
            return false;
        zuk::CIntArray flags;
        for (int channel = 0; channel < 24; ++channel)
            flags.Add((m_mask >> channel) & 1);
        SAFEARRAY* array = nullptr;
        if (!zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, flags))
            return false;
        saActive->vt = VT_ARRAY | VT_I4;
        saActive->parray = array;
        return true;
    });
    if (bResult != nullptr)
        CVariantArg::Write(bResult, listed);
    return S_OK;
}

STDMETHODIMP CIO24CounterDataCollection::get_ActiveCountersHex(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = com::BstrFromCp1252(static_cast<const char*>(CIO24CounterInstruction::MaskHex(m_mask & kChannelMask)));
    return S_OK;
}
