#include "app/model/instructions/CVARDOCalcExTerm.h"

#include "com/CComPtr.h"
#include "com/_com_error.h"

LONG CVARDOCalcExTerm::Count(ICalculatorExInstruction* object) {
    LONG count = 0;
    com::ThrowIfFailed(object->get_TermCount(&count));
    return count;
}

CVARDOCalcExTerm CVARDOCalcExTerm::At(ICalculatorExInstruction* object, LONG position) {
    CComPtr<ICalcExTherm> therm;
    com::ThrowIfFailed(object->Get(position, &therm));
    CVARDOCalcExTerm term;
    com::ThrowIfFailed(therm->get_Type(&term.m_type));
    com::ThrowIfFailed(therm->get_Value(&term.m_value));
    return term;
}

bool CVARDOCalcExTerm::SameTerms(ICalculatorExInstruction* first, ICalculatorExInstruction* second) {
    const LONG count = Count(first);
    if (Count(second) != count)
        return false;
    for (LONG position = 0; position < count; ++position) {
        const CVARDOCalcExTerm one = At(first, position);
        const CVARDOCalcExTerm other = At(second, position);
        if (one.m_type != other.m_type)
            return false;
        if (one.m_type == CALC_EX_Value ? one.GetNumber() != other.GetNumber() : one.Integer() != other.Integer())
            return false;
    }
    return true;
}

float CVARDOCalcExTerm::GetNumber() const {
    CComVariant real;
    com::ThrowIfFailed(real.ChangeType(VT_R4, &m_value));
    return real.fltVal;
}

LONG CVARDOCalcExTerm::Integer() const {
    // Brackets carry no value.
    if (m_value.vt == VT_EMPTY)
        return 0;
    CComVariant integer;
    com::ThrowIfFailed(integer.ChangeType(VT_I4, &m_value));
    return integer.lVal;
}
