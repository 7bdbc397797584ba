#include "devicecom/objects/CIO24DAInstruction.h"

#include "devicecom/base/LinkLog.h"

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr char kVoltage = 'U';
constexpr char kCurrent = 'I';

bool IsOutputType(char type) {
    return type == kVoltage || type == kCurrent;
}

} // namespace

bool CIO24DAInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || length < 3) {
        LogLine(CMonitor::Error, "CIO24DAInstruction::build - invalid instruction size");
        return false;
    }
    CRecordCursor record(data, static_cast<ULONG>(length));
    const char type = record.ReadAt<char>(0);
    if (IsOutputType(type))
        m_type = type;
    else
        LogLine(CMonitor::Error, "CIO24DAInstruction::build - invalid type (U for voltage, I for current)");
    m_source = record.ReadAt<std::uint16_t>(1);
    m_dontUseCalibration = record.ReadAt<BYTE>(3, m_dontUseCalibration);
    return true;
}

bool CIO24DAInstruction::stream(zuk::DString& out) {
    out.leere();
    BYTE record[4] = {};
    CRecordCursor writer(record, sizeof record);
    writer.Write(m_type);
    writer.Write(m_source);
    writer.Write(m_dontUseCalibration);
    out.addstr(reinterpret_cast<const char*>(record), sizeof record);
    return true;
}

HRESULT CIO24DAInstruction::GetCharacter(char value, VARIANT* out) {
    if (out == nullptr)
        return E_POINTER;
    out->vt = VT_I1;
    out->cVal = value;
    return S_OK;
}

STDMETHODIMP CIO24DAInstruction::get_DAType(VARIANT* pVal) {
    return GetCharacter(m_type, pVal);
}

STDMETHODIMP CIO24DAInstruction::put_DAType(VARIANT newVal) {
    char type = 0;
    const HRESULT hr = put(type, newVal);
    if (FAILED(hr))
        return hr;
    if (IsOutputType(type))
        m_type = type;
    else
        LogLine(CMonitor::Error, "CIO24DAInstruction::put_DAType - invalid type (U for voltage, I for current)");
    return S_OK;
}

STDMETHODIMP CIO24DAInstruction::get_ID_Source(VARIANT* pVal) {
    return get(m_source, pVal);
}

STDMETHODIMP CIO24DAInstruction::put_ID_Source(VARIANT newVal) {
    return put(m_source, newVal);
}

STDMETHODIMP CIO24DAInstruction::get_DontUseCalib(VARIANT* pVal) {
    return GetCharacter(static_cast<char>(m_dontUseCalibration), pVal);
}

STDMETHODIMP CIO24DAInstruction::put_DontUseCalib(VARIANT newVal) {
    BYTE flag = 0;
    const HRESULT hr = put(flag, newVal);
    if (FAILED(hr))
        return hr;
    if (flag <= 1)
        m_dontUseCalibration = flag;
    else
        LogLine(CMonitor::Error, "CIO24DAInstruction::put_DontUseCalib - invalid param (1 for dont use calibration)");
    return S_OK;
}
