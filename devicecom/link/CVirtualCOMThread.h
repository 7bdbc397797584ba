// Joins a local serial port (typically one end of a virtual COM port pair) to the TCP socket of
// an open device link, so that a PC program talks through the device to a device port: one
// thread copies raw bytes both ways, with in-band tokens for keep-alive and stop. While it runs,
// the link's own exchanges on that socket fail (IsBridged).
#pragma once

#include "afx/CString.h"
#include "devicecom/link/CBlockingSocket.h"
#include "mbus/serial/CSerial.h"

#include <atomic>

namespace QXL_VARDO {

class CVirtualCOMThread {
public:
    static constexpr char kKeepAliveToken[] = "__lngfZNHoxdms_[5]_";
    static constexpr char kStopToken[] = "__skvjUCOrdsr/1_[]__";
    static constexpr int kBufferSize = 2048;
    static constexpr int kBatchLimit = 511;
    static constexpr DWORD kKeepAliveMs = 60000;

    CVirtualCOMThread();
    ~CVirtualCOMThread();
    CVirtualCOMThread(const CVirtualCOMThread&) = delete;
    CVirtualCOMThread& operator=(const CVirtualCOMThread&) = delete;

    bool StartCOMThread();
    // Always waits for the thread to end; it stops at its next pass.
    bool StopCOMThread();
    // -1 when not running, else the whole seconds since bytes last passed.
    int VirtualComRunning() const;

    // True while a bridge thread uses this socket.
    static bool IsBridged(const CBlockingSocket& socket);

    CString m_strPortName;
    int m_nBaudrate = 9600;
    int m_nParityMode = 0; // 0 none/1 stop bit, 1 even, 2 odd, 3 none/2 stop bits
    DWORD m_bSevenDataBits = 0;
    CBlockingSocket* m_pSocket = nullptr; // the link's, not owned
    int m_nBatchTimeout = 5;              // ms

private:
    static DWORD StartProc(LPVOID object);
    int COMThread();
    // One pass of each direction; false when the bridge is to end.
    bool SocketToCom(char* buffer, int& pending, int& done, bool& peerStopped);
    bool ComToSocket(char* buffer, int& collected, int& sent, bool& ready, DWORD& batchStart);
    void SendStopToken();
    void Claim(bool claimed);

    std::atomic<DWORD> m_dwLastActivity{0};
    HANDLE m_hThread = nullptr;
    HANDLE m_hStopped;
    HANDLE m_hStopRequest;
    std::atomic<int> m_nStatus{-1};
    DWORD m_dwThreadId = 0;
    DWORD m_dwKeepAlive = 0;
    CSerial m_serial;
};

} // namespace QXL_VARDO
