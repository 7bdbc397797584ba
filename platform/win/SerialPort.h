// A serial line behind a HANDLE: one terminal device (termios), its device control block,
// time-outs, event mask and latched events, and the operations in progress. Every read, write
// and event wait is an operation that completes at once when it can; otherwise the port's
// service thread completes it when the line allows (overlapped handles return
// ERROR_IO_PENDING meanwhile, the others wait for it).
#pragma once

#include "win/Clock.h"
#include "win/CommApi.h"
#include "win/KernelObject.h"
#include "win/SerialLineSimulator.h"

#include <condition_variable>
#include <list>
#include <memory>
#include <string>
#include <thread>

namespace win {

class SerialPort : public KernelObject {
public:
    // Null with the last error set: ERROR_FILE_NOT_FOUND when the path is no terminal device,
    // ERROR_ACCESS_DENIED when another handle holds the line.
    static SerialPort* Open(const std::string& devicePath, bool overlapped);
    // The port behind a handle, or null (the last error untouched) when the handle is none.
    static SerialPort* FromHandle(HANDLE handle);

    BOOL GetState(DCB& dcb);
    BOOL SetState(const DCB& dcb);
    void GetTimeouts(COMMTIMEOUTS& timeouts);
    void SetTimeouts(const COMMTIMEOUTS& timeouts);
    void SetMask(DWORD mask);
    DWORD Mask();

    BOOL Read(void* buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped);
    BOOL Write(const void* data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped);
    BOOL WaitEvent(LPDWORD events, LPOVERLAPPED overlapped);
    BOOL Result(LPOVERLAPPED overlapped, LPDWORD transferred, bool wait);
    // Cancels the operations that the calling thread started.
    void CancelOwn();
    BOOL Purge(DWORD flags);

    BOOL SetBreak(bool on);
    BOOL ClearError(LPDWORD errors, LPCOMSTAT status);
    BOOL ModemStatus(LPDWORD status);

private:
    struct Operation;
    using OperationPtr = std::shared_ptr<Operation>;

    SerialPort(int fd, int wakeFd, bool overlapped, std::shared_ptr<SerialLineSimulator::Lines> lines);
    ~SerialPort() override;

    BOOL Start(const OperationPtr& operation, LPDWORD transferred);
    // The rest of the methods run with m_portLock held.
    bool Progress(Operation& operation);
    bool ProgressRead(Operation& operation);
    bool ProgressWrite(Operation& operation);
    bool ProgressWait(Operation& operation);
    void Finish(Operation& operation, DWORD status);
    void FinishPending(bool (*selects)(const Operation&, std::thread::id), DWORD status);
    DWORD Queued() const;
    // What the service thread polls for next and until when.
    int PollTimeoutMs(short& events);

    void Serve();
    void Wake();
    void OnLines(DWORD events, DWORD errors);
    bool ApplyTermios(const DCB& dcb);
    void SetControlLines(const DCB& dcb);

    const int m_fd;
    const int m_wakeFd;
    const bool m_overlapped;
    const std::shared_ptr<SerialLineSimulator::Lines> m_lines; // null: the driver's own lines

    std::mutex m_portLock;
    std::condition_variable m_completed;
    std::list<OperationPtr> m_pending;
    DCB m_dcb{};
    COMMTIMEOUTS m_timeouts{};
    DWORD m_mask = 0;
    DWORD m_latched = 0;       // events since the mask was set, not yet reported
    DWORD m_errors = 0;        // line errors not yet cleared
    DWORD m_reportedQueue = 0; // input bytes already reported as EV_RXCHAR or read
    bool m_hungUp = false;
    bool m_stopping = false;
    std::thread m_service;
};

} // namespace win
