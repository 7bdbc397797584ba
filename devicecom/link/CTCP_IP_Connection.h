// The device link over a TCP connection to the device (directly or through a proxy): each
// request goes out as one frame, the reply is read by the client session, and a request without
// reply is repeated.
#pragma once

#include "devicecom/link/CSessionConnection.h"

namespace QXL_VARDO {

class CTCP_IP_Connection : public CSessionConnection {
public:
    // Throws std::runtime_error("Error initializing socket") when the socket library does not start.
    CTCP_IP_Connection();
    ~CTCP_IP_Connection() override;

    bool Disconnect() override;
    bool Connect() override;
    bool Listen() override { return false; }
    bool HangUp() override { return false; }
    bool StopListen() override { return false; }

private:
    // A frame the session would not send is refused at once instead of being retried unanswered.
    bool PrepareRequest(const zuk::DString& payload, BYTE routeLine) override;
};

} // namespace QXL_VARDO
