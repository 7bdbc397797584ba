// The unit's router settings read and written as one set. The configuration page, the
// assistant's page, the read-out and the document's transfer all talk to the unit about its
// router here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

class CVARDORouterExchange : public CVARDORecordExchange {
public:
    // The settings as the unit keeps them: the network and the bus byte (bit 0 the slave flag,
    // the high nibble the byte order), the UDP port, the bus speed and parity code, and the
    // value types of the network and of the bus as the unit sent them (one byte: the read type
    // in the low, the write type in the high nibble).
    struct Settings {
        BYTE udpByte = 0;
        long port = 0;
        BYTE busByte = 0;
        long speed = 0;
        BYTE parity = 0;
        CComVariant tcpTypes;
        CComVariant busTypes;
    };

    using CVARDORecordExchange::CVARDORecordExchange;

    // False when the unit refused; `settings` is then left as it was.
    bool Read(Settings& settings);
    bool Write(const Settings& settings);
};
