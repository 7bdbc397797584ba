// What the calculator adds to the core's calculator vocabularies: the server's code of each
// function, and the older numeric forms of the operand kinds ("0" a value, "1" a reference).
#pragma once

#include "afx/CString.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CVARDOCalcVocabulary {
public:
    // The operator's display text, " " for a name outside the table.
    static CString OperatorText(const CString& name);
    // The function's display text, empty for a name outside the table.
    static CString FunctionText(const CString& name);
    // The code of a function display text (case ignored); CALC_NOTHING for any other text.
    static EN_CALC_FUNC FunctionCode(const CString& displayText);
    // The name of an operator, function or operand kind display text (or older form); `text`
    // itself when it is none.
    static CString OperatorName(const CString& text);
    static CString FunctionName(const CString& text);
    static CString TypeName(const CString& text);
};
