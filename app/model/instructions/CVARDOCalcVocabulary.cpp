#include "app/model/instructions/CVARDOCalcVocabulary.h"

#include "app/core/Vocabulary.h"

namespace {

struct FunctionCode {
    const char* name;
    EN_CALC_FUNC code;
};

constexpr FunctionCode kFunctionCodes[] = {
    {"DEF_EMPTY", CALC_NOTHING},
    {"DEF_INVERT", CALC_INVERT},
    {"DEF_LOGIC", CALC_LOGIC},
    {"DEF_SINUS", CALC_SIN},
    {"DEF_COSINUS", CALC_COS},
    {"DEF_HYPERBOLICSINUS", CALC_SINH},
    {"DEF_HYPERBOLICCOSINUS", CALC_COSH},
    {"DEF_TANGENS", CALC_TAN},
    {"DEF_HYPERBOLICTANGENS", CALC_TANH},
    {"DEF_RADICAL", CALC_SQROOT},
    {"DEF_EXPONENT", CALC_EXP},
    {"DEF_NATURAL_LOGARITHM", CALC_LN},
    {"DEF_LOGARITHM", CALC_LOG10},
    {"DEF_ABSOLUT", CALC_ABS},
    {"DEF_BOUNDARY", CALC_RAND},
};

constexpr vardo::VocabularyRow kOlderTypes[] = {
    {"DEF_VALUE", 0, "0"},
    {"DEF_REFERENCE", 0, "1"},
};

} // namespace

CString CVARDOCalcVocabulary::OperatorText(const CString& name) {
    return vardo::TextOfKey(vardo::CalcOperators(), name, " ");
}

CString CVARDOCalcVocabulary::FunctionText(const CString& name) {
    return vardo::TextOfKey(vardo::CalcFunctions(), name, "");
}

EN_CALC_FUNC CVARDOCalcVocabulary::FunctionCode(const CString& displayText) {
    const CString name = vardo::KeyOfText(vardo::CalcFunctions(), displayText, "");
    for (const auto& function : kFunctionCodes) {
        if (name == function.name)
            return function.code;
    }
    return CALC_NOTHING;
}

CString CVARDOCalcVocabulary::OperatorName(const CString& text) {
    return vardo::KeyOfText(vardo::CalcOperators(), text, text);
}

CString CVARDOCalcVocabulary::FunctionName(const CString& text) {
    return vardo::KeyOfText(vardo::CalcFunctions(), text, text);
}

CString CVARDOCalcVocabulary::TypeName(const CString& text) {
    return vardo::KeyOfText(kOlderTypes, text, vardo::KeyOfText(vardo::CalcOperandKinds(), text, text));
}
