// The unit's TCP/IP message targets: three addresses with their ports and names, read and
// written as one set. The configuration page, the assistant's page, the read-out and the
// document's transfer all talk to the unit about them here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

#include <array>

class CVARDOTcpIpTargets;

class CVARDOTcpIpTargetsExchange : public CVARDORecordExchange {
public:
    static constexpr int kTargets = 3;

    struct Target {
        CString address;
        long port = 0;
        CString name;
    };
    using Targets = std::array<Target, kTargets>;

    using CVARDORecordExchange::CVARDORecordExchange;

    // False when the unit refused; `targets` is then left as it was.
    bool Read(Targets& targets);
    // A port above the unit's 16 bits makes the server refuse the call with a failure code.
    bool Write(const Targets& targets);

    // The one mapping of the TCP/IP targets record: the unit's targets into the record (each
    // port as its decimal text), and the record's targets to the unit.
    static void Store(const Targets& read, CVARDOTcpIpTargets& targets);
    bool Write(const CVARDOTcpIpTargets& targets);
};
