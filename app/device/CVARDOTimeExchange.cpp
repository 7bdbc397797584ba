/*
 * Talks to the unit about its time servers, clock and drift, and maps the time servers' answer to
 * and from the time record. ReadRecord builds on ReadServers and converts the raw variants, while
 * WriteRecord goes through WriteServers. The zone's byte travels beside the record as a separate
 * argument, so a caller who writes the record has to supply it.
 */
#include "app/device/CVARDOTimeExchange.h"

#include "app/core/CVARDOComValues.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOTimeFields.h"
#include "com/_com_error.h"

void CVARDOTimeExchange::ReadServers(Servers& servers) {
    com::ThrowIfFailed(m_connection.GetTimeServer(&servers.autoCorrection, &servers.useSntp, &servers.summerTime,
                                                  &servers.servers, &servers.protocols, &servers.minutes,
                                                  &servers.zoneByte));
}

bool CVARDOTimeExchange::ReadRecord(CVARDOTime& time, std::uint8_t& zoneByte) {
    Servers read;
    ReadServers(read);
    const VARIANT* answers[] = {&read.autoCorrection, &read.useSntp, &read.summerTime, &read.servers,
                                &read.protocols,      &read.minutes, &read.zoneByte};
    // One filled variant is enough to count as an answer. If only the minutes came, the record is
    // still stored, with the other values converted from empty variants.
    bool answered = false;
    for (const VARIANT* answer : answers)
        answered = answered || answer->vt != VT_EMPTY;
    if (!answered)
        return false;
    CStringArray servers, protocols;
    zuk::CVariantUtilities::CStringArrayFromVariant(servers, read.servers);
    zuk::CVariantUtilities::CStringArrayFromVariant(protocols, read.protocols);
    // Set before the display zone below, which is derived from this byte.
    zoneByte = static_cast<std::uint8_t>(CVARDOComValues::Number(read.zoneByte, VT_UI1));
    time.SetTimeZone(CVARDOComValues::Number(read.minutes, VT_I4));
    time.SetDisplayTimeZone(CVARDOTimeFields::DisplayZoneOf(zoneByte));
    time.SetSntpServers(servers);
    time.SetSntpProtocols(protocols);
    time.SetAutoCorrection(CVARDOComValues::Flag(read.autoCorrection) ? TRUE : FALSE);
    time.SetUseSntp(CVARDOComValues::Flag(read.useSntp) ? TRUE : FALSE);
    // The unit sends a summer time type, which SummerTimeOf reduces to the record's on or off.
    time.SetSummerTime(CVARDOTimeFields::SummerTimeOf(CVARDOComValues::Number(read.summerTime, VT_UI1)) ? TRUE : FALSE);
    return true;
}

// Summer time goes out as 1 or 0 from the record's switch, so the type the unit once sent is not
// kept through a read and a write.
bool CVARDOTimeExchange::WriteRecord(const CVARDOTime& time, std::uint8_t zoneByte) {
    CStringArray servers;
    time.GetSntpServers(servers);
    return WriteServers(time.IsAutoCorrection() ? 1 : 0, time.IsUseSntp() ? 1 : 0, time.IsSummerTime() ? 1 : 0, servers,
                        nullptr, time.GetTimeZone(), zoneByte);
}

bool CVARDOTimeExchange::WriteServers(BOOL autoCorrection, BOOL useSntp, BYTE summerTime, const CStringArray& servers,
                                      const CStringArray* protocols, long minutes, std::uint8_t zoneByte) {
    CComVariant serverList, protocolList, result;
    zuk::CVariantUtilities::VariantFromCStringArray(serverList, servers);
    // With a null pointer the variant stays VT_EMPTY, and its address is passed all the same.
    if (protocols != nullptr)
        zuk::CVariantUtilities::VariantFromCStringArray(protocolList, *protocols);
    com::ThrowIfFailed(m_connection.SetTimeServer(m_variant.FromBool(autoCorrection), m_variant.FromBool(useSntp),
                                                  m_variant.FromByte(summerTime), &serverList, &protocolList,
                                                  m_variant.FromLong(minutes), m_variant.FromByte(zoneByte), &result));
    return Accepted(result);
}

CComVariant CVARDOTimeExchange::ReadClock() {
    CComVariant clock;
    com::ThrowIfFailed(m_connection.get_Time(&clock));
    return clock;
}

// A DATE is a double that counts days, with the time of day as the fraction: .25 is six in the
// morning.
void CVARDOTimeExchange::WriteClock(DATE time) {
    com::ThrowIfFailed(m_connection.put_Time(m_variant.FromDouble(time)));
}

bool CVARDOTimeExchange::WriteDrift(float secondsPerDay) {
    // Unlike the other calls here, a failure code gives false and does not raise.
    return m_connection.SetTimeDrift(m_variant.FromFloat(secondsPerDay)) == S_OK;
}
