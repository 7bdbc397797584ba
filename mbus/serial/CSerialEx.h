// A CSerial that always opens for overlapped I/O and can run a listener thread: the thread waits
// for line events and hands each one, with the line-error flags, to OnEvent; when it ends it
// sends EEventStopped once. The listener stops cooperatively and is always joined before the
// port closes or the object goes.
#pragma once

#include "mbus/serial/CSerial.h"

#include <atomic>

class CSerialEx : public CSerial {
public:
    // Sent to OnEvent once when the listener ends.
    static constexpr DWORD EEventStopped = 0x800;
    static constexpr DWORD kStopTimeoutMs = 3000;

    CSerialEx();
    ~CSerialEx() override;

    LONG Open(LPCTSTR port, DWORD inQueue = 0, DWORD outQueue = 0, bool startListener = true) override;
    LONG Close() override;
    virtual LONG StartListener();
    virtual LONG StopListener(DWORD timeout = INFINITE);
    virtual void OnEvent(DWORD events, DWORD errors);

protected:
    bool IsStopping() const { return m_fStopping; }
    // Ends the listener (if any) and closes the port; for destructors of derived classes, which
    // must stop the thread before their own part of the object goes.
    void CloseListenerAndPort();

private:
    static DWORD ThreadStart(LPVOID object);
    DWORD ThreadProc();

    std::atomic<bool> m_fStopping{true};
    HANDLE m_hThread = nullptr;
    DWORD m_dwThreadId = 0;
    HANDLE m_hevtOverlappedWorkerThread = nullptr;
};
