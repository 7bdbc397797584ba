// The unit's time: its time servers with the correction, summer time and zone settings read and
// written as one set, its clock, and the drift it corrects per day. The configuration page, the
// assistant's page, the read-out and the document's transfer all talk to the unit about its
// time here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

#include "afx/CStringArray.h"

#include <cstdint>

class CVARDOTime;

class CVARDOTimeExchange : public CVARDORecordExchange {
public:
    // The time servers' answer as the unit sent it: the correction and SNTP flags, the summer
    // time type, the server and protocol lists, the zone in minutes and its display byte.
    struct Servers {
        CComVariant autoCorrection;
        CComVariant useSntp;
        CComVariant summerTime;
        CComVariant servers;
        CComVariant protocols;
        CComVariant minutes;
        CComVariant zoneByte;
    };

    using CVARDORecordExchange::CVARDORecordExchange;

    void ReadServers(Servers& servers);
    // The time servers' answer into `time` (zone, its index in the list, servers, protocols and
    // the switches) and the zone's byte as the unit keeps it into `zoneByte`; false, with both as
    // they were, when the unit gave no answer at all.
    bool ReadRecord(CVARDOTime& time, std::uint8_t& zoneByte);
    // The record's switches, servers and zone, with `zoneByte` as the zone's byte; no protocol list.
    bool WriteRecord(const CVARDOTime& time, std::uint8_t zoneByte);
    // `protocols` null sends no protocol list.
    bool WriteServers(BOOL autoCorrection, BOOL useSntp, BYTE summerTime, const CStringArray& servers,
                      const CStringArray* protocols, long minutes, std::uint8_t zoneByte);
    // The unit's clock as it sent it.
    CComVariant ReadClock();
    void WriteClock(DATE time);
    // Only S_OK is the unit taking the drift.
    bool WriteDrift(float secondsPerDay);
};
