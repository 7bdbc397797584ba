// What the instructions ask of the running program beyond their own fields: the unit codes of
// the workspace document's unit table. The program sets its lookups at start-up and tests set
// their own; with none set, no unit text has a code.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDOProgramLookups {
public:
    // The character "0": the unit code of a text that no table holds.
    static constexpr BYTE kNoUnitCode = '0';

    // Not owned; null removes the lookups.
    static void Set(CVARDOProgramLookups* lookups);
    static CVARDOProgramLookups* Get();
    // The code of a unit text through the lookups that are set; kNoUnitCode without any.
    static BYTE UnitCode(const CString& unit);

    // The one-byte device code of a unit text in the document's unit table.
    virtual BYTE GetUnitCodeFromString(const CString& unit) = 0;

protected:
    ~CVARDOProgramLookups() = default;
};
