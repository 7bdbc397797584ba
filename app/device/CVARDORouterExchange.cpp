#include "app/device/CVARDORouterExchange.h"

#include "com/_com_error.h"

bool CVARDORouterExchange::Read(Settings& settings) {
    CComVariant udpSlave, port, busSlave, speed, parity, tcpTypes, busTypes, result;
    com::ThrowIfFailed(
        m_connection.GetRouter(&udpSlave, &port, &busSlave, &speed, &parity, &tcpTypes, &busTypes, &result));
    if (!Accepted(result))
        return false;
    settings.udpByte = udpSlave.bVal;
    settings.port = port.lVal;
    settings.busByte = busSlave.bVal;
    settings.speed = speed.lVal;
    settings.parity = parity.bVal;
    settings.tcpTypes = tcpTypes;
    settings.busTypes = busTypes;
    return true;
}

bool CVARDORouterExchange::Write(const Settings& settings) {
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetRouter(m_variant.FromByte(settings.udpByte), m_variant.FromLong(settings.port),
                                              m_variant.FromByte(settings.busByte), m_variant.FromLong(settings.speed),
                                              m_variant.FromByte(settings.parity), settings.tcpTypes, settings.busTypes,
                                              &result));
    return Accepted(result);
}
