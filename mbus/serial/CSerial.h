// One Win32 COM port: opened by name ("COM3", "com3", "\\\\.\\COM3") or number ("3"), with line
// parameters, handshaking, event mask and read time-outs, reads and writes with or without
// overlapped I/O, event waits, purge, break and the modem lines. Operations return (and keep) a
// Win32 error code: 0 success, 6 not open, 1 overlapped parameters on a port opened without
// overlapped I/O, 1247 already open, 1460 time-out, 0x80070057 bad mode.
#pragma once

#include "afx/CString.h"
#include "win/Windows.h"

#include <atomic>
#include <cstddef>

class CSerial {
public:
    enum EParity { EParNone = 0, EParOdd = 1, EParEven = 2, EParMark = 3, EParSpace = 4 };
    enum EStopBits { EStop1 = 0, EStop1_5 = 1, EStop2 = 2 };
    enum EHandshake { EHandshakeOff = 0, EHandshakeHardware = 1, EHandshakeSoftware = 2 };
    enum EReadTimeout { EReadTimeoutNonblocking = 0, EReadTimeoutBlocking = 1 };
    // Event bits of the port.
    static constexpr DWORD EEventRecv = EV_RXCHAR;
    static constexpr DWORD EEventBreak = EV_BREAK;
    static constexpr DWORD EEventError = EV_ERR;
    static constexpr DWORD kDefaultMask = EV_RXCHAR | EV_BREAK | EV_ERR;

    CSerial();
    virtual ~CSerial();
    CSerial(const CSerial&) = delete;
    CSerial& operator=(const CSerial&) = delete;

    virtual LONG Open(LPCTSTR port, DWORD inQueue = 0, DWORD outQueue = 0, bool overlapped = false);
    virtual LONG Close();
    virtual LONG Setup(DWORD baudrate = 9600, BYTE dataBits = 8, DWORD parity = EParNone, BYTE stopBits = EStop1);
    virtual LONG SetEventChar(BYTE eventChar, bool adjustMask = true);
    virtual LONG SetMask(DWORD mask);
    virtual LONG WaitEvent(LPOVERLAPPED overlapped = nullptr, DWORD timeout = INFINITE);
    virtual LONG SetupHandshaking(DWORD mode);
    virtual LONG SetupReadTimeouts(DWORD mode);
    // -1 on failure.
    virtual LONG GetBaudrate();
    virtual LONG GetDataBits();
    virtual LONG GetParity();
    virtual LONG GetStopBits();
    virtual LONG GetHandshaking();
    virtual DWORD GetEventMask();
    virtual BYTE GetEventChar();
    virtual LONG Write(const char* text, DWORD* written = nullptr, LPOVERLAPPED overlapped = nullptr,
                       DWORD timeout = INFINITE);
    virtual LONG Write(const void* data, std::size_t length, DWORD* written = nullptr,
                       LPOVERLAPPED overlapped = nullptr, DWORD timeout = INFINITE);
    virtual LONG Read(void* buffer, std::size_t capacity, DWORD* read = nullptr, LPOVERLAPPED overlapped = nullptr,
                      DWORD timeout = INFINITE);

    LONG Purge();
    LONG Break();
    DWORD GetError();
    bool GetCTS();
    bool GetDSR();
    bool GetRing();
    bool GetRLSD();
    bool IsOpen() const { return m_hFile != nullptr; }
    DWORD TakeEventType();
    // Logs the text with the system's message for the last error and its number; at level 3
    // unless a caller's text has another level.
    void ReportSystemError(const char* text, int level = 3);
    // 0 available, 1 no such device, 2 in use, -1 another error.
    static int CheckPort(LPCTSTR device);

    LONG GetLastError() const { return m_lLastError; }

    // Log texts of a pending operation: its name, a failed wait, a result that cannot be had.
    struct PendingTexts {
        const char* operation;
        const char* waitFailed;
        const char* noResult;
    };
    const CString& GetErrorText() const { return m_strErrorText; }

protected:
    // Logs "<operation> - <text>" at level 4 and keeps `error` as the last error.
    LONG Fail(const char* operation, const char* text, LONG error);
    // The port's device control block; false (logged, last error set) when the port is closed or
    // the block cannot be read.
    bool ReadDcb(const char* operation, DCB& dcb);
    // Reads the block, lets `change` edit it and writes it back.
    template <typename Change> LONG ChangeDcb(const char* operation, Change&& change);
    LONG CheckOverlappedUse(const char* operation, LPOVERLAPPED overlapped, DWORD timeout);
    // Waits for a pending operation on the port's own event; the result of GetOverlappedResult.
    LONG AwaitPending(const PendingTexts& texts, OVERLAPPED& pending, DWORD timeout, DWORD* count, bool waitForCount);
    void ApplyDefaultConfig(const CString& shortName);

    // The listener thread of CSerialEx sets and reads these beside the owner's calls.
    std::atomic<LONG> m_lLastError{ERROR_SUCCESS};
    CString m_strErrorText;
    HANDLE m_hFile = nullptr;
    DWORD m_eEvent = 0;
    std::atomic<DWORD> m_dwEventMask{0};
    HANDLE m_hevtOverlapped = nullptr;
    DWORD m_dwBaudrate = 9600;
};
