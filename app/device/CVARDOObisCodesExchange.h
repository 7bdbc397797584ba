// The unit's list of the 32 CL-Bus register codes (OBIS codes), read and written as one list.
// The configuration page, the read-out and the document's transfer all talk to the unit about
// it here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

#include "afx/CStringArray.h"

class CVARDOObisCodesExchange : public CVARDORecordExchange {
public:
    static constexpr int kRegisters = 32;

    using CVARDORecordExchange::CVARDORecordExchange;

    // The list as the unit sent it: a failed read answers with a boolean or a number instead.
    CComVariant ReadList();
    bool WriteCodes(const CStringArray& codes);
};
