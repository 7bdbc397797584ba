#include "devicecom/objects/CEmailInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/MessageFields.h"

#include <vector>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr LONG kHeadBytes = 8;
constexpr BYTE kEmailMarker = '!';

} // namespace

bool CEmailInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || length <= kHeadBytes) {
        LogLine(CMonitor::Notice, "CEmailInstruction::build - invalid instruction size");
        return false;
    }
    BufInit(data, static_cast<ULONG>(length));
    BufRead(m_valueId);
    BufRead(m_threshold);
    BufRead(m_operator);
    m_message = CString(reinterpret_cast<const char*>(data) + kHeadBytes, length - kHeadBytes);
    return true;
}

bool CEmailInstruction::stream(zuk::DString& out) {
    std::vector<BYTE> bytes(static_cast<std::size_t>(kHeadBytes + m_message.GetLength()));
    BufInit(bytes.data(), static_cast<ULONG>(bytes.size()));
    BufWrite(m_valueId);
    BufWrite(m_threshold);
    BufWrite(m_operator);
    BufWrite(kEmailMarker);
    BufWrite(m_message.GetString(), static_cast<unsigned>(m_message.GetLength()));
    out.putstr(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return true;
}

STDMETHODIMP CEmailInstruction::get_ValueID(VARIANT* pVal) {
    return get(m_valueId, pVal);
}

STDMETHODIMP CEmailInstruction::put_ValueID(VARIANT newVal) {
    return put(m_valueId, newVal);
}

STDMETHODIMP CEmailInstruction::get_Treshhold(VARIANT* pVal) {
    return get(m_threshold, pVal);
}

STDMETHODIMP CEmailInstruction::put_Treshhold(VARIANT newVal) {
    return put(m_threshold, newVal);
}

STDMETHODIMP CEmailInstruction::get_CompareOperator(VARIANT* pVal) {
    return WriteOperator(pVal, m_operator);
}

STDMETHODIMP CEmailInstruction::put_CompareOperator(VARIANT newVal) {
    return ReadOperator(newVal, m_operator);
}

STDMETHODIMP CEmailInstruction::get_MessageTxt(BSTR* pVal) {
    return get(m_message.GetString(), pVal);
}

STDMETHODIMP CEmailInstruction::put_MessageTxt(BSTR newVal) {
    m_message = MessageFromBstr(
        newVal, "CEmailInstruction::put_MessageTxt - email message exceeds possible size (250 chars) -> cutting");
    return S_OK;
}
