// The device link over an ISDN B channel: dials a device (Connect) and exchanges framed requests
// (SndRcv), or waits for devices that call in (Listen) and hands every frame received while
// listening to the incoming-message callback on its own listen thread. The CAPI callbacks feed
// received bytes and line changes into the connection's receive buffer and events.
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CConnection.h"
#include "links/capi/CZukCAPI20.h"
#include "win/Synch.h"

namespace QXL_VARDO {

class CISDN_Connection : public CConnection, public CZukCAPI20 {
public:
    CISDN_Connection();
    ~CISDN_Connection() override;

    bool Connect() override;
    bool Disconnect() override;
    bool HangUp() override;
    bool Listen() override;
    bool StopListen() override;
    // Ends soon after the calling thread's link stop is set, the link kept up; the next request
    // then first waits out the stopped one's reply.
    int SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine, int timeout) override;
    long long LongestExchangeMs(int timeoutSeconds, long longestReply) const override;

    // The number to dial for Connect, and the MSN to listen on for Listen.
    CString m_strNumber;
    // The protocol text for Listen; empty means "X.75".
    CString m_strProtocol;

protected:
    void OnCapiData(const BYTE* data, int length) override;
    void OnCapiError(const char* text) override;
    void OnCapiDisconnect() override;
    void OnCapiConnect() override;

private:
    static DWORD ListenThreadEntry(LPVOID self);
    void ListenThread();
    void HandleListenedFrame();
    // Takes the code of the completed frame and, when the receive buffer holds its whole payload,
    // appends the payload; false when it does not.
    bool TakeReply(zuk::DString& payload, SHORT& code);
    // Ends the listen thread; false when it did not end in time.
    bool StopListenThread();
    bool BytesArrivedRecently();

    HANDLE m_hStopEvent;
    HANDLE m_hListenThread = nullptr;
};

} // namespace QXL_VARDO
