#include "mbus/CMBusTransceiver_MBUS.h"

CMBusRepository* CMBusTransceiver_MBUS::SelectAndReadMemory(zuk::ExtendedDString&, zuk::ExtendedDString&, CString&,
                                                            CString&, bool&, double&) {
    return nullptr;
}

void CMBusTransceiver_MBUS::CleanupRepository() {}
