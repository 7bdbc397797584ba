/*
 * Keeps one type byte with its value and hands both out as set, except for a function term, whose
 * stored letter get_Value translates back into the function value.
 */
#include "devicecom/objects/NYXCalcTherm.h"

#include "devicecom/base/CVariantArg.h"
#include "devicecom/objects/CalcCodes.h"

NYXCalcTherm::NYXCalcTherm() {
    CVariantArg::Write(&m_value, static_cast<std::int32_t>(0));
}

void NYXCalcTherm::Assign(BYTE type, const VARIANT& value) {
    m_type = type;
    m_value.Copy(&value);
}

STDMETHODIMP NYXCalcTherm::get_Type(EN_CALCEX_TERMTYPE* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = static_cast<EN_CALCEX_TERMTYPE>(m_type);
    return S_OK;
}

STDMETHODIMP NYXCalcTherm::get_Value(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    if (m_type == CALC_EX_Function) {
        // The record's letter goes back to its function value, a foreign letter to itself.
        CVariantArg::Write(pVal, static_cast<BYTE>(calc_codes::ExtendedValueOf(m_value.bVal)));
        return S_OK;
    }
    // VariantCopy clears its destination first, so the caller's possibly uninitialised VARIANT has
    // to be made empty before it.
    VariantInit(pVal);
    return VariantCopy(pVal, &m_value);
}
