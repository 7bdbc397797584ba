#include "devicecom/objects/CMsgOnCondInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/MessageFields.h"

#include <cstring>
#include <vector>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr LONG kMessageHeadBytes = 8;
// The operator byte carries the working-order flag in its high bit.
constexpr BYTE kWorkingOrderBit = 0x80;

bool IsOperator(char compareOperator) {
    return compareOperator != '\0' && std::strchr("<>=", compareOperator) != nullptr;
}

} // namespace

bool CMsgOnCondInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < kMessageHeadBytes) {
        LogLine(CMonitor::Notice, "CMsgOnCondInstruction::build - invalid instruction size");
        return false;
    }
    BufInit(data, static_cast<ULONG>(length));
    BYTE operatorByte = 0;
    BYTE severityAndLine = 0;
    BufRead(m_valueId);
    BufRead(m_threshold);
    BufRead(operatorByte);
    BufRead(severityAndLine);
    m_workingOrder = (operatorByte & kWorkingOrderBit) != 0;
    const char compareOperator = static_cast<char>(operatorByte & ~kWorkingOrderBit);
    m_operator = IsOperator(compareOperator) ? compareOperator : '>';
    m_severity = severityAndLine >> 4;
    m_lineType = severityAndLine & 0x0F;
    m_message = CString(reinterpret_cast<const char*>(data) + kMessageHeadBytes, length - kMessageHeadBytes);
    return true;
}

bool CMsgOnCondInstruction::stream(zuk::DString& out) {
    std::vector<BYTE> bytes(static_cast<std::size_t>(kMessageHeadBytes + m_message.GetLength()));
    BufInit(bytes.data(), static_cast<ULONG>(bytes.size()));
    BufWrite(m_valueId);
    BufWrite(m_threshold);
    BufWrite(static_cast<BYTE>(m_operator | (m_workingOrder ? kWorkingOrderBit : 0)));
    BufWrite(static_cast<BYTE>(m_severity * 16 + m_lineType));
    BufWrite(m_message.GetString(), static_cast<unsigned>(m_message.GetLength()));
    out.putstr(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return true;
}

STDMETHODIMP CMsgOnCondInstruction::get_ValueID(VARIANT* pVal) {
    return get(static_cast<std::int32_t>(m_valueId), pVal);
}

STDMETHODIMP CMsgOnCondInstruction::put_ValueID(VARIANT newVal) {
    return put(m_valueId, newVal);
}

STDMETHODIMP CMsgOnCondInstruction::get_Treshhold(VARIANT* pVal) {
    return get(m_threshold, pVal);
}

STDMETHODIMP CMsgOnCondInstruction::put_Treshhold(VARIANT newVal) {
    return put(m_threshold, newVal);
}

STDMETHODIMP CMsgOnCondInstruction::get_CompareOperator(VARIANT* pVal) {
    return WriteOperator(pVal, m_operator);
}

STDMETHODIMP CMsgOnCondInstruction::put_CompareOperator(VARIANT newVal) {
    char compareOperator = 0;
    const HRESULT hr = ReadOperator(newVal, compareOperator);
    if (FAILED(hr))
        return hr;
    if (IsOperator(compareOperator))
        m_operator = compareOperator;
    else
        LogLine(CMonitor::Error, "CMsgOnCondInstruction::put_CompareOperator - invalid operator");
    return S_OK;
}

STDMETHODIMP CMsgOnCondInstruction::get_MessageTxt(BSTR* pVal) {
    return get(m_message.GetString(), pVal);
}

STDMETHODIMP CMsgOnCondInstruction::put_MessageTxt(BSTR newVal) {
    m_message = MessageFromBstr(
        newVal, "CMsgOnCondInstruction::put_MessageTxt - message exceeds possible size (250 chars) -> cutting");
    return S_OK;
}

STDMETHODIMP CMsgOnCondInstruction::get_Severity(EN_SEVERITY_LEVEL* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = static_cast<EN_SEVERITY_LEVEL>(m_severity);
    return S_OK;
}

STDMETHODIMP CMsgOnCondInstruction::put_Severity(EN_SEVERITY_LEVEL newVal) {
    m_severity = newVal;
    return S_OK;
}

STDMETHODIMP CMsgOnCondInstruction::get_LineType(EN_LINE_TYPE* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = static_cast<EN_LINE_TYPE>(m_lineType);
    return S_OK;
}

STDMETHODIMP CMsgOnCondInstruction::put_LineType(EN_LINE_TYPE newVal) {
    m_lineType = newVal;
    return S_OK;
}

// The record has no header flag: both accessors accept the call and change nothing.
STDMETHODIMP CMsgOnCondInstruction::get_WriteHeader(VARIANT*) {
    return S_OK;
}

STDMETHODIMP CMsgOnCondInstruction::put_WriteHeader(VARIANT) {
    return S_OK;
}

STDMETHODIMP CMsgOnCondInstruction::get_WorkingOrder(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::WriteBoolBits(pVal, m_workingOrder ? 1 : 0);
    return S_OK;
}

STDMETHODIMP CMsgOnCondInstruction::put_WorkingOrder(VARIANT newVal) {
    return put(m_workingOrder, newVal);
}
