// One lexical element of a formula of the extended calculator, and the kinds the lexer and the
// word classification give it.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

enum CalcExTokenKind : INT {
    CALCEX_TOKEN_NONE = 0,
    CALCEX_TOKEN_OPEN = 1,
    CALCEX_TOKEN_CLOSE = 2,
    CALCEX_TOKEN_INTEGER = 3,
    CALCEX_TOKEN_DECIMAL = 4,
    CALCEX_TOKEN_OPERATOR = 5,
    CALCEX_TOKEN_SEPARATOR = 6,
    CALCEX_TOKEN_FUNCTION = 7,
    CALCEX_TOKEN_WORD = 8,
    CALCEX_TOKEN_REFERENCE = 9,
    CALCEX_TOKEN_VALIDITY = 13,
};

struct CalcExToken {
    INT kind = CALCEX_TOKEN_NONE;
    // The characters of operators, separators, words and numbers; empty for brackets.
    CString text;
    // The value of a number, read from its text (integers too, so that a run of digits beyond
    // 64 bits keeps its size).
    double decimalValue = 0.0;
    // An integer number (saturated at the 64-bit limits), or the code of an operator or
    // function.
    LONGLONG integerValue = 0;
    // Characters before the token, a CR LF pair counted as one.
    INT position = 0;

    bool IsNumber() const { return kind == CALCEX_TOKEN_INTEGER || kind == CALCEX_TOKEN_DECIMAL; }
};
