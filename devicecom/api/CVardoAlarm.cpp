#include "devicecom/api/CVardoAlarm.h"

#include "devicecom/base/CVariantArg.h"
#include "zukcommon/CStringUtility.h"

namespace {

HRESULT TextResult(BSTR* out, const CString& text) {
    if (out == nullptr)
        return E_POINTER;
    *out = zuk::CStringUtility::cStringToBSTR(text);
    return S_OK;
}

HRESULT IntegerResult(VARIANT* out, LONG value) {
    if (out == nullptr)
        return E_POINTER;
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

HRESULT DateResult(VARIANT* out, DATE date) {
    if (out == nullptr)
        return E_POINTER;
    CVariantArg::WriteDate(out, date);
    return S_OK;
}

} // namespace

STDMETHODIMP CVardoAlarm::get_Name(BSTR* pVal) {
    return TextResult(pVal, m_fields.name);
}

STDMETHODIMP CVardoAlarm::get_ID(BSTR* pVal) {
    return TextResult(pVal, m_fields.id);
}

STDMETHODIMP CVardoAlarm::get_Device(BSTR* pVal) {
    return TextResult(pVal, m_fields.device);
}

STDMETHODIMP CVardoAlarm::get_Type(VARIANT* pVal) {
    return IntegerResult(pVal, m_fields.type);
}

STDMETHODIMP CVardoAlarm::get_Severity(VARIANT* pVal) {
    return IntegerResult(pVal, m_fields.severity);
}

STDMETHODIMP CVardoAlarm::get_MessageTime(VARIANT* pVal) {
    return DateResult(pVal, m_fields.messageTime);
}

STDMETHODIMP CVardoAlarm::get_TransmissionTime(VARIANT* pVal) {
    return DateResult(pVal, m_fields.transmissionTime);
}

STDMETHODIMP CVardoAlarm::get_Message(BSTR* pVal) {
    return TextResult(pVal, m_fields.message);
}

STDMETHODIMP CVardoAlarm::get_Condition(BSTR* pVal) {
    return TextResult(pVal, m_fields.condition);
}
