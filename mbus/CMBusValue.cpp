/*
 * Clamps a value's kind to the known codes on the way in and turns it into text on request.
 */
#include "mbus/CMBusValue.h"

void CMBusValue::setType(enVALUETYPE type) {
    m_eType = type >= VALUE_INSTANTANEOUS && type <= VALUE_ERROR ? type : VALUE_UNKNOWN;
}

CString CMBusValue::getType() const {
    static constexpr const char* kNames[] = {"unknown", "instantaneous", "minimum", "maximum", "error"};
    return m_eType <= VALUE_ERROR ? CString(kNames[m_eType]) : CString();
}
