#include "app/core/Vocabulary.h"

namespace vardo {

namespace {

constexpr VocabularyRow kMicroCycleUnits[] = {
    {"DEF_SECONDS", 33041},      // Sekunden
    {"DEF_MILLISECONDS", 33273}, // Millisekunden
};

constexpr VocabularyRow kMultiTimerModes[] = {
    {"DEF_START_DELAYED", 33275},     // Ansprechverzögerung
    {"DEF_STOP_DELAYED", 33276},      // Rückfallverzögerung
    {"DEF_STARTSTOP_DELAYED", 33277}, // Ansprech- und Rückfallverzög.
    {"DEF_CYCLE_PULSE", 33278},       // Taktgeber
    {"DEF_START_PULSE", 33279},       // Einschaltwischend
    {"DEF_STOP_PULSE", 33280},        // Auschaltwischend
};

constexpr VocabularyRow kCalcFunctions[] = {
    {"DEF_EMPTY", 0, " "},
    {"DEF_INVERT", 0, "!"},
    {"DEF_LOGIC", 0, "?"},
    {"DEF_SINUS", 33128},             // Sin
    {"DEF_COSINUS", 33129},           // Cos
    {"DEF_HYPERBOLICSINUS", 33130},   // Sinh
    {"DEF_HYPERBOLICCOSINUS", 33131}, // Cosh
    {"DEF_TANGENS", 33132},           // Tan
    {"DEF_HYPERBOLICTANGENS", 33133}, // Tanh
    {"DEF_RADICAL", 33134},           // Wurzel
    {"DEF_EXPONENT", 33135},          // e
    {"DEF_NATURAL_LOGARITHM", 33136}, // Ln
    {"DEF_LOGARITHM", 33137},         // Log10
    {"DEF_ABSOLUT", 33138},           // Abs
    {"DEF_BOUNDARY", 33139},          // rand
};

// The operator's character, a blank and the operator's name.
constexpr VocabularyRow kCalcOperators[] = {
    {"DEF_EMPTY", 0, " "},
    {"DEF_PLUS", 33109, "+ %s"},           // plus
    {"DEF_MINUS", 33110, "- %s"},          // minus
    {"DEF_DIVISION", 33111, "/ %s"},       // division
    {"DEF_MULTIPLIKATION", 33112, "* %s"}, // multiplikation
    {"DEF_OR", 33118, "| %s"},             // oder
    {"DEF_AND", 33117, "& %s"},            // und
    {"DEF_HIGH", 33116, "^ %s"},           // exklusiv oder
    {"DEF_GREATER", 33113, "> %s"},        // ist größer
    {"DEF_LESS", 33114, "< %s"},           // ist kleiner
    {"DEF_TOTHEPOWEROF", 33459, "p %s"},   // hoch
    {"DEF_IS_EQUAL", 33115, "= %s"},       // ist gleich
    {"DEF_CHOICE", 33141, "? %s"},         // Auswahl
};

constexpr VocabularyRow kCalcOperandKinds[] = {
    {"DEF_VALUE", 33127},     // Wert
    {"DEF_REFERENCE", 33378}, // Referenz
};
// The device names a type by a one-letter code whose case counts.
constexpr CodedRow kFieldDeviceTypes[] = {
    {{"DEF_ANALOG", 0, "A - Analog"}, "A"},           {{"DEF_DIGITAL_8", 0, "d - digital (8)"}, "d"},
    {{"DEF_DIGITAL_16", 0, "D - Digital (16)"}, "D"}, {{"DEF_COUNTER_16", 33530, "c - %s (16)"}, "c"}, // Zähler
    {{"DEF_TINY_CR", 0, "T - Tiny-CR"}, "T"},         {{"DEF_SONAR", 0, "S - Sonar"}, "S"},
};

constexpr CodedRow kFieldPreCommands[] = {
    {{"DEF_NEGATE_VALUE", 33361}, "!"}, // ! - Negierung
    {{"DEF_LOGIG_VALUE", 103}, "?"},    // ? - Logik
    {{"DEF_INTEGER_VALUE", 104}, "I"},  // I - Integer
    {{"DEF_FLOATING_VALUE", 105}, "F"}, // F - Fliesskomma
    {{"DEF_USEASIS_VALUE", 106}, " "},  // "   - 1:1"
};

constexpr VocabularyRow kMessageLines[] = {
    {"DEF_NOLINE", 33207}, // Kein
    {"DEF_EMAIL", 33208},  // E-Mail
    {"DEF_TCPIP", 33209},  // TCP/IP
    {"DEF_PHONE", 33210},  // Telefon
    {"DEF_SMS", 33211},    // SMS
};

} // namespace

std::span<const VocabularyRow> MessageLines() {
    return kMessageLines;
}

std::span<const VocabularyRow> CalcFunctions() {
    return kCalcFunctions;
}

std::span<const VocabularyRow> CalcOperators() {
    return kCalcOperators;
}

std::span<const VocabularyRow> CalcOperandKinds() {
    return kCalcOperandKinds;
}

std::span<const VocabularyRow> MicroCycleUnits() {
    return kMicroCycleUnits;
}

std::span<const VocabularyRow> MultiTimerModes() {
    return kMultiTimerModes;
}

std::span<const CodedRow> FieldDeviceTypes() {
    return kFieldDeviceTypes;
}

std::span<const CodedRow> FieldPreCommands() {
    return kFieldPreCommands;
}

CString LoadText(UINT stringId) {
    CString text;
    text.LoadString(stringId);
    return text;
}

CString DisplayText(const VocabularyRow& row) {
    if (row.stringId == 0)
        return CString(row.pattern);
    if (row.pattern == nullptr)
        return LoadText(row.stringId);
    CString text;
    text.Format(row.pattern, LoadText(row.stringId));
    return text;
}

CString TextOfKey(std::span<const VocabularyRow> rows, const CString& key, const CString& fallback) {
    for (const VocabularyRow& row : rows) {
        if (key.CompareNoCase(row.key) == 0)
            return DisplayText(row);
    }
    return fallback;
}

CString KeyOfText(std::span<const VocabularyRow> rows, const CString& text, const CString& fallback) {
    for (const VocabularyRow& row : rows) {
        if (text.CompareNoCase(DisplayText(row)) == 0)
            return CString(row.key);
    }
    return fallback;
}

CString KeyOfTextOrCode(std::span<const CodedRow> rows, const CString& input, bool codeCaseCounts,
                        const CString& fallback) {
    for (const CodedRow& coded : rows) {
        const bool codeEqual = codeCaseCounts ? input.Compare(coded.code) == 0 : input.CompareNoCase(coded.code) == 0;
        if (input.CompareNoCase(DisplayText(coded.row)) == 0 || codeEqual)
            return CString(coded.row.key);
    }
    return fallback;
}

} // namespace vardo
