// The first two steps of compiling a formula: cutting the text into tokens and classifying the
// words among them. Positions count characters with each CR LF pair as one, as the formula
// editor's rich-edit control counts them.
#pragma once

#include "app/model/instructions/CalcExError.h"
#include "app/model/instructions/CalcExToken.h"

#include <vector>

class CVARDOCalcExLexer {
public:
    // Replaces `tokens` by those of `text`. False at a character that starts no token (a "?",
    // a letter outside A to Z and a to z, a lone CR or LF, a number ending in its separator),
    // with the character's position in `errorPosition`; the tokens before it stay.
    static bool LexCalcExTerm(const CString& text, std::vector<CalcExToken>& tokens, INT& errorPosition);
    // Operator words, the keywords "ref" and "valid" and function names get their kinds and
    // codes; every other word adds a status-0 record over its characters.
    static void ClassifyCalcExWords(std::vector<CalcExToken>& tokens, CalcExCompileResult& errors);
};
