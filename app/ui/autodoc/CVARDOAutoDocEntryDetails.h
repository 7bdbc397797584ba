// The detail record of a program entry: which instruction kinds have one, chosen by the entry's
// type name, and the details of the bus-reading and input/output kinds. The calculating, timing,
// switching, messaging and control kinds are CVARDOAutoDocLogicDetails'.
#pragma once

#include "afx/CString.h"

class CVARDOInstruction;
class CVARDOManagerAppCore;

class CVARDOAutoDocEntryDetails {
public:
    // The value column of the detail record into `value`; false when the entry has none: its
    // type name has no detail kind, or its instruction is not of the kind's class (only the
    // extended calculator writes its record without one).
    static bool Describe(CVARDOManagerAppCore& app, const CString& typeName, CVARDOInstruction* instruction,
                         CString& value);
};
