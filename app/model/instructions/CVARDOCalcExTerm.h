// One term of a server CalculatorExInstruction object as the model reads it: its type and its
// value. A failing server call raises _com_error.
#pragma once

#include "com/CComVariant.h"
#include "devicecom/api/VARDOinterface_i.h"

class CVARDOCalcExTerm {
public:
    static LONG Count(ICalculatorExInstruction* object);
    static CVARDOCalcExTerm At(ICalculatorExInstruction* object, LONG position);
    // Whether both objects hold the same terms.
    static bool SameTerms(ICalculatorExInstruction* first, ICalculatorExInstruction* second);

    EN_CALCEX_TERMTYPE GetType() const { return m_type; }
    const CComVariant& GetValue() const { return m_value; }
    bool IsReference() const { return m_type == CALC_EX_ID || m_type == CALC_EX_Stat; }
    // The code of a function or operator: the value's low byte.
    LONG GetCode() const { return Integer() & 0xFF; }
    // The id of a reference: an unsigned 16-bit value.
    LONG GetId() const { return Integer() & 0xFFFF; }
    // The value of a number.
    float GetNumber() const;

private:
    LONG Integer() const;

    EN_CALCEX_TERMTYPE m_type = CALC_EX_OpenBracket;
    CComVariant m_value;
};
