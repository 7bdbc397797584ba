#include "devicecom/objects/CIO24StateDataCollection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

bool CIO24StateDataCollection::SetFrame(const unsigned char* data, int length) {
    if (data == nullptr || length < 3) {
        QXL_VARDO::LogLine(QXL_VARDO::CMonitor::Error, "CIO24StateDataCollection::SetFrame - frame size too small");
        return false;
    }
    CRecordCursor frame(data, static_cast<ULONG>(length));
    // Four bytes of states where the answer holds them, else the three of the smaller module.
    DWORD states = 0;
    if (!frame.Read(states))
        frame.Seek(0) && frame.ReadUInt24(states);
    m_states = states;
    m_hasData = true;
    return true;
}

STDMETHODIMP CIO24StateDataCollection::get_Value(VARIANT vChannel, VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    if (!m_hasData)
        return E_FAIL;
    std::int32_t channel = 0;
    const HRESULT hr = CVariantArg::Read(vChannel, channel);
    if (FAILED(hr))
        return hr;
    if (channel < 0 || channel >= 24)
        return E_INVALIDARG;
    CVariantArg::Write(pVal, static_cast<std::int32_t>((m_states >> channel) & 1));
    return S_OK;
}

STDMETHODIMP CIO24StateDataCollection::get_AllStates(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    if (!m_hasData)
        return E_FAIL;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_states));
    return S_OK;
}
