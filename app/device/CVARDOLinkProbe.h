// Why a TCP connect to a unit failed, asked once after the server gave up: a peer that refuses
// the connection, one that does not answer within the probe's time, or one that takes the
// connection (so the log-in is what failed).
#pragma once

#include "afx/CString.h"

class CVARDOLinkProbe {
public:
    enum class Outcome { Refused, NoAnswer, Accepted };

    // The unit's port when the caller gives none, as the server uses it.
    static constexpr int kDevicePort = 2083;
    static constexpr int kProxyPort = 2088;

    static Outcome Probe(const CString& host, int port, int timeoutMs);
};
