// The record codes of the calculator kinds: function letters and operator bytes.
#pragma once

#include "devicecom/typelib/TypeLibrary.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace calc_codes {

struct FunctionCode {
    EN_CALC_FUNC function;
    char code;
    bool extendedOnly; // only the extended calculator's record knows it
};

inline constexpr FunctionCode kFunctions[] = {
    {CALC_NOTHING, ' ', false}, {CALC_SIN, 's', false},    {CALC_SINH, 'S', false},  {CALC_COS, 'c', false},
    {CALC_COSH, 'C', false},    {CALC_TAN, 't', false},    {CALC_TANH, 'T', false},  {CALC_SQROOT, 'r', false},
    {CALC_EXP, 'e', false},     {CALC_LN, 'l', false},     {CALC_LOG10, 'L', false}, {CALC_ABS, 'a', false},
    {CALC_RAND, 'R', false},    {CALC_INVERT, '!', false}, {CALC_LOGIC, '?', false}, {CALC_ASIN, 'A', true},
    {CALC_ACOS, 'B', true},
};

// The letter of a function value; none for a value the record cannot hold.
inline std::optional<char> CodeOf(long function, bool extended) {
    const auto* found = std::find_if(std::begin(kFunctions), std::end(kFunctions), [&](const FunctionCode& entry) {
        return entry.function == function && (extended || !entry.extendedOnly);
    });
    return found == std::end(kFunctions) ? std::nullopt : std::optional<char>(found->code);
}

// The function value of a letter; none for a byte that is no letter of the record.
inline std::optional<EN_CALC_FUNC> FunctionOf(char code, bool extended) {
    const auto* found = std::find_if(std::begin(kFunctions), std::end(kFunctions), [&](const FunctionCode& entry) {
        return entry.code == code && (extended || !entry.extendedOnly);
    });
    return found == std::end(kFunctions) ? std::nullopt : std::optional<EN_CALC_FUNC>(found->function);
}

// The extended calculator's record keeps a function letter as it came: a printable byte that is
// no letter of the table is a function of the device that this server has no value for. Its
// value is the byte itself (above every value of the table), so that a formula read out of a
// device goes back as it came; a control byte has no value of its own and stands for no
// function.
inline constexpr unsigned kFirstForeignLetter = 0x21;

inline std::optional<char> ExtendedLetterOf(long value) {
    if (const std::optional<char> known = CodeOf(value, true))
        return known;
    if (value < static_cast<long>(kFirstForeignLetter) || value > 0xFF || FunctionOf(static_cast<char>(value), true))
        return std::nullopt;
    return static_cast<char>(value);
}

inline long ExtendedValueOf(BYTE letter) {
    if (const std::optional<EN_CALC_FUNC> known = FunctionOf(static_cast<char>(letter), true))
        return *known;
    return letter >= kFirstForeignLetter ? letter : CALC_NOTHING;
}

// Operator bytes of the plain calculator's record; the modulus "%" is the extended one's only.
inline constexpr char kCalculatorOperators[] = {' ', '&', '*', '+', '-', '/', '<', '=', '>', '?', '^', 'p', '|'};

inline bool IsCalculatorOperator(BYTE byte) {
    return std::find(std::begin(kCalculatorOperators), std::end(kCalculatorOperators), static_cast<char>(byte)) !=
           std::end(kCalculatorOperators);
}

} // namespace calc_codes
