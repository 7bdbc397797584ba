#include "win/CommApi.h"

#include "win/SerialDeviceMap.h"
#include "win/SerialPort.h"

#include <cstring>
#include <sys/stat.h>

namespace {

// Runs `action` on the port behind the handle, holding a reference meanwhile so that a handle
// closed by another thread during the call leaves the port in place until the call returns. As on
// Windows, the handle must still be open when the call starts: callers that close a handle while
// other threads may use it (the port library) keep their own count of those uses.
template <typename Action> BOOL OnPort(HANDLE handle, Action&& action) {
    win::SerialPort* port = win::SerialPort::FromHandle(handle);
    if (port == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    port->AddRef();
    const BOOL result = action(*port);
    port->Release();
    return result;
}

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

DCB DefaultDcb() {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    dcb.BaudRate = 9600;
    dcb.fBinary = 1;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    return dcb;
}

} // namespace

BOOL SetupComm(HANDLE file, DWORD, DWORD) {
    // The terminal driver's queues have a fixed size; asking for another is accepted.
    return OnPort(file, [](win::SerialPort&) { return TRUE; });
}

BOOL GetCommState(HANDLE file, LPDCB dcb) {
    if (dcb == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    return OnPort(file, [dcb](win::SerialPort& port) { return port.GetState(*dcb); });
}

BOOL SetCommState(HANDLE file, const DCB* dcb) {
    if (dcb == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    return OnPort(file, [dcb](win::SerialPort& port) { return port.SetState(*dcb); });
}

BOOL GetCommTimeouts(HANDLE file, LPCOMMTIMEOUTS timeouts) {
    if (timeouts == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    return OnPort(file, [timeouts](win::SerialPort& port) {
        port.GetTimeouts(*timeouts);
        return TRUE;
    });
}

BOOL SetCommTimeouts(HANDLE file, const COMMTIMEOUTS* timeouts) {
    if (timeouts == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    return OnPort(file, [timeouts](win::SerialPort& port) {
        port.SetTimeouts(*timeouts);
        return TRUE;
    });
}

BOOL SetCommMask(HANDLE file, DWORD mask) {
    return OnPort(file, [mask](win::SerialPort& port) {
        port.SetMask(mask);
        return TRUE;
    });
}

BOOL GetCommMask(HANDLE file, LPDWORD mask) {
    if (mask == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    return OnPort(file, [mask](win::SerialPort& port) {
        *mask = port.Mask();
        return TRUE;
    });
}

BOOL WaitCommEvent(HANDLE file, LPDWORD events, LPOVERLAPPED overlapped) {
    return OnPort(file, [=](win::SerialPort& port) { return port.WaitEvent(events, overlapped); });
}

BOOL GetOverlappedResult(HANDLE file, LPOVERLAPPED overlapped, LPDWORD transferred, BOOL wait) {
    if (overlapped == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    return OnPort(file, [=](win::SerialPort& port) { return port.Result(overlapped, transferred, wait != FALSE); });
}

BOOL CancelIo(HANDLE file) {
    return OnPort(file, [](win::SerialPort& port) {
        port.CancelOwn();
        return TRUE;
    });
}

BOOL PurgeComm(HANDLE file, DWORD flags) {
    return OnPort(file, [flags](win::SerialPort& port) { return port.Purge(flags); });
}

BOOL SetCommBreak(HANDLE file) {
    return OnPort(file, [](win::SerialPort& port) { return port.SetBreak(true); });
}

BOOL ClearCommBreak(HANDLE file) {
    return OnPort(file, [](win::SerialPort& port) { return port.SetBreak(false); });
}

BOOL ClearCommError(HANDLE file, LPDWORD errors, LPCOMSTAT status) {
    return OnPort(file, [=](win::SerialPort& port) { return port.ClearError(errors, status); });
}

BOOL GetCommModemStatus(HANDLE file, LPDWORD status) {
    if (status == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    return OnPort(file, [status](win::SerialPort& port) { return port.ModemStatus(status); });
}

BOOL GetDefaultCommConfig(LPCSTR name, LPCOMMCONFIG config, LPDWORD size) {
    if (config == nullptr || size == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    if (*size < sizeof(COMMCONFIG)) {
        *size = sizeof(COMMCONFIG);
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::string path;
    struct stat info {};
    if (!win::SerialDevicePath(name, path) || ::stat(path.c_str(), &info) != 0)
        return Fail(ERROR_FILE_NOT_FOUND);
    std::memset(config, 0, sizeof(COMMCONFIG));
    config->dwSize = sizeof(COMMCONFIG);
    config->wVersion = 1;
    config->dcb = DefaultDcb();
    *size = sizeof(COMMCONFIG);
    return TRUE;
}

BOOL SetCommConfig(HANDLE file, LPCOMMCONFIG config, DWORD size) {
    if (config == nullptr || size < sizeof(COMMCONFIG))
        return Fail(ERROR_INVALID_PARAMETER);
    return SetCommState(file, &config->dcb);
}
