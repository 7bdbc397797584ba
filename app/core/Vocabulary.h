// Rows of the program's vocabularies: a key that the model and its files hold, and the display
// text that the user sees in the active language. Every lookup loads the texts anew, so a
// language switch changes what is shown and what is recognised, never the keys.
#pragma once

#include "afx/CString.h"

#include <span>

namespace vardo {

// The display text is string `stringId` of the active language, formatted into `pattern` when
// the row has one; a row without a string number shows `pattern` itself, in every language.
struct VocabularyRow {
    const char* key;
    UINT stringId;
    const char* pattern = nullptr;
};

// A row that the device may also name by a short code.
struct CodedRow {
    VocabularyRow row;
    const char* code;
};

CString LoadText(UINT stringId);
CString DisplayText(const VocabularyRow& row);

// Whole texts compared without regard to letter case; the first equal row decides.
CString TextOfKey(std::span<const VocabularyRow> rows, const CString& key, const CString& fallback);
CString KeyOfText(std::span<const VocabularyRow> rows, const CString& text, const CString& fallback);
// The key of the first row whose display text (case ignored) or code equals the input; the code
// is compared with letter case counting when `codeCaseCounts`.
CString KeyOfTextOrCode(std::span<const CodedRow> rows, const CString& input, bool codeCaseCounts,
                        const CString& fallback);

// Tables that more than one conversion walks: the units of a micro cycle (also a multi-function
// timer's resolution) and the six multi-function timer modes.
std::span<const VocabularyRow> MicroCycleUnits();
// The lines a message goes out on.
std::span<const VocabularyRow> MessageLines();
// The calculator's functions, operators ("%c %s" of the character and the name) and operand
// kinds.
std::span<const VocabularyRow> CalcFunctions();
std::span<const VocabularyRow> CalcOperators();
std::span<const VocabularyRow> CalcOperandKinds();
std::span<const VocabularyRow> MultiTimerModes();
// The field-bus device types and pre-commands, with the character the device receives.
std::span<const CodedRow> FieldDeviceTypes();
std::span<const CodedRow> FieldPreCommands();

} // namespace vardo
