// A CSerialEx as a line transport with four notifications for its owner: connected,
// disconnected, data can be read, failure. A direct line counts as connected once the port is
// open; with a phone number a modem thread drives a Hayes-compatible modem with AT commands
// (wake-up, the user's initialisation text, dial or dial-and-wait-for-call-back, hang-up).
// Each object has its own unnamed events, so any number of modem lines can run side by side.
#pragma once

#include "afx/CString.h"
#include "mbus/serial/CSerialEx.h"
#include "zukcommon/CNYXCriticalSection.h"
#include "zukcommon/DString.h"

#include <atomic>

class CZukSerial : public CSerialEx {
public:
    // Modem answers; -1 for none.
    enum EModemAnswer {
        EAnswerNone = -1,
        EAnswerOK = 0,
        EAnswerConnect = 1,
        EAnswerError = 2,
        EAnswerNoCarrier = 3,
        EAnswerBlacklisted = 4,
        EAnswerRing = 5,
        EAnswerNoDial = 6,
        EAnswerBusy = 7,
        EAnswerDelayed = 8,
        EAnswerFcError = 9,
        EAnswerFax = 10,
        EAnswerData = 11,
        EAnswerVoice = 12,
    };
    static constexpr DWORD kListenerMask = 0x1F9;

    CZukSerial();
    // Ends the modem thread and the listener first. A derived class whose notifications use its
    // own members calls CloseSerial in its own destructor.
    ~CZukSerial() override;

    void OnEvent(DWORD events, DWORD errors) override;
    virtual void OnSerialCONNECT();
    virtual void OnSerialDISCONNECT();
    virtual void OnSerialCANREAD();
    virtual void OnSerialERROR();

    // An empty phone number opens a direct line. Refuses a phone number with other than dial
    // characters and an initialisation text with a control character or a quote.
    bool OpenSerial(LPCTSTR port, DWORD baudrate, BYTE dataBits, BYTE stopBits, DWORD parity, LPCTSTR phoneNumber,
                    LPCTSTR initString, DWORD dialTimeMs, DWORD callBackWaitMs);
    bool CloseSerial();
    // 1 an answer arrived, 0 time-out or unexpected wake-up, -1 the stop event.
    int WriteAndWaitForModem(const char* text, DWORD timeoutMs) { return WriteAndWait(text, timeoutMs, true); }

    bool IsModemMode() const { return m_bModemMode; }
    bool IsModemConnected() const { return m_bModemConnected; }

protected:
    void ResetState();
    void OnModemCANREAD();
    void ParseModemAnswer();
    void ClearModemBuffer();
    // As WriteAndWaitForModem; without `stoppable` the stop event does not end the wait (the
    // hang-up runs after the stop event was set).
    int WriteAndWait(const char* text, DWORD timeoutMs, bool stoppable);
    // The owner's line: a direct line, or a modem line after CONNECT.
    bool OwnerHasLine() const { return !m_bModemMode || m_bModemConnected; }

private:
    static DWORD ModemThreadStart(LPVOID object);
    DWORD ModemThreadProc();
    // The phases of the modem thread; each false return ends the thread.
    bool WakeModem();
    bool SendInitString();
    bool DialAndWaitForCallBack(const CString& command);
    void Dial(const CString& command);
    void HangUpModem();
    // Waits on the stop event; true when it was set.
    bool StopRequested(DWORD timeoutMs);
    void Fail(const char* errorText, const char* logText);
    void FailReported(const char* errorText, const char* logText);

    zuk::DString m_modemBuffer;
    std::atomic<int> m_nAnswer{EAnswerNone};
    DWORD m_dwDialTime = 0;
    DWORD m_dwCallBackWait = 0;
    CString m_strInitString;
    CString m_strPhoneNumber;
    std::atomic<bool> m_bModemMode{false};
    std::atomic<bool> m_bModemConnected{false};
    HANDLE m_hModemThread = nullptr;
    zuk::CNYXCriticalSection m_csModemBuffer;
    HANDLE m_hStopEvent;
    HANDLE m_hAnswerEvent;
    HANDLE m_hClosedEvent;
};
