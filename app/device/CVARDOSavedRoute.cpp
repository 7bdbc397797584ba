/*
 * Reads the connection's present address, own address and line on construction, and sends the same
 * three values back on Restore.
 */
#include "app/device/CVARDOSavedRoute.h"

#include "app/core/CVARDOComValues.h"
#include "com/_com_error.h"

CVARDOSavedRoute::CVARDOSavedRoute(IVardoConnection& connection) : m_connection(connection) {
    m_address.vt = VT_I4;
    m_own.vt = VT_I4;
    com::ThrowIfFailed(connection.GetSubAddress(&m_address, &m_own, &m_line));
}

bool CVARDOSavedRoute::Route(IVardoConnection& connection, const VARIANT& address, const VARIANT& own,
                             EN_ROUTE_LINE line) {
    CComVariant routed;
    com::ThrowIfFailed(connection.SetSubAddress(address, own, line, &routed));
    return CVARDOComValues::Flag(routed);
}

// The caller has to call this, since the object going out of scope does not put the route back.
bool CVARDOSavedRoute::Restore() {
    return Route(m_connection, m_address, m_own, m_line);
}
