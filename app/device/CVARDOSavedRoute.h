// The connection's routing to a sub-address, saved when made and put back by Restore, so that
// an exchange routed elsewhere never leaves the connection reaching another device.
#pragma once

#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CVARDOSavedRoute {
public:
    explicit CVARDOSavedRoute(IVardoConnection& connection);

    // The connection routed to `address` with `own` over `line`; false when the server refuses.
    // A failed call raises _com_error.
    static bool Route(IVardoConnection& connection, const VARIANT& address, const VARIANT& own, EN_ROUTE_LINE line);
    bool Restore();

private:
    IVardoConnection& m_connection;
    CComVariant m_address;
    CComVariant m_own;
    EN_ROUTE_LINE m_line = NO_ROUTE_LINE;
};
