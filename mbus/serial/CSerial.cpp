#include "mbus/serial/CSerial.h"

#include "zukcommon/Log.h"

#include <cstring>
#include <cstdlib>
#include <regex>
#include <string>

using zuk::CMonitor;
using zuk::Guarded;
using zuk::LogFormat;
using zuk::LogLine;

namespace {

constexpr LONG kBadMode = static_cast<LONG>(0x80070057);
constexpr DWORD kPurgePauseMs = 50;
constexpr DWORD kBreakMs = 100;
constexpr DWORD kUnknownWriteWaitMs = 1000;
constexpr DWORD kWriteWaitMarginMs = 150;
constexpr LONG kAlreadyOpen = ERROR_ALREADY_INITIALIZED;
constexpr const char kNotOpened[] = "Device is not opened";

constexpr CSerial::PendingTexts kWaitEventTexts{"CSerial::WaitEvent", "Unable to wait until COM event has arrived",
                                                "Unable to wait until COM event has arrived"};
constexpr CSerial::PendingTexts kWriteTexts{"CSerial::Write", "Unable to wait until data has been sent",
                                            "Overlapped completed without result"};
constexpr CSerial::PendingTexts kReadTexts{"CSerial::Read", "Unable to wait until data has been read",
                                           "Overlapped completed without result"};

// The system's text for an error, without its trailing white space.
CString SystemText(DWORD error) {
    char buffer[512] = {};
    FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, buffer, sizeof buffer,
                  nullptr);
    CString text(buffer);
    text.TrimRight();
    return text;
}

void ReportError(const char* text, DWORD error, int level = CMonitor::Error) {
    CString line;
    line.Format("%s / %s / #%ld", text, SystemText(error).GetString(), static_cast<long>(error));
    LogLine(level, line);
}

struct PortNames {
    CString path;
    CString shortName;
};

PortNames NamesOf(LPCTSTR port) {
    CString upper(port);
    upper.MakeUpper();
    std::cmatch match;
    static const std::regex comName("COM([0-9]+)");
    if (std::regex_search(upper.GetString(), match, comName)) {
        const std::string digits = match[1].str();
        return {CString("\\\\.\\COM") + digits.c_str(), CString("COM") + digits.c_str()};
    }
    const long number = std::strtol(upper.GetString(), nullptr, 10);
    if (number > 0) {
        CString path;
        CString shortName;
        path.Format("\\\\.\\COM%ld", number);
        shortName.Format("COM%ld", number);
        return {path, shortName};
    }
    return {CString(port), CString()};
}

} // namespace

CSerial::CSerial() = default;

CSerial::~CSerial() {
    if (IsOpen()) {
        LogLine(CMonitor::Warning, "CSerial::~CSerial - Serial port not closed");
        CSerial::Close();
    }
}

LONG CSerial::Fail(const char* operation, const char* text, LONG error) {
    m_lLastError = error;
    LogFormat(CMonitor::Warning, "%s - %s", operation, text);
    return m_lLastError;
}

LONG CSerial::Open(LPCTSTR port, DWORD inQueue, DWORD outQueue, bool overlapped) {
    m_lLastError = ERROR_SUCCESS;
    if (IsOpen())
        return Fail("CSerial::Open", "Port already opened", kAlreadyOpen);
    const PortNames names = NamesOf(port != nullptr ? port : "");
    HANDLE file = CreateFile(names.path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             overlapped ? FILE_FLAG_OVERLAPPED : 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Fail("CSerial::Open", "Unable to open port", static_cast<LONG>(::GetLastError()));
    m_hFile = file;
    if (overlapped) {
        m_hevtOverlapped = CreateEvent(nullptr, TRUE, FALSE, nullptr);
        if (m_hevtOverlapped == nullptr) {
            Fail("CSerial::Open", "Unable to create event", static_cast<LONG>(::GetLastError()));
            CloseHandle(m_hFile);
            m_hFile = nullptr;
            return m_lLastError;
        }
    }
    if ((inQueue != 0 || outQueue != 0) && !SetupComm(m_hFile, inQueue, outQueue)) {
        const LONG error = static_cast<LONG>(::GetLastError());
        LogLine(CMonitor::Warning, "CSerial::Open - Unable to setup the COM-port");
        Close();
        m_lLastError = error;
        return m_lLastError;
    }
    SetMask(kDefaultMask);
    SetupReadTimeouts(EReadTimeoutNonblocking);
    ApplyDefaultConfig(names.shortName);
    return m_lLastError;
}

// Starts the line from the system's defaults; a port without them still opens.
void CSerial::ApplyDefaultConfig(const CString& shortName) {
    if (shortName.IsEmpty()) {
        LogLine(CMonitor::Warning, "CSerial::Open - default communication configuration does not work");
        return;
    }
    COMMCONFIG config{};
    DWORD size = sizeof config;
    if (!GetDefaultCommConfig(shortName, &config, &size)) {
        ReportError("CSerial::Open - default communication configuration", ::GetLastError());
        return;
    }
    if (!SetCommConfig(m_hFile, &config, size))
        LogLine(CMonitor::Warning, "CSerial::Open - Unable to set default communication configuration.");
}

LONG CSerial::Close() {
    m_lLastError = ERROR_SUCCESS;
    if (!IsOpen())
        return m_lLastError;
    try {
        if (m_hevtOverlapped != nullptr)
            CloseHandle(m_hevtOverlapped);
        CloseHandle(m_hFile);
    } catch (...) {
        LogLine(CMonitor::Error, "CSerial::Close - exception");
    }
    m_hevtOverlapped = nullptr;
    m_hFile = nullptr;
    m_dwBaudrate = 0;
    return m_lLastError;
}

bool CSerial::ReadDcb(const char* operation, DCB& dcb) {
    if (!IsOpen()) {
        Fail(operation, kNotOpened, ERROR_INVALID_HANDLE);
        return false;
    }
    dcb = DCB{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(m_hFile, &dcb)) {
        Fail(operation, "Unable to obtain DCB information", static_cast<LONG>(::GetLastError()));
        return false;
    }
    return true;
}

template <typename Change> LONG CSerial::ChangeDcb(const char* operation, Change&& change) {
    DCB dcb{};
    if (!ReadDcb(operation, dcb))
        return m_lLastError;
    change(dcb);
    if (!SetCommState(m_hFile, &dcb))
        Fail(operation, "Unable to set DCB information", static_cast<LONG>(::GetLastError()));
    return m_lLastError;
}

LONG CSerial::Setup(DWORD baudrate, BYTE dataBits, DWORD parity, BYTE stopBits) {
    m_lLastError = ERROR_SUCCESS;
    m_dwBaudrate = baudrate;
    return ChangeDcb("CSerial::Setup", [&](DCB& dcb) {
        dcb.BaudRate = baudrate;
        dcb.ByteSize = dataBits;
        dcb.Parity = static_cast<BYTE>(parity);
        dcb.StopBits = stopBits;
        dcb.fParity = parity != EParNone ? 1 : 0;
    });
}

LONG CSerial::SetEventChar(BYTE eventChar, bool adjustMask) {
    m_lLastError = ERROR_SUCCESS;
    if (!IsOpen())
        return Fail("CSerial::SetEventChar", kNotOpened, ERROR_INVALID_HANDLE);
    if (adjustMask && SetMask(GetEventMask() | EV_RXFLAG) != ERROR_SUCCESS)
        return m_lLastError;
    return ChangeDcb("CSerial::SetEventChar", [eventChar](DCB& dcb) { dcb.EvtChar = static_cast<char>(eventChar); });
}

LONG CSerial::SetMask(DWORD mask) {
    m_lLastError = ERROR_SUCCESS;
    if (!IsOpen())
        return Fail("CSerial::SetMask", kNotOpened, ERROR_INVALID_HANDLE);
    if (!SetCommMask(m_hFile, mask))
        return Fail("CSerial::SetMask", "Unable to set event mask", static_cast<LONG>(::GetLastError()));
    m_dwEventMask = mask;
    return m_lLastError;
}

LONG CSerial::CheckOverlappedUse(const char* operation, LPOVERLAPPED overlapped, DWORD timeout) {
    if (!IsOpen())
        return Fail(operation, kNotOpened, ERROR_INVALID_HANDLE);
    if (m_hevtOverlapped == nullptr && (overlapped != nullptr || timeout != INFINITE))
        return Fail(operation, "Overlapped I/O is disabled, specified parameters are illegal.", ERROR_INVALID_FUNCTION);
    return ERROR_SUCCESS;
}

LONG CSerial::AwaitPending(const PendingTexts& texts, OVERLAPPED& pending, DWORD timeout, DWORD* count,
                           bool waitForCount) {
    switch (WaitForSingleObject(m_hevtOverlapped, timeout)) {
    case WAIT_OBJECT_0: {
        DWORD transferred = 0;
        if (!GetOverlappedResult(m_hFile, &pending, &transferred, waitForCount ? TRUE : FALSE))
            return Fail(texts.operation, texts.noResult, static_cast<LONG>(::GetLastError()));
        if (count != nullptr)
            *count = transferred;
        return m_lLastError;
    }
    case WAIT_TIMEOUT:
        CancelIo(m_hFile);
        return Fail(texts.operation, "Timeout on Wait Operation", ERROR_TIMEOUT);
    default:
        return Fail(texts.operation, texts.waitFailed, static_cast<LONG>(::GetLastError()));
    }
}

LONG CSerial::WaitEvent(LPOVERLAPPED overlapped, DWORD timeout) {
    m_lLastError = ERROR_SUCCESS;
    if (CheckOverlappedUse("CSerial::WaitEvent", overlapped, timeout) != ERROR_SUCCESS)
        return m_lLastError;
    OVERLAPPED own{};
    own.hEvent = m_hevtOverlapped;
    LPOVERLAPPED used = overlapped != nullptr ? overlapped : (m_hevtOverlapped != nullptr ? &own : nullptr);
    if (WaitCommEvent(m_hFile, &m_eEvent, used))
        return m_lLastError;
    const DWORD error = ::GetLastError();
    if (error != ERROR_IO_PENDING)
        return Fail("CSerial::WaitEvent", "Unable to wait for COM event", static_cast<LONG>(error));
    if (overlapped != nullptr)
        return m_lLastError;
    return AwaitPending(kWaitEventTexts, own, timeout, nullptr, false);
}

LONG CSerial::SetupHandshaking(DWORD mode) {
    m_lLastError = ERROR_SUCCESS;
    if (mode > EHandshakeSoftware) {
        m_lLastError = kBadMode;
        return m_lLastError;
    }
    return ChangeDcb("CSerial::SetupHandshaking", [mode](DCB& dcb) {
        const bool hardware = mode == EHandshakeHardware;
        const bool software = mode == EHandshakeSoftware;
        dcb.fOutxCtsFlow = hardware ? 1 : 0;
        dcb.fOutxDsrFlow = hardware ? 1 : 0;
        dcb.fDtrControl = hardware ? DTR_CONTROL_HANDSHAKE : DTR_CONTROL_DISABLE;
        dcb.fRtsControl = hardware ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_DISABLE;
        dcb.fOutX = software ? 1 : 0;
        dcb.fInX = software ? 1 : 0;
    });
}

LONG CSerial::SetupReadTimeouts(DWORD mode) {
    m_lLastError = ERROR_SUCCESS;
    if (mode > EReadTimeoutBlocking) {
        m_lLastError = kBadMode;
        return m_lLastError;
    }
    if (!IsOpen())
        return Fail("CSerial::SetupReadTimeouts", kNotOpened, ERROR_INVALID_HANDLE);
    COMMTIMEOUTS timeouts{};
    if (!GetCommTimeouts(m_hFile, &timeouts))
        return Fail("CSerial::SetupReadTimeouts", "Unable to obtain timeout information",
                    static_cast<LONG>(::GetLastError()));
    timeouts.ReadIntervalTimeout = mode == EReadTimeoutNonblocking ? MAXDWORD : 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = 0;
    if (!SetCommTimeouts(m_hFile, &timeouts))
        return Fail("CSerial::SetupReadTimeouts", "Unable to set timeout information",
                    static_cast<LONG>(::GetLastError()));
    return m_lLastError;
}

LONG CSerial::GetBaudrate() {
    m_lLastError = ERROR_SUCCESS;
    DCB dcb{};
    return ReadDcb("CSerial::GetBaudrate", dcb) ? static_cast<LONG>(dcb.BaudRate) : -1;
}

LONG CSerial::GetDataBits() {
    m_lLastError = ERROR_SUCCESS;
    DCB dcb{};
    return ReadDcb("CSerial::GetDataBits", dcb) ? dcb.ByteSize : -1;
}

LONG CSerial::GetParity() {
    m_lLastError = ERROR_SUCCESS;
    DCB dcb{};
    if (!ReadDcb("CSerial::GetParity", dcb))
        return -1;
    return dcb.fParity != 0 ? static_cast<LONG>(dcb.Parity) : static_cast<LONG>(EParNone);
}

LONG CSerial::GetStopBits() {
    m_lLastError = ERROR_SUCCESS;
    DCB dcb{};
    return ReadDcb("CSerial::GetStopBits", dcb) ? dcb.StopBits : -1;
}

LONG CSerial::GetHandshaking() {
    m_lLastError = ERROR_SUCCESS;
    DCB dcb{};
    if (!ReadDcb("CSerial::GetHandshaking", dcb))
        return -1;
    if (dcb.fDtrControl == DTR_CONTROL_HANDSHAKE && dcb.fRtsControl == RTS_CONTROL_HANDSHAKE)
        return EHandshakeHardware;
    return dcb.fOutX != 0 && dcb.fInX != 0 ? EHandshakeSoftware : EHandshakeOff;
}

DWORD CSerial::GetEventMask() {
    m_lLastError = ERROR_SUCCESS;
    if (!IsOpen()) {
        Fail("CSerial::GetEventMask", kNotOpened, ERROR_INVALID_HANDLE);
        return 0;
    }
    DWORD mask = 0;
    if (GetCommMask(m_hFile, &mask))
        m_dwEventMask = mask;
    else
        m_lLastError = static_cast<LONG>(::GetLastError());
    return m_dwEventMask;
}

BYTE CSerial::GetEventChar() {
    m_lLastError = ERROR_SUCCESS;
    DCB dcb{};
    return ReadDcb("CSerial::GetEventChar", dcb) ? static_cast<BYTE>(dcb.EvtChar) : 0;
}

LONG CSerial::Write(const char* text, DWORD* written, LPOVERLAPPED overlapped, DWORD timeout) {
    return Write(text, text != nullptr ? std::strlen(text) : 0, written, overlapped, timeout);
}

LONG CSerial::Write(const void* data, std::size_t length, DWORD* written, LPOVERLAPPED overlapped, DWORD timeout) {
    m_lLastError = ERROR_SUCCESS;
    DWORD ownCount = 0;
    DWORD* count = written != nullptr ? written : &ownCount;
    *count = 0;
    if (CheckOverlappedUse("CSerial::Write", overlapped, timeout) != ERROR_SUCCESS)
        return m_lLastError;
    OVERLAPPED own{};
    own.hEvent = m_hevtOverlapped;
    LPOVERLAPPED used = overlapped != nullptr ? overlapped : (m_hevtOverlapped != nullptr ? &own : nullptr);
    if (WriteFile(m_hFile, data, static_cast<DWORD>(length), count, used))
        return m_lLastError;
    const DWORD error = ::GetLastError();
    if (error != ERROR_IO_PENDING || used == nullptr)
        return Fail("CSerial::Write", "Unable to write the data", static_cast<LONG>(error));
    if (overlapped != nullptr)
        return m_lLastError;
    // The line's own time for the bytes and a margin; the caller's time-out does not apply.
    const DWORD wait = m_dwBaudrate > 0 ? static_cast<DWORD>(length * 10 * 1000 / m_dwBaudrate) + kWriteWaitMarginMs
                                        : kUnknownWriteWaitMs;
    return AwaitPending(kWriteTexts, own, wait, count, true);
}

LONG CSerial::Read(void* buffer, std::size_t capacity, DWORD* read, LPOVERLAPPED overlapped, DWORD timeout) {
    m_lLastError = ERROR_SUCCESS;
    DWORD ownCount = 0;
    DWORD* count = read != nullptr ? read : &ownCount;
    *count = 0;
    if (CheckOverlappedUse("CSerial::Read", overlapped, timeout) != ERROR_SUCCESS)
        return m_lLastError;
    OVERLAPPED own{};
    own.hEvent = m_hevtOverlapped;
    LPOVERLAPPED used = overlapped != nullptr ? overlapped : (m_hevtOverlapped != nullptr ? &own : nullptr);
    if (ReadFile(m_hFile, buffer, static_cast<DWORD>(capacity), count, used))
        return m_lLastError;
    const DWORD error = ::GetLastError();
    if (error != ERROR_IO_PENDING || used == nullptr)
        return Fail("CSerial::Read", "Unable to read the data", static_cast<LONG>(error));
    if (overlapped != nullptr)
        return m_lLastError;
    return AwaitPending(kReadTexts, own, timeout, count, false);
}

LONG CSerial::Purge() {
    m_lLastError = ERROR_SUCCESS;
    if (!IsOpen())
        return Fail("CSerial::Purge", kNotOpened, ERROR_INVALID_HANDLE);
    Sleep(kPurgePauseMs);
    if (!PurgeComm(m_hFile, PURGE_TXABORT | PURGE_RXABORT))
        Fail("CSerial::Purge", "failed on abort", static_cast<LONG>(::GetLastError()));
    Sleep(kPurgePauseMs);
    if (!PurgeComm(m_hFile, PURGE_TXCLEAR | PURGE_RXCLEAR))
        Fail("CSerial::Purge", "failed on clear", static_cast<LONG>(::GetLastError()));
    return m_lLastError;
}

LONG CSerial::Break() {
    m_lLastError = ERROR_SUCCESS;
    if (!IsOpen())
        return Fail("CSerial::Break", kNotOpened, ERROR_INVALID_HANDLE);
    SetCommBreak(m_hFile);
    Sleep(kBreakMs);
    ClearCommBreak(m_hFile);
    return m_lLastError;
}

DWORD CSerial::GetError() {
    m_lLastError = ERROR_SUCCESS;
    if (!IsOpen()) {
        Fail("CSerial::GetError", kNotOpened, ERROR_INVALID_HANDLE);
        return 0;
    }
    DWORD errors = 0;
    if (!ClearCommError(m_hFile, &errors, nullptr)) {
        Fail("CSerial::GetError", "Unable to obtain COM status", static_cast<LONG>(::GetLastError()));
        return 0;
    }
    return errors;
}

namespace {

struct ModemLine {
    const char* operation;
    DWORD bit;
};
constexpr ModemLine kCTS{"CSerial::GetCTS", MS_CTS_ON};
constexpr ModemLine kDSR{"CSerial::GetDSR", MS_DSR_ON};
constexpr ModemLine kRing{"CSerial::GetRing", MS_RING_ON};
constexpr ModemLine kRLSD{"CSerial::GetRLSD", MS_RLSD_ON};

// The four modem lines share one reader; it does not check that the port is open, the system
// call reports that.
bool ReadModemLine(HANDLE file, const ModemLine& line, std::atomic<LONG>& lastError) {
    lastError = ERROR_SUCCESS;
    DWORD status = 0;
    if (!GetCommModemStatus(file, &status)) {
        lastError = static_cast<LONG>(::GetLastError());
        LogFormat(CMonitor::Warning, "%s - Unable to obtain the modem status", line.operation);
        return false;
    }
    return (status & line.bit) != 0;
}

} // namespace

bool CSerial::GetCTS() {
    return ReadModemLine(m_hFile, kCTS, m_lLastError);
}

bool CSerial::GetDSR() {
    return ReadModemLine(m_hFile, kDSR, m_lLastError);
}

bool CSerial::GetRing() {
    return ReadModemLine(m_hFile, kRing, m_lLastError);
}

bool CSerial::GetRLSD() {
    return ReadModemLine(m_hFile, kRLSD, m_lLastError);
}

DWORD CSerial::TakeEventType() {
    const DWORD events = m_eEvent & m_dwEventMask;
    m_eEvent = 0;
    return events;
}

void CSerial::ReportSystemError(const char* text, int level) {
    ReportError(text, static_cast<DWORD>(m_lLastError), level);
}

int CSerial::CheckPort(LPCTSTR device) {
    return Guarded("CSerial::CheckPort - exception", 0, [&] {
        HANDLE file = CreateFile(device, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return 0;
        }
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? 1 : error == ERROR_ACCESS_DENIED ? 2 : -1;
    });
}
