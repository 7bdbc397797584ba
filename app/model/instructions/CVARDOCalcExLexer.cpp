#include "app/model/instructions/CVARDOCalcExLexer.h"

#include "app/model/instructions/CVARDOCalcExVocabulary.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include <string_view>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// The length of the word starting at `at`, 0 when no letter stands there.
std::size_t WordLength(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsLetter(text[end]))
        ++end;
    return end - at;
}

// The length of the number starting at `at`: digits with at most one "." or ",", which may
// neither start nor end it (a second one ends the number before it). 0 when none starts there.
std::size_t NumberLength(std::string_view text, std::size_t at, bool& decimal) {
    decimal = false;
    std::size_t end = at;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (IsDigit(c))
            continue;
        if (!IsSeparator(c) || end == at || decimal)
            break;
        decimal = true;
    }
    if (end == at || IsSeparator(text[end - 1]))
        return 0;
    return end - at;
}

// The row of `texts` whose text equals `word`, letter case counting.
const std::pair<const INT, CString>* RowOf(const std::map<INT, CString>& texts, std::string_view word) {
    for (const auto& entry : texts) {
        if (word == entry.second.GetString())
            return &entry;
    }
    return nullptr;
}

const std::pair<const INT, CString>* OperatorOf(std::string_view word) {
    return RowOf(CVARDOCalcExVocabulary::GetCalcExLexerOperators(), word);
}

CalcExToken NumberToken(std::string_view digits, bool decimal) {
    CalcExToken token;
    token.kind = decimal ? CALCEX_TOKEN_DECIMAL : CALCEX_TOKEN_INTEGER;
    token.text = CString(digits);
    token.text.Replace(',', '.');
    token.decimalValue = CVARDONumberReader::ToDouble(token.text);
    if (!decimal)
        token.integerValue = CVARDONumberReader::ToLong(token.text);
    return token;
}

// The length of the code form of `prefix` ("op#37") starting at `at`, with its code; 0 when none
// stands there.
std::size_t CodeFormLength(std::string_view text, std::size_t at, std::string_view prefix, LONGLONG& code) {
    if (text.substr(at, prefix.size()) != prefix)
        return 0;
    std::size_t end = at + prefix.size();
    code = 0;
    while (end < text.size() && IsDigit(text[end]) && code <= CVARDOCalcExVocabulary::kHighestCode)
        code = code * 10 + (text[end++] - '0');
    const bool fits = end > at + prefix.size() && code <= CVARDOCalcExVocabulary::kHighestCode;
    return fits && (end == text.size() || !IsDigit(text[end])) ? end - at : 0;
}

// An operator or function written in its code form; only a code without a word has one, so that
// no text reaches the "?" that the words keep from it.
bool CodeFormAt(std::string_view text, std::size_t& at, CalcExToken& token) {
    const struct {
        const char* prefix;
        INT kind;
        CString (*word)(INT);
    } forms[] = {{CVARDOCalcExVocabulary::kOperatorCodePrefix, CALCEX_TOKEN_OPERATOR,
                  &CVARDOCalcExVocabulary::GetCalcExOperatorText},
                 {CVARDOCalcExVocabulary::kFunctionCodePrefix, CALCEX_TOKEN_FUNCTION,
                  &CVARDOCalcExVocabulary::GetCalcExFunctionText}};
    for (const auto& form : forms) {
        LONGLONG code = 0;
        const std::size_t length = CodeFormLength(text, at, form.prefix, code);
        if (length != 0 && form.word(static_cast<INT>(code)).IsEmpty()) {
            token.kind = form.kind;
            token.text = CString(text.substr(at, length));
            token.integerValue = code;
            at += length - 1;
            return true;
        }
    }
    return false;
}

// The token starting at `at` (which it moves to the token's last character), or none.
bool TokenAt(std::string_view text, std::size_t& at, CalcExToken& token) {
    const char c = text[at];
    if (CodeFormAt(text, at, token))
        return true;
    if (c == '(' || c == ')') {
        token.kind = c == '(' ? CALCEX_TOKEN_OPEN : CALCEX_TOKEN_CLOSE;
        return true;
    }
    if (c == ';') {
        token.kind = CALCEX_TOKEN_SEPARATOR;
        token.text = ";";
        return true;
    }
    if (const auto* op = OperatorOf(text.substr(at, 1))) {
        token.kind = CALCEX_TOKEN_OPERATOR;
        token.text = op->second;
        token.integerValue = op->first;
        return true;
    }
    if (const std::size_t length = WordLength(text, at)) {
        token.kind = CALCEX_TOKEN_WORD;
        token.text = CString(text.substr(at, length));
        at += length - 1;
        return true;
    }
    bool decimal = false;
    if (const std::size_t length = NumberLength(text, at, decimal)) {
        const INT position = token.position;
        token = NumberToken(text.substr(at, length), decimal);
        token.position = position;
        at += length - 1;
        return true;
    }
    return false;
}

} // namespace

bool CVARDOCalcExLexer::LexCalcExTerm(const CString& text, std::vector<CalcExToken>& tokens, INT& errorPosition) {
    tokens.clear();
    const std::string_view view(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    INT pairsPassed = 0;
    for (std::size_t at = 0; at < view.size(); ++at) {
        const char c = view[at];
        if (c == ' ' || c == '\t')
            continue;
        const INT position = static_cast<INT>(at) - pairsPassed;
        if (c == '\r' && at + 1 < view.size() && view[at + 1] == '\n') {
            ++at;
            ++pairsPassed;
            continue;
        }
        CalcExToken token;
        token.position = position;
        if (!TokenAt(view, at, token)) {
            errorPosition = position;
            return false;
        }
        tokens.push_back(token);
    }
    return true;
}

void CVARDOCalcExLexer::ClassifyCalcExWords(std::vector<CalcExToken>& tokens, CalcExCompileResult& errors) {
    for (CalcExToken& token : tokens) {
        if (token.kind != CALCEX_TOKEN_WORD)
            continue;
        const std::string_view word(token.text.GetString(), static_cast<std::size_t>(token.text.GetLength()));
        if (const auto* op = OperatorOf(word)) {
            token.kind = CALCEX_TOKEN_OPERATOR;
            token.integerValue = op->first;
        } else if (word == "ref") {
            token.kind = CALCEX_TOKEN_REFERENCE;
        } else if (word == "valid") {
            token.kind = CALCEX_TOKEN_VALIDITY;
        } else if (const auto* function = RowOf(CVARDOCalcExVocabulary::GetCalcExParserFunctions(), word)) {
            token.kind = CALCEX_TOKEN_FUNCTION;
            token.integerValue = function->first;
        } else {
            errors.push_back({CALCEX_INVALID, token.position, token.position + token.text.GetLength()});
        }
    }
}
