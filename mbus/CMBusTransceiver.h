// The M-Bus master of the library: opens a link to an M-Bus line, sends telegrams and waits for
// their answers, receives files by Y-Modem, runs the standard exchanges with one slave and traces
// every telegram into the `.mbus` frame log.
//
// Received bytes arrive on the link's own thread and are appended to the receive buffer under the
// receive lock; the analysis of the current receive mode (telegram, expected text, block) sets the
// receive event, on which the exchanges of the owner's thread wait with a time-out.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "links/capi/CZukCAPI20.h"
#include "mbus/CMBusFrame.h"
#include "mbus/CMBusFrameData.h"
#include "mbus/CMBusFrameLog.h"
#include "mbus/ITransferStatus.h"
#include "mbus/serial/CZukSerial.h"
#include "mbus/serial/Vport.h"
#include "win/Synch.h"
#include "zukcommon/DString.h"
#include "zukcommon/ExtendedDString.h"

#include <atomic>

class CMBusTransceiver : public Vport, public CZukCAPI20, public CZukSerial {
public:
    // What the receive analysis looks for.
    enum ReceiveMode { kReceiveFrame = 0, kReceiveText = 1, kReceiveBlock = 2 };

    CMBusTransceiver();
    CMBusTransceiver(const CMBusTransceiver&) = delete;
    CMBusTransceiver& operator=(const CMBusTransceiver&) = delete;
    ~CMBusTransceiver() override;

    // Implemented by the address search; false here.
    virtual bool SearchByPrimaryAddress(int from, int to, CStringArray& result);
    virtual bool SearchBySecondaryAddress(CStringArray& result);

    // number: phone number (empty: direct line); port: "COM<n>" or the bare number; init: modem
    // initialisation; frame: character frame such as "8e1". The link is up at its connect event.
    bool OpenConnection(CString& number, CString& port, long baud, CString& init, CString frame);
    bool Disconnect();
    bool IsConnected() const { return m_bConnected; }

    // Takes 501 .. 9999 ms; other values are refused with a log line.
    void SetTimeout(int milliseconds);
    int getTimeout() const { return m_nAnswerTimeout; }
    CString& GetLastError() { return m_strLastError; }
    CString GetLogFileName() const { return m_strLogFile; }
    // The window that shows progress and takes a cancel (borrowed; null: none).
    void SetStatusWindow(ITransferStatus* status) { m_pStatus = status; }

    bool SendFrame(CMBusFrame& frame);
    bool ReceiveFrame(CMBusFrame& frame);
    bool SendReceiveFrame(CMBusFrame& answer, CMBusFrame& request, bool logTimeout);
    // -1 nobody answered, 0 one valid telegram came back, 1 something that is not a valid telegram.
    int CheckOnCollision(CMBusFrame& request);

    // The standard exchanges with one slave.
    bool deselect();
    bool SelectAndGetData(zuk::ExtendedDString& address, CMBusFrameData& result);
    bool ReadPrimary(int address, CString& page, CMBusFrameData& result, int tries);
    // Sends data in text mode and waits until expected has arrived count times; data then holds
    // the received bytes.
    bool SendRcv(zuk::DString& data, CString expected, int count, int timeout);

    // 1 file received up to EOT, 0 failure, -1 cancelled by the user.
    int RecieveYModem(zuk::DString& file);

    int VCAPIwrite(const BYTE* data, int length);

    bool m_bShowStatus = true;
    bool m_bTrace = false;
    CString m_strLogFile;
    CString m_strLogDir; // empty: the user's data folder
    HANDLE m_hConnectEvent = nullptr;
    HANDLE m_hDisconnectEvent = nullptr;
    HANDLE m_hErrorEvent = nullptr;
    int m_nTimeout = 1600;
    int m_nModemTimeout = 90000;
    bool m_bFrameWithModem = false;
    bool m_bUsePortLibrary = false;
    int m_nISDN = 0;
    int m_nKind = 0; // 4: no frame log

protected:
    // The link's writer: the count of bytes written over ISDN, the port library or the serial line.
    virtual int WriteLine(const BYTE* data, int length);
    // The texts of one receive handler: its analysis failure, the prefix of the error log that
    // keeps the bytes then (none: no error log) and the failure of writing that log.
    struct ReceivePath {
        const char* exceptionText;
        const char* errorLogPrefix;
        const char* errorLogFailureText;
    };
    // What every data event does with the bytes it got: append them and analyse, when connected;
    // a failing analysis leaves the receive buffer in the error log of the path.
    void ReceiveBytes(const BYTE* data, int length, const ReceivePath& path);
    // What every connect and disconnect event does.
    void LineConnected();
    void LineDisconnected();

    void OnCANREAD() override;
    void OnCONNECT() override;
    void OnDISCONNECT() override;
    void OnERROR() override;
    void OnCapiData(const BYTE* data, int length) override;
    void OnCapiConnect() override;
    void OnCapiDisconnect() override;
    void OnCapiError(const char* text) override;
    void OnSerialCANREAD() override;
    void OnSerialCONNECT() override;
    void OnSerialDISCONNECT() override;
    void OnSerialERROR() override;

    // Request telegrams: a short frame, or a long frame with the given user data.
    static void MakeShortFrame(CMBusFrame& frame, unsigned char c, unsigned char a);
    static void MakeLongFrame(CMBusFrame& frame, unsigned char c, unsigned char a, unsigned char ci,
                              const unsigned char* data, int length);

    // The log texts of one selection loop: a printf form taking the address text and the try
    // number, and the final failure.
    struct SelectTexts {
        const char* retryFormat;
        const char* failText;
    };
    // Up to three selections until the slave acknowledges, with growing pauses and a deselection
    // after the second failure.
    bool SelectSlave(CMBusFrame& selection, const CString& address, const SelectTexts& texts);
    // One exchange answered by the single-character acknowledgement. answered tells whether
    // anything valid came back.
    bool SendExpectAck(CMBusFrame& request, bool& answered);

    // An identification of up to 8 decimal digits; false for anything else, so that a bad text
    // never turns into the wildcard that selects every meter.
    static bool ParseIdentification(const CString& text, long& id);

    void resetReceiver();
    // Writes data; false, logged at level 3 with "<method> - not all data was sent", when short.
    bool WriteAll(const BYTE* data, int length, const char* method);
    bool WaitForReceive(int milliseconds);
    void write_log(const unsigned char* bytes, int length, int direction);

    // The status window, or none.
    void StatusInit(bool show, int minimum, int maximum);
    bool StatusUpdate(int position, const CString& text);
    void StatusClose();

    std::atomic<bool> m_bConnected{false};
    bool m_bModemLine = false;
    int m_nAnswerTimeout = 1600;
    CString m_strLastError;
    int m_nReceiveMode = kReceiveFrame;

    // Guarded by m_csReceive.
    zuk::DString m_Received;
    CMBusFrame m_RxFrame;
    zuk::DString m_TxFrame; // wire bytes of the last request, for echo removal
    CString m_strExpected;
    long m_nSearchPos = 0;
    int m_nHits = 0;
    int m_nWantedHits = 0;
    long m_nBlockSize = 0;
    DWORD m_nLastBlockTick = 0;

    HANDLE m_hReceiveEvent = nullptr;
    CRITICAL_SECTION m_csReceive;
    CMBusFrameLog m_LogFile;

private:
    class ReceiveLock;
    enum class YModemBlock { Taken, Repeated, Refused };

    void CheckFrameData();
    void CheckFrameMode();
    void CheckTextMode();
    void CheckBlockMode();
    void SignalEvent(HANDLE event) const;
    void ResetEventIfGiven(HANDLE event) const;
    void OpenFrameLog();
    void WriteErrorLog(const ReceivePath& path);
    bool OpenSerialLine(const CString& number, const CString& port, long baud, const CString& init);
    bool OpenPortLibraryLine(const CString& number, const CString& port, long baud, const CString& init, CString frame);
    void ClosePortLibraryLine();
    void ClearPortLibraryOptions();

    // Y-Modem.
    bool CheckCRC16(const zuk::DString& block) const;
    YModemBlock TakeYModemBlock(const zuk::DString& block, zuk::DString& file, int& expected) const;
    bool ReadYModemHeader(long& size);
    bool SendControl(unsigned char byte);

    // Slave exchanges.
    bool BuildSelection(const CStringArray& fields, CMBusFrame& selection);
    bool RequestData(CMBusFrame& request, const CString& address, CMBusFrameData& result);

    ITransferStatus* m_pStatus = nullptr;
};
