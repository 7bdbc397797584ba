// The device link over a TCP connection to the device (directly or through a proxy): each
// request goes out as one frame, the reply is read by the client session, and a request without
// reply is repeated.
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CClient.h"
#include "devicecom/link/CConnection.h"

#include <memory>

namespace QXL_VARDO {

class CTCP_IP_Connection : public CConnection {
public:
    static constexpr int kDefaultPort = 2323;

    // Throws std::runtime_error("Error initializing socket") when the socket library does not start.
    CTCP_IP_Connection();
    ~CTCP_IP_Connection() override;

    bool Disconnect() override;
    bool Connect() override;
    bool Listen() override { return false; }
    bool HangUp() override { return false; }
    bool StopListen() override { return false; }
    int SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine, int timeout) override;

    // The session's socket, for the virtual COM bridge.
    CBlockingSocket& GetSocket() { return m_client->GetSocket(); }

    int m_nPort = kDefaultPort;
    CString m_strHost;

private:
    static bool InitSocket();
    static void ShuttDownSocket();
    // One frame out and its reply in, repeated up to the attempts; see SndRcv.
    int Exchange(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, int timeout);

    std::unique_ptr<CClient> m_client;
};

} // namespace QXL_VARDO
