// The device link over a local serial port, as a direct line or through an AT modem, both
// driven by the port library through Vport: the library's events feed the receive buffer and
// the connection's events. It can also wait for devices that call in (Listen) and hand each
// frame received to the incoming-message callback on its listen thread.
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CConnection.h"
#include "mbus/serial/Vport.h"

#include <atomic>

namespace QXL_VARDO {

class CRS232Connection : public CConnection, public Vport {
public:
    static constexpr int kReadChunk = 8196;
    static constexpr int kListenDefaultSpeed = 115200;

    CRS232Connection();
    // Stops the listen thread and closes the port before the object goes.
    ~CRS232Connection() override;

    bool Connect() override;
    bool Disconnect() override;
    bool HangUp() override;
    bool Listen() override;
    bool StopListen() override;
    // Ends soon after the calling thread's link stop is set, the link kept up; the next request
    // then first waits out the stopped one's reply.
    int SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine, int timeout) override;
    long long LongestExchangeMs(int timeoutSeconds, long longestReply) const override;

    // Refuses a phone number with other than dial characters and an initialisation text with a
    // control character or a quote (m_strLastError tells which).
    bool OpenConnection(const CString& phoneNumber, int comPort, int speed, const CString& initString, bool pbxLine);
    bool OpenListener();

    void OnCONNECT() override;
    void OnCANREAD() override;
    void OnDISCONNECT() override;
    void OnERROR() override;

    CString m_strPhoneNumber;
    int m_nComPort = 0;
    int m_nSpeed = 0;
    CString m_strModemInit;
    bool m_bPBXLine = false;

private:
    static DWORD ListenThreadStart(LPVOID object);
    DWORD WorkerThread();
    // Takes the completed frame's code and payload under the receive lock; false when the
    // buffer does not hold the whole payload.
    bool TakeFrame(SHORT& code, zuk::DString& payload);
    CString LibraryErrorText();
    void SetOptionsQuiet();

    std::atomic<bool> m_bModemInUse{false};
    HANDLE m_hStopEvent;
    HANDLE m_hListenThread = nullptr;
    std::atomic<bool> m_bReopen{true};
    std::atomic<DWORD> m_dwLastReceiveTick{0}; // layer clock, for the trickle check of SndRcv
};

} // namespace QXL_VARDO
