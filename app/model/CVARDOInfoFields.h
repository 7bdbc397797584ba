// The field table of the unit's information record, which its configuration page, the
// assistant's page and the read-out share: how the unit's report gives the memory card's size.
// Every window shows that size in MB.
#pragma once

#include "afx/CString.h"

class CVARDOInfoFields {
public:
    // The card's size from its block count in the unit's report: half the count in thousands
    // (each step kept as a single-precision number), one decimal place; "0.0" for no count.
    static CString CardSize(const CString& blocks);
};
