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

} // namespace

std::span<const VocabularyRow> MicroCycleUnits() {
    return kMicroCycleUnits;
}

std::span<const VocabularyRow> MultiTimerModes() {
    return kMultiTimerModes;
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
