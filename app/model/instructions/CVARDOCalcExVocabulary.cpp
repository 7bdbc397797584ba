#include "app/model/instructions/CVARDOCalcExVocabulary.h"

#include "devicecom/typelib/VARDOinterface_i.h"

#include <cstring>
#include <span>

namespace {

struct Row {
    const char* text;
    INT code;
};

// In the order of the server's ordered lists.
constexpr Row kOperators[] = {
    {"+", CALC_EX_ARITHM_PLUS},  {"-", CALC_EX_ARITHM_MINUS},   {"*", CALC_EX_ARITHM_MULT},
    {"/", CALC_EX_ARITHM_DIV},   {"%", CALC_EX_ARITHM_MODULUS}, {"^", CALC_EX_ARITHM_POW},
    {"<", CALC_EX_BOOL_SMALER},  {"=", CALC_EX_BOOL_IS_EQUAL},  {">", CALC_EX_BOOL_BIGGER},
    {"?", CALC_EX_BOOL_IF_THEN}, {"AND", CALC_EX_BOOL_AND},     {"OR", CALC_EX_BOOL_OR},
    {"XOR", CALC_EX_BOOL_NOR},
};

constexpr Row kFunctions[] = {
    {"abs", CALC_ABS},     {"cos", CALC_COS},   {"aCos", CALC_ACOS},  {"cosh", CALC_COSH},
    {"exp", CALC_EXP},     {"lg", CALC_LOG10},  {"ln", CALC_LN},      {"rand", CALC_RAND},
    {"root", CALC_SQROOT}, {"sin", CALC_SIN},   {"aSin", CALC_ASIN},  {"sinh", CALC_SINH},
    {"tan", CALC_TAN},     {"tanh", CALC_TANH}, {"NOT", CALC_INVERT}, {"TRUE", CALC_LOGIC},
};

constexpr Row kReferences[] = {{"ref ...", 0}, {"valid ...", 1}};

CalcExTable TableOf(std::span<const Row> rows) {
    CalcExTable table;
    for (const Row& row : rows) {
        table.texts[row.code] = row.text;
        table.ordered.push_back({row.text, row.code});
    }
    return table;
}

CString TextOf(const std::map<INT, CString>& texts, INT code) {
    const auto found = texts.find(code);
    return found != texts.end() ? found->second : CString();
}

CString WordOrCode(const CString& word, const char* prefix, INT code) {
    if (!word.IsEmpty())
        return word;
    CString text;
    text.Format("%s%d", prefix, static_cast<int>(code));
    return text;
}

std::vector<CalcExMenuEntry> FunctionMenu() {
    std::vector<CalcExMenuEntry> menu = CVARDOCalcExVocabulary::GetCalcExFunctionTable().ordered;
    // After the first entry whose successor is the end or sorts after "if".
    for (auto entry = menu.begin(); entry != menu.end(); ++entry) {
        const auto next = entry + 1;
        if (next == menu.end() || std::strcmp(next->text.GetString(), "if") > 0) {
            menu.insert(next, {"if", CVARDOCalcExVocabulary::kIfCode});
            break;
        }
    }
    return menu;
}

} // namespace

const CalcExTable& CVARDOCalcExVocabulary::GetCalcExOperatorTable() {
    static const CalcExTable table = TableOf(kOperators);
    return table;
}

const CalcExTable& CVARDOCalcExVocabulary::GetCalcExFunctionTable() {
    static const CalcExTable table = TableOf(kFunctions);
    return table;
}

const std::map<INT, CString>& CVARDOCalcExVocabulary::GetCalcExLexerOperators() {
    static const std::map<INT, CString> operators = [] {
        std::map<INT, CString> texts = GetCalcExOperatorTable().texts;
        texts.erase(kIfThenCode);
        return texts;
    }();
    return operators;
}

const std::map<INT, CString>& CVARDOCalcExVocabulary::GetCalcExParserFunctions() {
    static const std::map<INT, CString> functions = [] {
        std::map<INT, CString> texts = GetCalcExFunctionTable().texts;
        texts[kIfCode] = "if";
        return texts;
    }();
    return functions;
}

const std::vector<CalcExMenuEntry>& CVARDOCalcExVocabulary::GetCalcExOperatorMenu() {
    static const std::vector<CalcExMenuEntry> menu = [] {
        std::vector<CalcExMenuEntry> entries;
        for (const CalcExMenuEntry& entry : GetCalcExOperatorTable().ordered) {
            if (entry.code != kIfThenCode)
                entries.push_back(entry);
        }
        return entries;
    }();
    return menu;
}

const std::vector<CalcExMenuEntry>& CVARDOCalcExVocabulary::GetCalcExFunctionMenu() {
    static const std::vector<CalcExMenuEntry> menu = FunctionMenu();
    return menu;
}

const CalcExTable& CVARDOCalcExVocabulary::GetCalcExReferenceMenu() {
    static const CalcExTable table = TableOf(kReferences);
    return table;
}

CString CVARDOCalcExVocabulary::GetCalcExOperatorText(INT code) {
    return TextOf(GetCalcExOperatorTable().texts, code);
}

CString CVARDOCalcExVocabulary::GetCalcExFunctionText(INT code) {
    return TextOf(GetCalcExFunctionTable().texts, code);
}

CString CVARDOCalcExVocabulary::OperatorWord(INT code) {
    return WordOrCode(GetCalcExOperatorText(code), kOperatorCodePrefix, code);
}

CString CVARDOCalcExVocabulary::FunctionWord(INT code) {
    return WordOrCode(GetCalcExFunctionText(code), kFunctionCodePrefix, code);
}
