// The error records a compile of a formula gives, and the statuses they carry. The formula
// editor shows the string numbered kCalcExFirstMessageId + status.
#pragma once

#include "win/WinTypes.h"

#include <vector>

enum CalcExStatus : INT {
    CALCEX_INVALID = 0,
    CALCEX_BRACKETS = 1,
    CALCEX_MISSING_VALUE = 2,
    CALCEX_INCOMPLETE = 3,
    CALCEX_IF_WITHOUT_SEPARATOR = 4,
    CALCEX_TOO_LONG = 5,
    CALCEX_INVALID_REFERENCE = 6,
    CALCEX_MISSING_OPERATOR = 7,
    CALCEX_NUMBER_EXPECTED = 8,
    CALCEX_SUCCESS = 9,
};

inline constexpr UINT kCalcExFirstMessageId = 111;

struct CalcExError {
    INT status = CALCEX_INVALID;
    // Character positions as the lexer counts them; -1 for none.
    INT start = -1;
    INT end = -1;

    bool operator==(const CalcExError&) const = default;
};

// In the order found; empty after a compile without error.
using CalcExCompileResult = std::vector<CalcExError>;
