// What an instruction's reference operations need of the work-table entry that owns it: the
// entry's ADDRESS, the table id its result goes to, which some kinds report and rewrite with
// their own references.
#pragma once

#include "afx/CString.h"

class CVARDOInstructionEntry {
public:
    virtual CString GetAddress() const = 0;
    virtual void SetAddress(CString address) = 0;

protected:
    ~CVARDOInstructionEntry() = default;
};
