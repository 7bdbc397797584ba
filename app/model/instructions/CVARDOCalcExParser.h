// The last step of compiling a formula: a recursive descent over its tokens that checks the
// grammar and appends the device's terms to a server object. The language has no precedence:
// terms keep the order of the text, and the device works from left to right except inside
// brackets. Each level of the descent runs in a mode of the bits below.
#pragma once

#include "app/model/instructions/CalcExError.h"
#include "app/model/instructions/CalcExToken.h"

#include "devicecom/api/VARDOinterface_i.h"

#include <vector>

class CVARDOCalcExParser {
public:
    enum Mode : INT {
        // A ")" after an operand ends the level and emits a closing bracket.
        kInsideBrackets = 1,
        // The level returns as soon as it has one operand.
        kOneOperand = 2,
        kNegate = 4,
        kOnlyNumber = 8,
        kIfArgument = 16,
        // The ")" that ends the level emits nothing.
        kNoClosingBracket = 32,
    };

    // Every level but a negated number's costs at least one byte of the device's 250, so a
    // deeper nesting can never be sent; it is refused before it exhausts the stack.
    static constexpr int kMaxNesting = 250;

    // Appends to `object` when one is given; with `idCheckOff`, references whose id fails the
    // id check are accepted.
    CVARDOCalcExParser(const std::vector<CalcExToken>& tokens, ICalculatorExInstruction* object, bool idCheckOff);

    // CALCEX_SUCCESS, or the status of the first error; the tokens before it stay appended.
    INT ParseCalcExTerm();
    // The token at which the parse stopped; the token count when it stopped at the end.
    std::size_t GetStopIndex() const { return m_stop; }

private:
    INT ParseLevel(INT mode);
    INT ParseLevelBody(INT mode);
    INT EndAtClose(INT mode, bool operandSeen);
    INT ParseOperand(INT mode, bool& operandSeen);
    INT ParseOperator(bool& operandSeen);
    INT ParseBracketed();
    INT ParseNumber(INT mode);
    INT ParseFunction();
    INT ParseCalcExIf();
    INT ParseCalcExIfArgument(INT mode);
    INT ParseReference();

    bool AtEnd() const { return m_cursor >= m_tokens.size(); }
    const CalcExToken& Current() const { return m_tokens[m_cursor]; }
    bool CurrentIs(INT kind) const { return !AtEnd() && Current().kind == kind; }
    // Runs one append on the server object, S_OK without one; a raised error gives E_FAIL.
    // Anything but S_OK is a refusal.
    template <class Append> HRESULT Emit(Append&& append);
    INT Fail(INT status);

    const std::vector<CalcExToken>& m_tokens;
    ICalculatorExInstruction* m_object;
    bool m_idCheckOff;
    std::size_t m_cursor = 0;
    std::size_t m_stop = 0;
    int m_nesting = 0;
};
