/*
 * Turns the terms of a server object into one line that tests can compare, reading them by
 * position from 0 up to the object's count.
 */
#include "CalcExTestSupport.h"

#include "app/model/instructions/CVARDOCalcExTerm.h"

#include <sstream>

namespace calcextest {

std::string Terms(ICalculatorExInstruction* object) {
    std::ostringstream text;
    const LONG count = CVARDOCalcExTerm::Count(object);
    for (LONG position = 0; position < count; ++position) {
        const CVARDOCalcExTerm term = CVARDOCalcExTerm::At(object, position);
        if (position > 0)
            text << ' ';
        switch (term.GetType()) {
        case CALC_EX_OpenBracket:
            text << '(';
            break;
        case CALC_EX_CloseBracket:
            text << ')';
            break;
        case CALC_EX_Function:
            text << 'f' << term.GetCode();
            break;
        case CALC_EX_Value:
            // The stream keeps its default of six significant digits: 99999999999999999999 appears
            // as 1e+20, and 1234.567 would appear as 1234.57. Values that differ only in later
            // digits look the same.
            text << 'v' << term.GetNumber();
            break;
        case CALC_EX_ID:
            text << '#' << term.GetId();
            break;
        case CALC_EX_Operator:
            text << 'o' << term.GetCode();
            break;
        case CALC_EX_Stat:
            text << 's' << term.GetId();
            break;
        }
    }
    return text.str();
}

} // namespace calcextest
