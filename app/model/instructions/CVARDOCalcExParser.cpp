#include "app/model/instructions/CVARDOCalcExParser.h"

#include "app/model/instructions/CVARDOCalcExIdCheck.h"
#include "app/model/instructions/CVARDOCalcExVocabulary.h"

#include "com/CComVariant.h"

CVARDOCalcExParser::CVARDOCalcExParser(const std::vector<CalcExToken>& tokens, ICalculatorExInstruction* object,
                                       bool idCheckOff)
    : m_tokens(tokens), m_object(object), m_idCheckOff(idCheckOff) {}

INT CVARDOCalcExParser::ParseCalcExTerm() {
    m_cursor = 0;
    m_stop = 0;
    return ParseLevel(0);
}

template <class Append> HRESULT CVARDOCalcExParser::Emit(Append&& append) {
    if (m_object == nullptr)
        return S_OK;
    try {
        return append(m_object);
    } catch (...) {
        // A failure raised by a call wrapper is a refusal like any other.
        return E_FAIL;
    }
}

INT CVARDOCalcExParser::Fail(INT status) {
    m_stop = m_cursor;
    return status;
}

INT CVARDOCalcExParser::ParseLevel(INT mode) {
    if (m_nesting == kMaxNesting)
        return Fail(CALCEX_TOO_LONG);
    ++m_nesting;
    const INT status = ParseLevelBody(mode);
    --m_nesting;
    return status;
}

INT CVARDOCalcExParser::ParseLevelBody(INT mode) {
    bool operandSeen = false;
    while (!AtEnd()) {
        const CalcExToken& token = Current();
        if ((mode & kOnlyNumber) != 0 && !token.IsNumber())
            return Fail(CALCEX_NUMBER_EXPECTED);
        if (token.kind == CALCEX_TOKEN_CLOSE)
            return EndAtClose(mode, operandSeen);
        if (token.kind == CALCEX_TOKEN_SEPARATOR)
            // At the outermost level this ends the formula; what follows is not compiled.
            return operandSeen ? CALCEX_SUCCESS : Fail(CALCEX_INVALID);
        const INT status = ParseOperand(mode, operandSeen);
        if (status != CALCEX_SUCCESS)
            return status;
        if ((mode & kOneOperand) != 0)
            return CALCEX_SUCCESS;
        ++m_cursor;
    }
    return mode == 0 ? CALCEX_SUCCESS : Fail(CALCEX_INCOMPLETE);
}

INT CVARDOCalcExParser::EndAtClose(INT mode, bool operandSeen) {
    if (!operandSeen || (mode & kInsideBrackets) == 0)
        return Fail(operandSeen ? CALCEX_BRACKETS : CALCEX_MISSING_VALUE);
    if ((mode & kNoClosingBracket) == 0 && Emit([](auto* object) { return object->AppendCloseBracket(); }) != S_OK)
        return Fail(CALCEX_TOO_LONG);
    return CALCEX_SUCCESS;
}

// One operand, or an operator with the operand after it; the cursor is left on the last token
// used.
INT CVARDOCalcExParser::ParseOperand(INT mode, bool& operandSeen) {
    const CalcExToken& token = Current();
    if (token.kind == CALCEX_TOKEN_OPERATOR)
        return ParseOperator(operandSeen);
    const bool operand = token.kind == CALCEX_TOKEN_OPEN || token.IsNumber() || token.kind == CALCEX_TOKEN_FUNCTION ||
                         token.kind == CALCEX_TOKEN_REFERENCE || token.kind == CALCEX_TOKEN_VALIDITY;
    if (!operand)
        return Fail(CALCEX_INVALID);
    if (operandSeen)
        return Fail(CALCEX_MISSING_OPERATOR);
    INT status = CALCEX_SUCCESS;
    if (token.kind == CALCEX_TOKEN_OPEN)
        status = ParseBracketed();
    else if (token.IsNumber())
        status = ParseNumber(mode);
    else if (token.kind == CALCEX_TOKEN_FUNCTION)
        status = token.integerValue == CVARDOCalcExVocabulary::kIfCode ? ParseCalcExIf() : ParseFunction();
    else
        status = ParseReference();
    operandSeen = status == CALCEX_SUCCESS;
    return status;
}

INT CVARDOCalcExParser::ParseOperator(bool& operandSeen) {
    const CalcExToken& token = Current();
    if (operandSeen) {
        const auto code = static_cast<EN_CALC_EX_OPERATOR>(token.integerValue);
        if (Emit([code](auto* object) { return object->AppendOperator(code); }) != S_OK)
            return Fail(CALCEX_TOO_LONG);
        ++m_cursor;
        return ParseLevel(kOneOperand);
    }
    // Only a leading "-" may stand where an operand is expected: it negates the number after it.
    if (token.integerValue != CALC_EX_ARITHM_MINUS)
        return Fail(CALCEX_MISSING_VALUE);
    ++m_cursor;
    const INT status = ParseLevel(kOneOperand | kNegate | kOnlyNumber);
    operandSeen = status == CALCEX_SUCCESS;
    return status;
}

INT CVARDOCalcExParser::ParseBracketed() {
    if (Emit([](auto* object) { return object->AppendOpenBracket(); }) != S_OK)
        return Fail(CALCEX_TOO_LONG);
    ++m_cursor;
    return ParseLevel(kInsideBrackets);
}

INT CVARDOCalcExParser::ParseNumber(INT mode) {
    const double value = (mode & kNegate) != 0 ? -Current().decimalValue : Current().decimalValue;
    if (Emit([value](auto* object) { return object->AppendValue(CComVariant(value)); }) != S_OK)
        return Fail(CALCEX_TOO_LONG);
    return CALCEX_SUCCESS;
}

INT CVARDOCalcExParser::ParseFunction() {
    const auto code = static_cast<EN_CALC_FUNC>(Current().integerValue);
    if (Emit([code](auto* object) { return object->AppendFunction(code); }) != S_OK)
        return Fail(CALCEX_TOO_LONG);
    ++m_cursor;
    if (!CurrentIs(CALCEX_TOKEN_OPEN))
        return Fail(CALCEX_BRACKETS);
    return ParseBracketed();
}

// if( c ; a ; b ) becomes: open, open, c, close, operator "?", open, a, close, open, b, close,
// close.
INT CVARDOCalcExParser::ParseCalcExIf() {
    if (Emit([](auto* object) { return object->AppendOpenBracket(); }) != S_OK)
        return Fail(CALCEX_TOO_LONG);
    ++m_cursor;
    if (AtEnd())
        return Fail(CALCEX_INCOMPLETE);
    if (!CurrentIs(CALCEX_TOKEN_OPEN))
        return Fail(CALCEX_BRACKETS);
    const INT modes[] = {kIfArgument, kIfArgument, kInsideBrackets | kNoClosingBracket};
    for (std::size_t argument = 0; argument < std::size(modes); ++argument) {
        if (argument > 0 && !CurrentIs(CALCEX_TOKEN_SEPARATOR))
            return Fail(CALCEX_IF_WITHOUT_SEPARATOR);
        if (argument == 1 && Emit([](auto* object) { return object->AppendOperator(CALC_EX_BOOL_IF_THEN); }) != S_OK)
            return Fail(CALCEX_TOO_LONG);
        ++m_cursor;
        const INT status = ParseCalcExIfArgument(modes[argument]);
        if (status != CALCEX_SUCCESS)
            return status;
    }
    if (Emit([](auto* object) { return object->AppendCloseBracket(); }) != S_OK)
        return Fail(CALCEX_TOO_LONG);
    return CALCEX_SUCCESS;
}

INT CVARDOCalcExParser::ParseCalcExIfArgument(INT mode) {
    if (AtEnd())
        return Fail(CALCEX_INCOMPLETE);
    if (Emit([](auto* object) { return object->AppendOpenBracket(); }) != S_OK)
        return Fail(CALCEX_TOO_LONG);
    const INT status = ParseLevel(mode);
    if (status != CALCEX_SUCCESS)
        return status;
    if (Emit([](auto* object) { return object->AppendCloseBracket(); }) != S_OK)
        return Fail(CALCEX_TOO_LONG);
    return CALCEX_SUCCESS;
}

// ref( n ) or valid( n ); the cursor is left on the ")".
INT CVARDOCalcExParser::ParseReference() {
    const std::size_t keyword = m_cursor;
    const bool validity = Current().kind == CALCEX_TOKEN_VALIDITY;
    const INT expected[] = {CALCEX_TOKEN_OPEN, CALCEX_TOKEN_INTEGER};
    const INT unexpected[] = {CALCEX_BRACKETS, CALCEX_MISSING_VALUE};
    for (std::size_t step = 0; step < std::size(expected); ++step) {
        ++m_cursor;
        if (AtEnd())
            return Fail(CALCEX_INCOMPLETE);
        if (Current().kind != expected[step])
            return Fail(unexpected[step]);
    }
    const LONGLONG id = Current().integerValue;
    // The check runs even when it is off, as the lookups it makes are part of a compile.
    if (!CVARDOCalcExIdCheck::IsValidId(id) && !m_idCheckOff)
        return Fail(CALCEX_INVALID_REFERENCE);
    ++m_cursor;
    if (AtEnd())
        return Fail(CALCEX_INCOMPLETE);
    if (Current().kind != CALCEX_TOKEN_CLOSE)
        return Fail(CALCEX_INVALID_REFERENCE);
    const HRESULT hr = Emit([id, validity](auto* object) {
        return validity ? object->AppendStat(CComVariant(id)) : object->AppendID(CComVariant(id));
    });
    if (FAILED(hr))
        return Fail(CALCEX_TOO_LONG);
    if (hr != S_OK) {
        m_stop = keyword;
        return CALCEX_TOO_LONG;
    }
    return CALCEX_SUCCESS;
}
