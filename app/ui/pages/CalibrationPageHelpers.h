// What the A/D converter and counter pages of the calibration sheet share: the question before a
// change reaches the device, and the device library's unit names for a kind of input.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"

class CVARDOManagerDoc;

namespace vardo {

// The application's message dialog with `text` and its own buttons; true for OK.
bool CalibrationConfirmed(const CString& text);
// The unit names the device library gives for the input kind `type` (the library's
// WorkingTableType) into `units`, in its order; false, with `units` empty, without a document,
// root object or live connection, or when the library refuses; a refusal is logged as the
// page's `refusal` text after "<operation> - ".
bool CalibrationUnitsForType(CVARDOManagerDoc* document, int type, CStringArray& units, const char* operation,
                             const char* refusal);

} // namespace vardo
