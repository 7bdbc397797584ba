// The device link through a modem on a serial port of a TCP serial server: a TCP connection to
// the server, AT commands as plain text on it to dial the device, then device frames as on the
// TCP/IP link. While a virtual COM bridge runs on the link's socket, exchanges fail at once.
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CSessionConnection.h"

namespace QXL_VARDO {

class CSerialViaTCPConnection : public CSessionConnection {
public: // Answer classes of ClassifyAnswer.
    enum AnswerClass {
        AnswerNone = -2,
        AnswerOK = 1,
        AnswerConnect = 2,
        AnswerError = 3,
        AnswerNoCarrier = 4,
        AnswerBlacklisted = 5,
        AnswerRing = 6,
        AnswerNoDial = 7,
        AnswerBusy = 8,
        AnswerDelayed = 9,
        AnswerFcError = 10,
        AnswerFax = 11,
        AnswerData = 12,
        AnswerVoice = 13,
    };

    // Throws std::runtime_error("Error initializing socket") when the socket library does not start.
    CSerialViaTCPConnection();
    ~CSerialViaTCPConnection() override;

    bool Connect() override;
    bool Disconnect() override;
    bool HangUp() override { return false; }
    bool Listen() override { return false; }
    bool StopListen() override { return false; }

    // Sends text unframed and reads at most 30 bytes of answer into it; the answer's class, 0
    // when not connected, 1 without waiting (timeout below 1), -2 when nothing came.
    int SndRcvTransceiver(zuk::DString& text, int timeout, const char* endMarker, const char* abortMarker = nullptr);
    static int ClassifyAnswer(const zuk::DString& answer);

    CString m_strPIN;
    CString m_strProtocol;
    CString m_strPhoneNumber;
    CString m_strModemInit;
    int m_nBaudrate = 0;
    int m_nComPort = 0;

private:
    // A frame for a route line waits a moment first.
    bool PrepareRequest(const zuk::DString& payload, BYTE routeLine) override;
    bool FindModem();
    bool InitialiseModem();
    bool Dial();
    void Drain();
    void Abandon();
};

} // namespace QXL_VARDO
