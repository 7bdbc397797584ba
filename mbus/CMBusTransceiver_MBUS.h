// The plain M-Bus master of the read-out family: the transceiver's exchanges and the address
// search, without a memory read-out.
#pragma once

#include "mbus/CMBusMaster.h"

class CMBusTransceiver_MBUS : public CMBusMaster {
public:
    CMBusTransceiver_MBUS() = default;
    ~CMBusTransceiver_MBUS() override = default;

    // No memory to read: none, and nothing logged.
    CMBusRepository* SelectAndReadMemory(zuk::ExtendedDString& address, zuk::ExtendedDString& second, CString& third,
                                         CString& fourth, bool& flag, double& time) override;
    // Keeps the repository; it is released with the object.
    void CleanupRepository() override;
};
