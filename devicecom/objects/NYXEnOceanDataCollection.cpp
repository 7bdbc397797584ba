/*
 * Takes one telegram, lets the receiver choose and run a decoder, and keeps both the decoded
 * values and the raw bytes. Build comes first; the getters then read what it left: get_Value asks
 * the decoder, GetValueAt the value list and GetRawValueAt the telegram bytes.
 */
#include "devicecom/objects/NYXEnOceanDataCollection.h"

#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

#include <algorithm>

using namespace QXL_VARDO;

namespace {
// The highest telegram position GetRawValueAt reads back from (byte 7 is DB0).
constexpr unsigned kRawTop = 7;
} // namespace

bool NYXEnOceanDataCollection::Build(const BYTE* data, unsigned long length) {
    if (data == nullptr || length != CEnoceanORG::kTelegramSize) {
        LogLine(CMonitor::Error, "NYXEnOceanDataCollection::Build - wrong frame size");
        return false;
    }
    // Emptied before Receive, so a refused telegram does not leave the values of the previous one
    // behind.
    m_values.RemoveAll();
    if (!m_receiver.Receive(data, length))
        return false;
    std::copy_n(data, m_telegram.size(), m_telegram.begin());
    BYTE org = 0;
    m_receiver.Decoder()->GetValues(org, m_values);
    return true;
}

STDMETHODIMP NYXEnOceanDataCollection::get_Value(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const CEnoceanORG* decoder = m_receiver.Decoder();
    // Without a decoder, the value reads as 0.
    CVariantArg::Write<float>(pVal, decoder == nullptr ? 0.0f : static_cast<float>(decoder->MeasuredValue()));
    return S_OK;
}

// pos is the caller's 16-bit integer, taken without conversion.
STDMETHODIMP NYXEnOceanDataCollection::GetValueAt(VARIANT pos, VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const unsigned index = pos.uiVal;
    pVal->vt = VT_UI1;
    if (index < static_cast<unsigned>(m_values.GetSize()))
        pVal->bVal = static_cast<BYTE>(m_values[index]);
    return S_OK;
}

STDMETHODIMP NYXEnOceanDataCollection::GetDataCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::uint16_t>(pVal, static_cast<std::uint16_t>(m_values.GetSize()));
    return S_OK;
}

STDMETHODIMP NYXEnOceanDataCollection::GetRawValueAt(VARIANT pos, VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const unsigned index = pos.uiVal;
    pVal->vt = VT_UI1;
    // Raw positions count backwards from DB0: pos 0 reads byte 7, pos 3 byte 4 and pos 7 byte 0.
    // The bound by kRawTop also keeps the unsigned subtraction from wrapping round.
    if (index <= kRawTop && index <= static_cast<unsigned>(m_values.GetSize()))
        pVal->bVal = m_telegram[kRawTop - index];
    return S_OK;
}
