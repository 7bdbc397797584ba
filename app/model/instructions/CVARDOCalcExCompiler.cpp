#include "app/model/instructions/CVARDOCalcExCompiler.h"

#include "app/model/instructions/CVARDOCalcExLexer.h"
#include "app/model/instructions/CVARDOCalcExParser.h"

#include <algorithm>

namespace {

INT EndOf(const CalcExToken& token) {
    return token.position + token.text.GetLength();
}

// Unmatched brackets, walking the tokens one way; `opening` and `closing` name the roles.
template <class Walk> void CheckBrackets(Walk first, Walk last, INT opening, INT closing, CalcExCompileResult& errors) {
    int depth = 0;
    for (Walk token = first; token != last; ++token) {
        if (token->kind == opening) {
            ++depth;
        } else if (token->kind == closing) {
            if (depth == 0)
                errors.push_back({CALCEX_BRACKETS, token->position, token->position + 1});
            else
                --depth;
        }
    }
}

CalcExError ParseError(INT status, const std::vector<CalcExToken>& tokens, std::size_t stop) {
    if (status == CALCEX_INCOMPLETE)
        return {status, -1, tokens.empty() ? -1 : EndOf(tokens.back())};
    if (stop >= tokens.size())
        return {status, -1, -1};
    const CalcExToken& token = tokens[stop];
    switch (status) {
    case CALCEX_MISSING_VALUE:
    case CALCEX_IF_WITHOUT_SEPARATOR:
    case CALCEX_TOO_LONG:
    case CALCEX_MISSING_OPERATOR:
        return {status, token.position, token.position};
    default:
        return {status, token.position, token.position + std::max(token.text.GetLength(), 1)};
    }
}

} // namespace

CalcExCompileResult CVARDOCalcExCompiler::CompileCalcExTerm(const CString& text, ICalculatorExInstruction* object,
                                                            bool idCheckOff) {
    CalcExCompileResult errors;
    std::vector<CalcExToken> tokens;
    INT stopped = 0;
    if (!CVARDOCalcExLexer::LexCalcExTerm(text, tokens, stopped))
        errors.push_back({CALCEX_INVALID, stopped, text.GetLength()});
    CVARDOCalcExLexer::ClassifyCalcExWords(tokens, errors);
    if (!errors.empty())
        return errors;
    CheckBrackets(tokens.begin(), tokens.end(), CALCEX_TOKEN_OPEN, CALCEX_TOKEN_CLOSE, errors);
    CheckBrackets(tokens.rbegin(), tokens.rend(), CALCEX_TOKEN_CLOSE, CALCEX_TOKEN_OPEN, errors);
    if (!errors.empty())
        return errors;
    CVARDOCalcExParser parser(tokens, object, idCheckOff);
    const INT status = parser.ParseCalcExTerm();
    if (status != CALCEX_SUCCESS)
        errors.push_back(ParseError(status, tokens, parser.GetStopIndex()));
    return errors;
}
