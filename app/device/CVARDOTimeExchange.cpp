#include "app/device/CVARDOTimeExchange.h"

#include "com/_com_error.h"

void CVARDOTimeExchange::ReadServers(Servers& servers) {
    com::ThrowIfFailed(m_connection.GetTimeServer(&servers.autoCorrection, &servers.useSntp, &servers.summerTime,
                                                  &servers.servers, &servers.protocols, &servers.minutes,
                                                  &servers.zoneByte));
}

bool CVARDOTimeExchange::WriteServers(BOOL autoCorrection, BOOL useSntp, BYTE summerTime, const CStringArray& servers,
                                      const CStringArray* protocols, long minutes, std::uint8_t zoneByte) {
    CComVariant serverList, protocolList, result;
    zuk::CVariantUtilities::VariantFromCStringArray(serverList, servers);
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

void CVARDOTimeExchange::WriteClock(DATE time) {
    com::ThrowIfFailed(m_connection.put_Time(m_variant.FromDouble(time)));
}

bool CVARDOTimeExchange::WriteDrift(float secondsPerDay) {
    return m_connection.SetTimeDrift(m_variant.FromFloat(secondsPerDay)) == S_OK;
}
