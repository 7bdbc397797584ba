#include "mbus/serial/CZukSerial.h"

#include "mbus/serial/CModemText.h"
#include "zukcommon/Log.h"
#include "zukcommon/CNYXSingleLock.h"

#include <iterator>

using zuk::CMonitor;
using zuk::LogFormat;
using zuk::LogLine;

namespace {

using CMonitor::Critical;
using CMonitor::Error;
using CMonitor::Info;
using CMonitor::Notice;
using CMonitor::Warning;

struct AnswerWord {
    const char* word;
    int answer;
};
// Searched in this order: "+FCERROR" before "ERROR", "NO DIAL" for "NO DIALTONE".
constexpr AnswerWord kAnswerWords[] = {
    {"OK", CZukSerial::EAnswerOK},
    {"CONNECT", CZukSerial::EAnswerConnect},
    {"+FCERROR", CZukSerial::EAnswerFcError},
    {"ERROR", CZukSerial::EAnswerError},
    {"NO CARRIER", CZukSerial::EAnswerNoCarrier},
    {"BLACKLISTED", CZukSerial::EAnswerBlacklisted},
    {"RING", CZukSerial::EAnswerRing},
    {"NO DIAL", CZukSerial::EAnswerNoDial},
    {"BUSY", CZukSerial::EAnswerBusy},
    {"DELAYED", CZukSerial::EAnswerDelayed},
    {"FAX", CZukSerial::EAnswerFax},
    {"DATA", CZukSerial::EAnswerData},
    {"VOICE", CZukSerial::EAnswerVoice},
};

struct DialReport {
    int answer;
    zuk::CMonitor::Level level;
    const char* text;
};
constexpr DialReport kDialReports[] = {
    {CZukSerial::EAnswerOK, CMonitor::Error, "CZukSerial::ModemThreadProc - modem answered with OK on dial request"},
    {CZukSerial::EAnswerError, CMonitor::Error, "CZukSerial::ModemThreadProc - modem reported ERROR on dial request"},
    {CZukSerial::EAnswerNoCarrier, CMonitor::Notice,
     "CZukSerial::ModemThreadProc - modem reported NO CARRIER on dial request"},
    {CZukSerial::EAnswerBlacklisted, CMonitor::Notice,
     "CZukSerial::ModemThreadProc - modem reported BLACKLISTED on dial request"},
    {CZukSerial::EAnswerRing, CMonitor::Notice, "CZukSerial::ModemThreadProc - modem reported RING on dial request"},
    {CZukSerial::EAnswerFax, CMonitor::Notice, "CZukSerial::ModemThreadProc - modem reported FAX on dial request"},
    {CZukSerial::EAnswerData, CMonitor::Notice, "CZukSerial::ModemThreadProc - modem reported DATA on dial request"},
    {CZukSerial::EAnswerVoice, CMonitor::Notice, "CZukSerial::ModemThreadProc - modem reported VOICE on dial request"},
    {CZukSerial::EAnswerNoDial, CMonitor::Notice,
     "CZukSerial::ModemThreadProc - modem reported NO DIALTONE on dial request"},
    {CZukSerial::EAnswerBusy, CMonitor::Notice, "CZukSerial::ModemThreadProc - modem reported BUSY"},
    {CZukSerial::EAnswerDelayed, CMonitor::Notice, "CZukSerial::ModemThreadProc - DELAYED - try again later"},
    {CZukSerial::EAnswerFcError, CMonitor::Error,
     "CZukSerial::ModemThreadProc - modem reported +FCERROR on dial request"},
};

struct LineErrorText {
    DWORD flags;
    const char* errorText;
    const char* logText;
};
constexpr LineErrorText kLineErrors[] = {
    {CE_RXOVER, "input buffer overflow", "CZukSerial::OnEvent - input buffer overflow"},
    {CE_OVERRUN, "buffer overrun", "CZukSerial::OnEvent - buffer overrun"},
    {CE_RXPARITY, "input parity error", "CZukSerial::OnEvent - input parity error"},
    {CE_FRAME, "framing error", "CZukSerial::OnEvent - framing error"},
    {CE_BREAK, "error on break", "CZukSerial::OnEvent - break"},
    {CE_TXFULL, "output buffer full", "CZukSerial::OnEvent - output buffer full"},
    {CE_IOE, "IO device errror", "CZukSerial::OnEvent - IO device errror"},
    {CE_MODE, "unsupported mode", "CZukSerial::OnEvent - unsupported mode"},
};

constexpr const char* kParityLetters[] = {"n", "o", "e", "m", "s"};
constexpr const char* kStopBitTexts[] = {"1", "1,5", "2"};

constexpr DWORD kStartWaitMs = 1500;
constexpr DWORD kEscapePauseMs = 600;
constexpr DWORD kResetWaitMs = 3000;
constexpr DWORD kWakeWaitMs = 2500;
constexpr DWORD kInitWaitMs = 3500;
constexpr DWORD kShortPauseMs = 50;
constexpr DWORD kBeforeDialMs = 1500;
constexpr DWORD kCallBackHangUpPauseMs = 500;
constexpr DWORD kAnswerCallWaitMs = 30000;
constexpr DWORD kCloseWaitMs = 30000;
constexpr DWORD kCloseSettleMs = 350;
constexpr DWORD kModemReadChunk = 246;
constexpr DWORD kHangUpPauseMs = 110;
constexpr DWORD kHangUpSettleMs = 1300;
constexpr DWORD kEscapeGuardMs = 1250;
constexpr DWORD kHangUpWaitMs = 3500;
constexpr DWORD kResetAfterHangUpWaitMs = 4000;
constexpr DWORD kAfterAnswerPauseMs = 150;
constexpr int kHangUpAttemptsWithATH = 2;
constexpr int kWakeAttempts = 5;
constexpr int kHangUpAttempts = 5;
constexpr const char* kWakeCommands[kWakeAttempts] = {"AT\r\r", "AT\r\r", "ATZ\r\r", "ATZ\r\r", "AT&F\r\r"};

HANDLE ManualResetEvent() {
    return CreateEvent(nullptr, TRUE, FALSE, nullptr);
}

} // namespace

CZukSerial::CZukSerial()
    : m_hStopEvent(ManualResetEvent()), m_hAnswerEvent(ManualResetEvent()), m_hClosedEvent(ManualResetEvent()) {
    m_csModemBuffer.init("ModemBuffer");
}

CZukSerial::~CZukSerial() {
    if (m_hModemThread != nullptr || IsOpen())
        CloseSerial();
    for (HANDLE event : {m_hStopEvent, m_hAnswerEvent, m_hClosedEvent})
        CloseHandle(event);
}

void CZukSerial::OnSerialCONNECT() {
    LogLine(CMonitor::Warning, "CZukSerial::OnSerialCONNECT - not overwritten");
}

void CZukSerial::OnSerialDISCONNECT() {
    LogLine(CMonitor::Warning, "CZukSerial::OnSerialDISCONNECT - not overwritten");
}

void CZukSerial::OnSerialCANREAD() {
    LogLine(CMonitor::Warning, "CZukSerial::OnSerialCANREAD - not overwritten");
}

void CZukSerial::OnSerialERROR() {
    LogLine(CMonitor::Warning, "CZukSerial::OnSerialERROR - not overwritten");
}

void CZukSerial::ResetState() {
    // A modem line still up from an earlier open is ended properly before the port closes.
    if (m_hModemThread != nullptr)
        CloseSerial();
    m_bModemMode = false;
    m_bModemConnected = false;
    m_strErrorText.Empty();
    m_lLastError = ERROR_SUCCESS;
    m_dwCallBackWait = 0;
    if (IsOpen()) {
        Purge();
        CSerialEx::Close();
    }
}

void CZukSerial::Fail(const char* errorText, const char* logText) {
    m_strErrorText = errorText;
    LogLine(CMonitor::Error, logText);
}

void CZukSerial::FailReported(const char* errorText, const char* logText) {
    m_strErrorText = errorText;
    ReportSystemError(logText);
}

bool CZukSerial::OpenSerial(LPCTSTR port, DWORD baudrate, BYTE dataBits, BYTE stopBits, DWORD parity,
                            LPCTSTR phoneNumber, LPCTSTR initString, DWORD dialTimeMs, DWORD callBackWaitMs) {
    try {
        ResetState();
        CString line;
        line.Format("CZukSerial::OpenSerial - Port: '%s', %d: %d", port, static_cast<int>(baudrate),
                    static_cast<int>(dataBits));
        line += parity < std::size(kParityLetters) ? kParityLetters[parity] : "?";
        line += stopBits < std::size(kStopBitTexts) ? kStopBitTexts[stopBits] : "?";
        LogLine(CMonitor::Info, line);
        const CString number(phoneNumber != nullptr ? phoneNumber : "");
        if (!number.IsEmpty() && !CModemText::IsDialNumber(number)) {
            Fail("invalid phone number", "CZukSerial::OpenSerial - invalid phone number");
            return false;
        }
        if (!CModemText::IsInitText(initString)) {
            Fail("invalid modem init string", "CZukSerial::OpenSerial - invalid modem init string");
            return false;
        }
        if (CSerialEx::Open(port, 0, 0, false) != ERROR_SUCCESS) {
            FailReported("Unable to open COM-port", "CZukSerial::OpenSerial - Unable to open COM-port");
            return false;
        }
        m_dwBaudrate = baudrate;
        if (Setup(baudrate, dataBits, parity, stopBits) != ERROR_SUCCESS) {
            FailReported("Unable to set COM-port setting", "CZukSerial::OpenSerial - Unable to set COM-port setting");
            return false;
        }
        if (SetMask(kListenerMask) != ERROR_SUCCESS) {
            FailReported("Unable to set COM-port event mas",
                         "CZukSerial::OpenSerial - Unable to set COM-port event mask");
            return false;
        }
        if (SetupReadTimeouts(EReadTimeoutNonblocking) != ERROR_SUCCESS) {
            FailReported("Unable to set COM-port read timeout",
                         "CZukSerial::OpenSerial - Unable to set COM-port read timeout.");
            return false;
        }
        m_dwDialTime = dialTimeMs;
        m_strPhoneNumber = number;
        m_strInitString = initString != nullptr ? initString : "";
        m_dwCallBackWait = callBackWaitMs;
        if (!number.IsEmpty() && m_hModemThread == nullptr) {
            ResetEvent(m_hStopEvent);
            m_bModemMode = true;
            m_hModemThread = CreateThread(nullptr, 0, ModemThreadStart, this, 0, nullptr);
            if (m_hModemThread == nullptr) {
                m_lLastError = static_cast<LONG>(::GetLastError());
                m_strErrorText = "Unable to start Modem init proc";
                ReportSystemError("CZukSerial::OpenSerial - Unable to start Modem init proc", CMonitor::Warning);
                return false;
            }
        }
        if (StartListener() != ERROR_SUCCESS) {
            FailReported("Unable to start COM thread", "CZukSerial::OpenSerial - Unable to start COM thread");
            return false;
        }
        if (number.IsEmpty())
            OnSerialCONNECT();
        return true;
    } catch (...) {
        m_strErrorText = "open com port exception";
        LogLine(CMonitor::Error, "CZukSerial::OpenSerial - exception");
        return false;
    }
}

bool CZukSerial::CloseSerial() {
    try {
        if (m_bModemMode && m_hModemThread != nullptr) {
            SetEvent(m_hStopEvent);
            const HANDLE both[] = {m_hModemThread, m_hClosedEvent};
            WaitForMultipleObjects(2, both, TRUE, kCloseWaitMs);
            Sleep(kCloseSettleMs);
            // The thread is never cut off: it owns the port's AT dialogue and ends on its own
            // once its hang-up attempts are through.
            if (WaitForSingleObject(m_hClosedEvent, 0) != WAIT_OBJECT_0)
                LogLine(CMonitor::Notice, "CZukSerial::CloseSerial - modem thread does not respond - waiting for it");
            WaitForSingleObject(m_hModemThread, INFINITE);
        }
        if (m_hModemThread != nullptr) {
            CloseHandle(m_hModemThread);
            m_hModemThread = nullptr;
        }
        CSerialEx::Close();
        return true;
    } catch (...) {
        m_strErrorText = "close com port exception";
        LogLine(CMonitor::Error, "CZukSerial::CloseSerial - exception");
        return false;
    }
}

void CZukSerial::ClearModemBuffer() {
    zuk::CNYXSingleLock lock(&m_csModemBuffer, __FILE__, __LINE__, true);
    m_modemBuffer.leere();
}

int CZukSerial::WriteAndWait(const char* text, DWORD timeoutMs, bool stoppable) {
    m_nAnswer = EAnswerNone;
    ResetEvent(m_hAnswerEvent);
    ClearModemBuffer();
    Write(text);
    const HANDLE events[] = {m_hAnswerEvent, m_hStopEvent};
    switch (WaitForMultipleObjects(stoppable ? 2 : 1, events, FALSE, timeoutMs)) {
    case WAIT_OBJECT_0:
        return 1;
    case WAIT_OBJECT_0 + 1:
        LogLine(CMonitor::Info, "CZukSerial::WriteAndWaitForModem - modem thread stopped by event");
        return -1;
    case WAIT_TIMEOUT:
        LogLine(CMonitor::Notice, "CZukSerial::WriteAndWaitForModem - timeout");
        return 0;
    default:
        LogLine(CMonitor::Critical, "CZukSerial::WriteAndWaitForModem - unknown event");
        return 0;
    }
}

void CZukSerial::OnEvent(DWORD events, DWORD errors) {
    try {
        if ((events & EV_ERR) != 0) {
            // The listener has cleared the flags already and passes them in; read again for
            // errors since.
            const DWORD flags = errors | GetError();
            if (flags != 0) {
                const LineErrorText* found = nullptr;
                for (const LineErrorText& entry : kLineErrors)
                    if (entry.flags == flags)
                        found = &entry;
                m_strErrorText = found != nullptr ? found->errorText : "unknown";
                LogLine(CMonitor::Error, found != nullptr ? found->logText : "CZukSerial::OnEvent - unknown");
            }
            if (OwnerHasLine())
                OnSerialERROR();
        }
        if ((events & EV_RXCHAR) != 0) {
            if (OwnerHasLine())
                OnSerialCANREAD();
            else
                OnModemCANREAD();
        }
        if ((events & EEventStopped) != 0 && IsStopping())
            OnSerialDISCONNECT();
    } catch (...) {
        m_strErrorText = "event exeption";
        LogLine(CMonitor::Error, "CZukSerial::OnEvent - exeption");
    }
}

void CZukSerial::OnModemCANREAD() {
    char chunk[kModemReadChunk];
    for (;;) {
        DWORD got = 0;
        if (Read(chunk, sizeof chunk, &got) != ERROR_SUCCESS) {
            FailReported("Unable to read from COM-port", "CZukSerial::OnModemCANREAD - Unable to read from COM-port");
            return;
        }
        if (got == 0)
            break;
        zuk::CNYXSingleLock lock(&m_csModemBuffer, __FILE__, __LINE__, true);
        m_modemBuffer.addstr(chunk, static_cast<long>(got));
    }
    ParseModemAnswer();
}

void CZukSerial::ParseModemAnswer() {
    zuk::CNYXSingleLock lock(&m_csModemBuffer, __FILE__, __LINE__, true);
    for (const AnswerWord& entry : kAnswerWords) {
        if (m_modemBuffer.suche(entry.word) >= 0) {
            m_nAnswer = entry.answer;
            SetEvent(m_hAnswerEvent);
            return;
        }
    }
}

DWORD CZukSerial::ModemThreadStart(LPVOID object) {
    return static_cast<CZukSerial*>(object)->ModemThreadProc();
}

bool CZukSerial::StopRequested(DWORD timeoutMs) {
    if (WaitForSingleObject(m_hStopEvent, timeoutMs) != WAIT_OBJECT_0)
        return false;
    LogLine(CMonitor::Info, "CZukSerial::ModemThreadProc - modem thread stopped by event");
    return true;
}

DWORD CZukSerial::ModemThreadProc() {
    if (!m_bModemMode) {
        m_strErrorText = "no phone number";
        LogLine(CMonitor::Notice, "CZukSerial::ModemThreadProc - no phone number. Stopping thread.");
        return 0;
    }
    m_bModemConnected = false;
    if (!StopRequested(kStartWaitMs) && WakeModem() && SendInitString()) {
        Sleep(kBeforeDialMs);
        Purge();
        const CString command = "ATDT" + m_strPhoneNumber + "\r";
        LogFormat(CMonitor::Info, "CZukSerial::ModemThreadProc - dialing: %s", m_strPhoneNumber.GetString());
        if (m_dwCallBackWait == 0 || DialAndWaitForCallBack(command)) {
            if (m_dwCallBackWait == 0)
                Dial(command);
            if (m_bModemConnected) {
                ResetEvent(m_hClosedEvent);
                OnSerialCONNECT();
                WaitForSingleObject(m_hStopEvent, INFINITE);
                LogLine(CMonitor::Info, "CZukSerial::ModemThreadProc - hangig up modem");
            } else {
                OnSerialERROR();
            }
            HangUpModem();
        }
    }
    SetEvent(m_hClosedEvent);
    return 0;
}

// Steps of the AT dialogue up to the dial; false ends the thread (after OnSerialERROR where the
// modem refused).
bool CZukSerial::WakeModem() {
    Write("+++");
    Sleep(kEscapePauseMs);
    const auto handled = [this](int result) {
        if (result < 0)
            return false;
        if (result == 0)
            LogLine(CMonitor::Error, "CZukSerial::ModemThreadProc - modem does not respond. Trying to wake it up...");
        if (m_nAnswer == EAnswerError) {
            LogLine(CMonitor::Error, "CZukSerial::ModemThreadProc - modem answered with error");
            OnSerialERROR();
            return false;
        }
        return true;
    };
    if (!handled(WriteAndWaitForModem("ATZ\r\r", kResetWaitMs)))
        return false;
    for (int attempt = 0; attempt < kWakeAttempts && m_nAnswer != EAnswerOK; ++attempt) {
        Sleep(kShortPauseMs);
        Purge();
        if (!handled(WriteAndWaitForModem(kWakeCommands[attempt], kWakeWaitMs)))
            return false;
    }
    if (m_nAnswer != EAnswerOK) {
        LogLine(CMonitor::Error, "CZukSerial::ModemThreadProc - no AT compatible device found");
        OnSerialERROR();
        return false;
    }
    return true;
}

bool CZukSerial::SendInitString() {
    if (m_strInitString.IsEmpty())
        return true;
    Sleep(kShortPauseMs);
    Purge();
    m_strInitString.TrimRight();
    const int result = WriteAndWaitForModem(m_strInitString + "\r", kInitWaitMs);
    if (result < 0)
        return false;
    const char* failure = result == 0 ? "CZukSerial::ModemThreadProc - modem does not respond for user init string"
                          : m_nAnswer == EAnswerError ? "CZukSerial::ModemThreadProc - user init string error"
                                                      : nullptr;
    if (failure == nullptr)
        return true;
    LogLine(CMonitor::Error, failure);
    OnSerialERROR();
    return false;
}

// Dials, hangs up and waits for the device to call back; true when the call was answered (the
// line may still not be connected), false when the thread ends here.
bool CZukSerial::DialAndWaitForCallBack(const CString& command) {
    Write(command);
    Sleep(m_dwDialTime);
    Write("ATH\r");
    Sleep(kCallBackHangUpPauseMs);
    Purge();
    ResetEvent(m_hAnswerEvent);
    ClearModemBuffer();
    LogLine(CMonitor::Info, "CZukSerial::ModemThreadProc - waiting for call back...");
    const HANDLE events[] = {m_hStopEvent, m_hAnswerEvent};
    const DWORD waited = WaitForMultipleObjects(2, events, FALSE, m_dwCallBackWait);
    if (waited == WAIT_OBJECT_0) {
        LogLine(CMonitor::Info, "CZukSerial::ModemThreadProc - modem thread stopped by event");
        return false;
    }
    if (waited != WAIT_OBJECT_0 + 1 || m_nAnswer != EAnswerRing) {
        LogLine(CMonitor::Notice, "CZukSerial::ModemThreadProc - timeout");
        return false;
    }
    Sleep(kShortPauseMs);
    Purge();
    ResetEvent(m_hAnswerEvent);
    ClearModemBuffer();
    if (WriteAndWaitForModem("ATA\r\n", kAnswerCallWaitMs) == 1 && m_nAnswer == EAnswerConnect) {
        LogLine(CMonitor::Info, "CZukSerial::ModemThreadProc - connected");
        m_bModemConnected = true;
    }
    Sleep(kShortPauseMs);
    Purge();
    m_nAnswer = EAnswerNone;
    ResetEvent(m_hAnswerEvent);
    ClearModemBuffer();
    return true;
}

void CZukSerial::Dial(const CString& command) {
    const int result = WriteAndWaitForModem(command, m_dwDialTime);
    if (result <= 0)
        m_nAnswer = EAnswerNone;
    if (result == 0)
        LogLine(CMonitor::Error, "CZukSerial::ModemThreadProc - dialing timed out");
    if (m_nAnswer == EAnswerConnect) {
        LogLine(CMonitor::Info, "CZukSerial::ModemThreadProc - connected");
        m_bModemConnected = true;
    }
    for (const DialReport& report : kDialReports)
        if (report.answer == m_nAnswer)
            LogLine(report.level, report.text);
    Sleep(kShortPauseMs);
}

void CZukSerial::HangUpModem() {
    Sleep(kHangUpPauseMs);
    Purge();
    Sleep(kHangUpSettleMs);
    m_nAnswer = EAnswerNone;
    m_bModemConnected = false;
    const auto hungUp = [this] { return m_nAnswer == EAnswerNoCarrier || m_nAnswer == EAnswerOK; };
    for (int attempt = 0; attempt < kHangUpAttempts && !hungUp(); ++attempt) {
        Write("+++");
        Sleep(kEscapeGuardMs);
        const bool early = attempt < kHangUpAttemptsWithATH;
        if (WriteAndWait(early ? "ATH\r\n" : "ATZ\r\n", early ? kHangUpWaitMs : kResetAfterHangUpWaitMs, false) == 1)
            Sleep(kAfterAnswerPauseMs);
        Purge();
    }
    m_bModemConnected = true;
    if (hungUp()) {
        LogLine(CMonitor::Info, "CZukSerial::ModemThreadProc - modem hanged up");
    } else {
        LogLine(CMonitor::Error, "CZukSerial::ModemThreadProc - modem did not disconnect");
        OnSerialERROR();
    }
}
