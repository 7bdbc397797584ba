// What the input pages of the calibration sheet share: the question before a change reaches the
// device, the device library's unit names for a kind of input, and which input a control is for.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"

#include <span>

class IVARDODocument;

namespace vardo {

// The application's message dialog with `text` and its own buttons; true for OK.
bool CalibrationConfirmed(const CString& text);
// What a page logs after "<operation> - " when its unit names cannot be had: each page has its
// own words for a missing root object, a missing connection and the library's refusal.
struct CalibrationUnitTexts {
    const char* noRoot;
    const char* noConnection;
    const char* refusal;
};
// The unit names the device library gives for the input kind `type` (the library's
// WorkingTableType) into `units`, in its order; false, with `units` empty and the matching text
// of `texts` logged, without a document, root object or live connection, or when the library
// refuses.
bool CalibrationUnitsForType(IVARDODocument* document, int type, CStringArray& units, const char* operation,
                             const CalibrationUnitTexts& texts);

// The input whose control in `ids` (one id an input, in input order) has `id`; -1 for none.
int CalibrationInputOf(std::span<const int> ids, UINT id);

} // namespace vardo
