// The unit's telephone message targets: three numbers with their names, the SMS gateway and the
// protocol, read and written as one set. The configuration page, the assistant's page, the
// read-out and the document's transfer all talk to the unit about them here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

#include <array>

class CVARDOTelephoneTargets;

class CVARDOTelephoneTargetsExchange : public CVARDORecordExchange {
public:
    static constexpr int kTargets = 3;

    struct Targets {
        std::array<CString, kTargets> numbers;
        std::array<CString, kTargets> names;
        CString smsGateway;
        CString protocol;
    };

    using CVARDORecordExchange::CVARDORecordExchange;

    // False when the unit refused; `targets` is then left as it was.
    bool Read(Targets& targets);
    bool Write(const Targets& targets);

    // The one mapping of the telephone targets record: the unit's targets into the record, and
    // the record's targets to the unit.
    static void Store(const Targets& read, CVARDOTelephoneTargets& targets);
    bool Write(const CVARDOTelephoneTargets& targets);
};
