// The unit's router settings read and written as one set, and the one place that lays the
// router record out in the unit's bytes and back. The configuration page, the assistant's page,
// the read-out and the document's transfer all talk to the unit about its router here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

class CVARDORouter;

class CVARDORouterExchange : public CVARDORecordExchange {
public:
    // The settings as the unit keeps them: the network and the bus byte (bit 0 the slave flag,
    // the high nibble the byte order), the UDP port, the bus speed and parity code, and the
    // value types of the network and of the bus as the unit sent them (one byte: the read type
    // in the low, the write type in the high nibble; empty from a unit that sends none).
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

    // The unit's bytes into the record. Value types the unit did not send as one byte leave the
    // record's as they were.
    static void Store(const Settings& read, CVARDORouter& router);
    // The record as the unit takes it, every byte from the record's fields.
    static Settings SettingsOf(const CVARDORouter& router);
    // The record laid over the bytes the unit gave: the bits the record holds no field for, and
    // value types the unit did not send as one byte, go back as the unit gave them.
    static Settings SettingsOver(const CVARDORouter& router, const Settings& asRead);

private:
    static BYTE Nibbles(int low, int high);
    static CComVariant ValueTypes(int read, int write);
};
