#include "mbus/CMBusTransceiver.h"

#include "mbus/CCRC16.h"
#include "mbus/CMBusCodeTables.h"
#include "mbus/CMbusUtils.h"
#include "mbus/CUDFilter.h"
#include "zukcommon/Log.h"
#include "mbus/serial/CModemText.h"
#include "win/Clock.h"
#include "win/WinBase.h"
#include "mbus/MBusFrameCodes.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

using zuk::CMonitor;
using zuk::Guarded;
using zuk::LogFormat;
using zuk::LogLine;

using mbus::code::kAddressSelected;
using mbus::code::kCiSelect;
using mbus::code::kReqUd2;
using mbus::code::kSndNke;

namespace {

constexpr unsigned char kReqUd2Fcb = 0x7B;
constexpr unsigned char kSndUdSelect = 0x73;
constexpr int kSelectionLength = 8;
constexpr int kHexDumpBytes = 255;
constexpr int kSelectTries = 3;
constexpr std::size_t kSerialReadSize = 1028;
constexpr int kPortLibraryReadSize = 8196;
// Port library options cleared when a line comes up or goes down, and the hang-up option.
constexpr int kPortOptionA = 0x202016;
constexpr int kPortOptionB = 0x202015;
constexpr int kPortOptionHangUp = 8;
// How long a direct line takes at most to go down after its hang-up.
constexpr DWORD kHangUpWaitMs = 1000;
constexpr int kDirectLineTimeout = 1600;
constexpr int kModemLineTimeout = 2600;

// Y-Modem control bytes and limits.
constexpr unsigned char kSoh = 0x01;
constexpr unsigned char kStx = 0x02;
constexpr unsigned char kEot = 0x04;
constexpr unsigned char kAck = 0x06;
constexpr unsigned char kNak = 0x15;
constexpr unsigned char kCan = 0x18;
constexpr unsigned char kCrcRequest = 'C';
constexpr long kShortBlock = 133;
constexpr long kLongBlock = 1029;
constexpr int kBlockOverhead = 5; // start byte, number, complement, two CRC bytes
constexpr DWORD kHeaderWait = 3000;
constexpr DWORD kBlockWait = 4000;
constexpr int kMaxBlockErrors = 10;

// The page field of an address string picks the request: which texts give which C field.
struct PageCode {
    const char* text;
    unsigned char c;
};
constexpr PageCode kSelectedPages[] = {{"5B", kReqUd2}, {"0", kReqUd2}, {"7B", kReqUd2Fcb}, {"-1", kReqUd2Fcb}};
constexpr PageCode kPrimaryPages[] = {{"5B", kReqUd2}, {"-1", kReqUd2}, {"7B", kReqUd2Fcb}, {"0", kReqUd2Fcb}};

template <std::size_t N> bool FindPage(const PageCode (&pages)[N], const CString& text, unsigned char& c) {
    for (const PageCode& page : pages) {
        if (text.CompareNoCase(page.text) == 0) {
            c = page.c;
            return true;
        }
    }
    return false;
}

bool IsValidTelegram(const CMBusFrame& frame) {
    return frame.GetFrameType() != CMBusFrame::FRAME_INVALID && frame.GetFrameType() != CMBusFrame::FRAME_UNKNOWN;
}

bool IsAcknowledge(const CMBusFrame& frame) {
    return frame.GetFrameType() == CMBusFrame::FRAME_ACKNOWLEDGE;
}

const unsigned char* Bytes(const zuk::DString& text) {
    return reinterpret_cast<const unsigned char*>(text.getstr());
}

// The COM number of "COM<n>" anywhere in the text (any case), else the number it starts with;
// 0 becomes 1.
int PortNumber(const CString& port) {
    int number = std::atoi(port);
    CString upper(port);
    upper.MakeUpper();
    for (int at = upper.Find("COM"); at >= 0; at = upper.Find("COM", at + 1)) {
        const CString digits = upper.Mid(at + 3).SpanIncluding("0123456789");
        if (!digits.IsEmpty()) {
            number = std::atoi(digits);
            break;
        }
    }
    return number == 0 ? 1 : number;
}

double SecondsSince(DWORD startTick) {
    return static_cast<double>(win::Clock::TickCount() - startTick) / 1000.0;
}

} // namespace

// The receive lock as a scope.
class CMBusTransceiver::ReceiveLock {
public:
    explicit ReceiveLock(CRITICAL_SECTION& section) : m_section(section) { EnterCriticalSection(&m_section); }
    ~ReceiveLock() { LeaveCriticalSection(&m_section); }
    ReceiveLock(const ReceiveLock&) = delete;
    ReceiveLock& operator=(const ReceiveLock&) = delete;

private:
    CRITICAL_SECTION& m_section;
};

CMBusTransceiver::CMBusTransceiver() {
    m_hReceiveEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    InitializeCriticalSection(&m_csReceive);
}

CMBusTransceiver::~CMBusTransceiver() {
    m_bConnected = false;
    // The serial and port library notifications use this object's members: the listener and the
    // library's thread end before they go.
    CloseSerial();
    Vport::Close();
    m_LogFile.Close();
    CloseHandle(m_hReceiveEvent);
    DeleteCriticalSection(&m_csReceive);
}

void CMBusTransceiver::MakeShortFrame(CMBusFrame& frame, unsigned char c, unsigned char a) {
    frame.clear();
    frame.m_ucC = c;
    frame.m_ucA = a;
}

void CMBusTransceiver::MakeLongFrame(CMBusFrame& frame, unsigned char c, unsigned char a, unsigned char ci,
                                     const unsigned char* data, int length) {
    MakeShortFrame(frame, c, a);
    frame.m_ucCI = ci;
    frame.m_pUserData = std::make_unique<unsigned char[]>(static_cast<std::size_t>(length) + 1);
    std::memcpy(frame.m_pUserData.get(), data, static_cast<std::size_t>(length));
    frame.m_pUserData[length] = 0;
    frame.m_iUserDataLength = length;
}

bool CMBusTransceiver::ParseIdentification(const CString& text, long& id) {
    const CString trimmed = CString(text).Trim();
    if (trimmed.IsEmpty() || trimmed.GetLength() > 8 || trimmed.SpanIncluding("0123456789") != trimmed)
        return false;
    id = std::strtol(trimmed, nullptr, 10);
    return true;
}

bool CMBusTransceiver::SearchByPrimaryAddress(int, int, CStringArray&) {
    return false;
}

bool CMBusTransceiver::SearchBySecondaryAddress(CStringArray&) {
    return false;
}

// ---------------------------------------------------------------------------------------------
// Link

bool CMBusTransceiver::OpenConnection(CString& number, CString& port, long baud, CString& init, CString frame) {
    if (m_bConnected) {
        LogLine(CMonitor::Notice, "CMBusTransceiver::OpenConnection - already connected");
        return true;
    }
    ResetEventIfGiven(m_hConnectEvent);
    SignalEvent(m_hDisconnectEvent);
    ResetEventIfGiven(m_hErrorEvent);
    OpenFrameLog();
    if (m_nISDN == 1) {
        if (!Initialize()) {
            m_strLastError = getLastCapiError();
            return false;
        }
        return CZukCAPI20::Dial(-1, "X.75", number);
    }
    if (m_bUsePortLibrary)
        return OpenPortLibraryLine(number, port, baud, init, frame);
    return OpenSerialLine(number, port, baud, init);
}

bool CMBusTransceiver::OpenPortLibraryLine(const CString& number, const CString& port, long baud, const CString& init,
                                           CString frame) {
    // The texts go into the port description: a quote or a separator in them would change what
    // the library opens.
    if ((!number.IsEmpty() && !CModemText::IsDialNumber(number)) || !CModemText::IsInitText(init) ||
        frame.SpanIncluding("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.") != frame) {
        m_strLastError = "CMBusTransceiver::OpenConnection - invalid phone number, modem init string or frame";
        LogLine(CMonitor::Warning, m_strLastError);
        return false;
    }
    if (frame.IsEmpty())
        frame = "8e1";
    const int com = PortNumber(port);
    CString description;
    m_bModemLine = !number.IsEmpty();
    if (!m_bModemLine) {
        description.Format("ASYNC/COM:%i,speed=%i,frame=%s", com, static_cast<int>(baud), frame.GetString());
        m_nAnswerTimeout = m_nTimeout > 0 ? m_nTimeout : kDirectLineTimeout;
    } else {
        description.Format("ATMODEM:'%s',LINE=NONE,INIT='%s',OTIMEOUT=%i\\n/ASYNC/COM:%i,speed=%i,flow=RTSCTS",
                           number.GetString(), init.GetString(), m_nModemTimeout, com, static_cast<int>(baud));
        if (m_bFrameWithModem)
            description.AppendFormat(",frame=%s", frame.GetString());
        m_nAnswerTimeout = m_nTimeout > 0 ? m_nTimeout : kModemLineTimeout;
    }
    LogLine(CMonitor::Info, description);
    if (Vport::Open(description) < 0) {
        char text[Vport::kErrorTextSize] = {};
        Vport::GetErrorText(text);
        m_strLastError = text;
        LogFormat(CMonitor::Warning, "CMBusTransceiver::OpenConnection - %s", text);
        return false;
    }
    m_strLastError.Empty();
    return true;
}

void CMBusTransceiver::ClearPortLibraryOptions() {
    Vport::SetOption(kPortOptionA, 0);
    Vport::SetOption(kPortOptionB, 0);
}

void CMBusTransceiver::ClosePortLibraryLine() {
    ClearPortLibraryOptions();
    if (m_bModemLine) {
        Vport::Close();
        Sleep(3000);
        SignalEvent(m_hDisconnectEvent);
    } else {
        // The hang-up ends the line on the library's thread, whose disconnect slot closes the
        // port; the close then waits until that slot has returned.
        Vport::SetOption(kPortOptionHangUp, 0);
        Vport::AwaitClosed(kHangUpWaitMs);
        Vport::Close();
    }
}

bool CMBusTransceiver::OpenSerialLine(const CString& number, const CString& port, long baud, const CString& init) {
    // A modem line without its own character frame runs without parity; M-Bus itself is 8e1.
    const DWORD parity = !number.IsEmpty() && !m_bFrameWithModem ? EParNone : EParEven;
    if (!OpenSerial(port, static_cast<DWORD>(baud), 8, EStop1, parity, number, init,
                    static_cast<DWORD>(m_nModemTimeout), 0)) {
        m_strLastError = CSerial::GetErrorText();
        return false;
    }
    m_strLastError.Empty();
    return true;
}

bool CMBusTransceiver::Disconnect() {
    if (m_nISDN == 1) {
        CZukCAPI20::Hangup();
        Sleep(500);
        if (m_hDisconnectEvent != nullptr && WaitForSingleObject(m_hDisconnectEvent, 5000) == WAIT_OBJECT_0) {
            Sleep(500);
            CloseCapi();
        }
    } else if (m_bUsePortLibrary) {
        ClosePortLibraryLine();
    } else {
        CloseSerial();
    }
    m_bConnected = false;
    if (m_hConnectEvent != nullptr) {
        ResetEvent(m_hConnectEvent);
        SignalEvent(m_hDisconnectEvent);
    }
    Sleep(100);
    m_LogFile.Close();
    return true;
}

void CMBusTransceiver::SetTimeout(int milliseconds) {
    if (milliseconds < 501 || milliseconds > 9999) {
        LogLine(CMonitor::Notice,
                "CMBusTransceiver::SetTimeout - timeouts less than 500ms or higher than 10s are not usable");
        return;
    }
    m_nTimeout = milliseconds;
    m_nAnswerTimeout = milliseconds;
}

int CMBusTransceiver::VCAPIwrite(const BYTE* data, int length) {
    return Guarded("CMBusTransceiver::VCAPIwrite - exception", 0, [&] { return WriteData(data, length); });
}

int CMBusTransceiver::WriteLine(const BYTE* data, int length) {
    if (m_nISDN == 1)
        return VCAPIwrite(data, length);
    if (m_bUsePortLibrary)
        return Vport::Write(reinterpret_cast<const char*>(data), length);
    DWORD written = 0;
    if (CSerial::Write(data, static_cast<std::size_t>(length), &written, nullptr, INFINITE) != ERROR_SUCCESS)
        return 0;
    return static_cast<int>(written);
}

bool CMBusTransceiver::WriteAll(const BYTE* data, int length, const char* method) {
    if (WriteLine(data, length) == length)
        return true;
    LogFormat(CMonitor::Error, "%s - not all data was sent", method);
    return false;
}

void CMBusTransceiver::SignalEvent(HANDLE event) const {
    if (event != nullptr)
        SetEvent(event);
}

void CMBusTransceiver::ResetEventIfGiven(HANDLE event) const {
    if (event != nullptr)
        ResetEvent(event);
}

void CMBusTransceiver::LineConnected() {
    m_bConnected = true;
    SignalEvent(m_hConnectEvent);
    ResetEventIfGiven(m_hDisconnectEvent);
}

void CMBusTransceiver::LineDisconnected() {
    m_bConnected = false;
    ResetEventIfGiven(m_hConnectEvent);
    SignalEvent(m_hDisconnectEvent);
    m_LogFile.Close();
}

void CMBusTransceiver::OnCapiConnect() {
    LineConnected();
}

void CMBusTransceiver::OnCapiDisconnect() {
    LogLine(CMonitor::Info, "CMBusTransceiver::OnCapiDisconnect");
    LineDisconnected();
}

void CMBusTransceiver::OnCapiError(const char* text) {
    m_strLastError.Format("CMBusTransceiver::OnCapiError - error on communication layer: '%s'", text);
    LogLine(CMonitor::Error, m_strLastError);
    SignalEvent(m_hErrorEvent);
}

void CMBusTransceiver::OnCapiData(const BYTE* data, int length) {
    ReceiveBytes(data, length, {"CMBusTransceiver::OnCapiData - exception", nullptr, nullptr});
}

void CMBusTransceiver::ReceiveBytes(const BYTE* data, int length, const ReceivePath& path) {
    if (!m_bConnected || length <= 0)
        return;
    ReceiveLock lock(m_csReceive);
    try {
        m_Received.addstr(reinterpret_cast<const char*>(data), length);
        CheckFrameData();
    } catch (...) {
        LogLine(CMonitor::Error, path.exceptionText);
        if (path.errorLogPrefix != nullptr)
            WriteErrorLog(path);
    }
}

void CMBusTransceiver::OnSerialCANREAD() {
    // One notification may stand for more bytes than one read takes (a whole Y-Modem block
    // arrives at once on a fast line): read on while reads come back full.
    BYTE buffer[kSerialReadSize];
    DWORD count = 0;
    do {
        try {
            if (CSerial::Read(buffer, sizeof buffer, &count, nullptr, INFINITE) != ERROR_SUCCESS) {
                LogLine(CMonitor::Error, "CMBusTransceiver::OnSerialCANREAD - Unable to read from COM-port");
                return;
            }
        } catch (...) {
            LogLine(CMonitor::Error, "CMBusTransceiver::OnSerialCANREAD - read exception");
            return;
        }
        ReceiveBytes(buffer, static_cast<int>(count),
                     {"CMBusTransceiver::OnSerialCANREAD - analyse exception", "ErrorLogSerial",
                      "CMBusTransceiver::OnSerialCANREAD - exception"});
    } while (count == sizeof buffer);
}

void CMBusTransceiver::OnCANREAD() {
    char buffer[kPortLibraryReadSize];
    int count = 0;
    try {
        count = Vport::Read(buffer, sizeof buffer);
    } catch (...) {
        LogLine(CMonitor::Error, "CMBusTransceiver::OnCANREAD - exception");
        return;
    }
    ReceiveBytes(reinterpret_cast<const BYTE*>(buffer), count,
                 {"CMBusTransceiver::OnCANREAD - exception", "ErrorLog", "CMBusTransceiver::OnCANREAD - exception"});
}

void CMBusTransceiver::OnCONNECT() {
    ClearPortLibraryOptions();
    LineConnected();
}

void CMBusTransceiver::OnDISCONNECT() {
    m_bConnected = false;
    LogLine(CMonitor::Info, "CMBusTransceiver::OnDISCONNECT");
    Vport::Close();
    Sleep(5);
    LineDisconnected();
}

void CMBusTransceiver::OnERROR() {
    char text[Vport::kErrorTextSize] = {};
    Vport::GetErrorText(text);
    m_strLastError.Format("CMBusTransceiver::OnERROR - error on communication layer: '%s'", text);
    LogLine(CMonitor::Error, m_strLastError);
    SignalEvent(m_hErrorEvent);
}

void CMBusTransceiver::OnSerialCONNECT() {
    LogLine(CMonitor::Info, "CMBusTransceiver::OnSerialCONNECT");
    LineConnected();
}

void CMBusTransceiver::OnSerialDISCONNECT() {
    LogLine(CMonitor::Info, "CMBusTransceiver::OnSerialDISCONNECT");
    Sleep(5);
    LineDisconnected();
}

void CMBusTransceiver::OnSerialERROR() {
    SignalEvent(m_hErrorEvent);
}

void CMBusTransceiver::WriteErrorLog(const ReceivePath& path) {
    Guarded(path.errorLogFailureText, [&] {
        CMBusFrameLog::WriteErrorLog(CMBusFrameLog::BuildName(CString(), m_strLogDir, path.errorLogPrefix, "mbus"),
                                     m_Received);
    });
}

// ---------------------------------------------------------------------------------------------
// Receive analysis (under m_csReceive)

void CMBusTransceiver::CheckFrameData() {
    switch (m_nReceiveMode) {
    case kReceiveFrame:
        CheckFrameMode();
        break;
    case kReceiveText:
        CheckTextMode();
        break;
    case kReceiveBlock:
        CheckBlockMode();
        break;
    default:
        break;
    }
}

void CMBusTransceiver::CheckFrameMode() {
    if (m_Received.laenge() == 0)
        return;
    const long echoLength = m_TxFrame.laenge();
    if (echoLength > 0 && m_Received.laenge() >= echoLength) {
        if (std::memcmp(m_Received.getstr(), m_TxFrame.getstr(), static_cast<std::size_t>(echoLength)) == 0)
            m_Received.putstr(m_Received.getstr() + echoLength, m_Received.laenge() - echoLength);
        m_TxFrame.leere();
    }
    if (m_Received.laenge() > 0 && m_RxFrame.SetFrame(Bytes(m_Received), static_cast<int>(m_Received.laenge())))
        SetEvent(m_hReceiveEvent);
}

void CMBusTransceiver::CheckTextMode() {
    if (m_strExpected.IsEmpty())
        return;
    const long found = m_Received.suche_ab_position(m_strExpected, m_nSearchPos);
    if (found >= 0) {
        ++m_nHits;
        m_nSearchPos = found + m_strExpected.GetLength();
    } else {
        const long next = m_Received.laenge() - m_strExpected.GetLength() + 1;
        m_nSearchPos = next > 0 ? next : 0;
    }
    if (m_nHits >= m_nWantedHits)
        SetEvent(m_hReceiveEvent);
}

void CMBusTransceiver::CheckBlockMode() {
    m_nLastBlockTick = win::Clock::TickCount();
    const bool lastByteOnly = m_Received.laenge() == 1 && static_cast<unsigned char>(m_Received[0]) == kEot;
    if (m_Received.laenge() >= m_nBlockSize || lastByteOnly)
        SetEvent(m_hReceiveEvent);
}

void CMBusTransceiver::resetReceiver() {
    ReceiveLock lock(m_csReceive);
    m_RxFrame.clear();
    m_Received.leere();
    ResetEvent(m_hReceiveEvent);
    m_nSearchPos = 0;
    m_nHits = 0;
    m_nWantedHits = 0;
    m_nBlockSize = 0;
}

bool CMBusTransceiver::WaitForReceive(int milliseconds) {
    return WaitForSingleObject(m_hReceiveEvent, static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0;
}

// ---------------------------------------------------------------------------------------------
// Frame log

void CMBusTransceiver::OpenFrameLog() {
    m_LogFile.Close();
    if (!m_bTrace || m_nKind == 4)
        return;
    const CString name = CMBusFrameLog::BuildName(m_strLogFile, m_strLogDir, "Log", "mbus");
    if (!m_LogFile.Open(name))
        LogFormat(CMonitor::Warning, "CMBusTransceiver::OpenConnection - unable to open frame log '%s'",
                  name.GetString());
}

void CMBusTransceiver::write_log(const unsigned char* bytes, int length, int direction) {
    if (m_bTrace)
        m_LogFile.Write(bytes, length, direction);
}

// ---------------------------------------------------------------------------------------------
// Telegram exchanges

bool CMBusTransceiver::SendReceiveFrame(CMBusFrame& answer, CMBusFrame& request, bool logTimeout) {
    const unsigned char* bytes = request.GetFrame();
    const int length = request.GetFrameSize();
    if (bytes == nullptr)
        return false;
    resetReceiver();
    {
        ReceiveLock lock(m_csReceive);
        m_TxFrame.putstr(reinterpret_cast<const char*>(bytes), length);
    }
    if (!WriteAll(bytes, length, "CMBusTransceiver::SendReceiveFrame"))
        return false;
    const DWORD start = win::Clock::TickCount();
    write_log(bytes, length, 1);
    if (!WaitForReceive(m_nAnswerTimeout)) {
        if (logTimeout)
            LogFormat(CMonitor::Info, "CMBusTransceiver::SendReceiveFrame - timeout on A:%02x (%03d) C:%02x CI:%02x",
                      request.m_ucA, request.m_ucA, request.m_ucC, request.m_ucCI);
        return false;
    }
    bool success = false;
    {
        ReceiveLock lock(m_csReceive);
        success = IsValidTelegram(m_RxFrame);
        if (success)
            answer = m_RxFrame;
        else
            answer.clear();
        if (m_bTrace) {
            CString dump("rcv: ");
            const long shown = m_Received.laenge() < kHexDumpBytes ? m_Received.laenge() : kHexDumpBytes;
            for (long i = 0; i < shown; ++i)
                dump.AppendFormat("%02X ", static_cast<unsigned char>(m_Received[i]));
            LogLine(CMonitor::Info, dump);
        }
        write_log(Bytes(m_Received), static_cast<int>(m_Received.laenge()), 0);
    }
    if (m_bTrace)
        LogFormat(CMonitor::Info, "CMBusTransceiver::SendReceiveFrame - response: %.2f[s]", SecondsSince(start));
    return success;
}

bool CMBusTransceiver::SendFrame(CMBusFrame& frame) {
    const unsigned char* bytes = frame.GetFrame();
    const int length = frame.GetFrameSize();
    if (bytes == nullptr)
        return false;
    resetReceiver();
    {
        ReceiveLock lock(m_csReceive);
        m_TxFrame.putstr(reinterpret_cast<const char*>(bytes), length);
    }
    if (!WriteAll(bytes, length, "CMBusTransceiver::SendFrame"))
        return false;
    resetReceiver();
    return true;
}

bool CMBusTransceiver::ReceiveFrame(CMBusFrame& frame) {
    if (WaitForSingleObject(m_hReceiveEvent, 0) != WAIT_OBJECT_0)
        return false;
    bool valid = false;
    {
        ReceiveLock lock(m_csReceive);
        valid = IsValidTelegram(m_RxFrame);
        if (valid)
            frame = m_RxFrame;
        else
            frame.clear();
    }
    resetReceiver();
    return valid;
}

int CMBusTransceiver::CheckOnCollision(CMBusFrame& request) {
    const unsigned char* bytes = request.GetFrame();
    const int length = request.GetFrameSize();
    if (bytes == nullptr)
        return -1;
    resetReceiver();
    {
        // Kept for echo removal as in every exchange: on a line that echoes, the echo in front of
        // a single answer would otherwise read as a collision.
        ReceiveLock lock(m_csReceive);
        m_TxFrame.putstr(reinterpret_cast<const char*>(bytes), length);
    }
    if (!WriteAll(bytes, length, "CMBusTransceiver::CheckOnCollision"))
        return -1;
    write_log(bytes, length, 1);
    const bool signalled = WaitForReceive(m_nAnswerTimeout);
    ReceiveLock lock(m_csReceive);
    if (!signalled)
        return m_Received.laenge() > 0 ? 1 : -1;
    write_log(Bytes(m_Received), static_cast<int>(m_Received.laenge()), 0);
    return IsValidTelegram(m_RxFrame) ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// Status window

void CMBusTransceiver::StatusInit(bool show, int minimum, int maximum) {
    if (m_pStatus != nullptr)
        m_pStatus->InitStatusDlg(show, minimum, maximum);
}

bool CMBusTransceiver::StatusUpdate(int position, const CString& text) {
    return m_pStatus == nullptr || m_pStatus->UpdateProgress(position, text);
}

void CMBusTransceiver::StatusClose() {
    if (m_pStatus != nullptr)
        m_pStatus->DeleteStatusDlg();
}

// ---------------------------------------------------------------------------------------------
// Slave exchanges

bool CMBusTransceiver::deselect() {
    CMBusFrame request;
    CMBusFrame answer;
    MakeShortFrame(request, kSndNke, kAddressSelected);
    SendReceiveFrame(answer, request, false);
    Sleep(m_bModemLine ? 300 : 100);
    return true;
}

bool CMBusTransceiver::BuildSelection(const CStringArray& fields, CMBusFrame& selection) {
    unsigned char data[kSelectionLength];
    std::memset(data, 0xFF, sizeof data);
    CMbusUtils utils;
    long id = 0;
    if (fields.GetSize() < 1 || !ParseIdentification(fields[0], id)) {
        LogLine(CMonitor::Warning, "CMBusTransceiver::SelectAndGetData - invalid secondary address");
        return false;
    }
    utils.LONGtoBCD(id, data, 4, true);
    if (fields.GetSize() > 1 && !fields[1].IsEmpty()) {
        if (fields[1].GetLength() == 3)
            utils.ASCIItoIEC870(data + 4, fields[1], 3);
        else
            LogFormat(CMonitor::Notice, "CMBusTransceiver::SelectAndGetData - invalid Vendor: '%s'",
                      fields[1].GetString());
    }
    if (fields.GetSize() > 5 && !fields[5].IsEmpty()) {
        const auto version = static_cast<unsigned char>(std::strtoul(fields[5], nullptr, 16));
        if (version == 0)
            LogLine(CMonitor::Notice, "CMBusTransceiver::SelectAndGetData - invalid generation value - masking out");
        else
            data[6] = version;
    }
    if (fields.GetSize() > 6 && !fields[6].IsEmpty()) {
        const auto medium = static_cast<unsigned char>(std::strtoul(fields[6], nullptr, 16));
        if (std::strcmp(CMBusCodeTables().GetVariableMedium(medium), "Reserved") == 0)
            LogLine(CMonitor::Notice, "CMBusTransceiver::SelectAndGetData - invalid medium - masking out");
        else
            data[7] = medium;
    }
    MakeLongFrame(selection, kSndUdSelect, kAddressSelected, kCiSelect, data, kSelectionLength);
    return true;
}

bool CMBusTransceiver::SendExpectAck(CMBusFrame& request, bool& answered) {
    CMBusFrame answer;
    answered = SendReceiveFrame(answer, request, true);
    return answered && IsAcknowledge(answer);
}

bool CMBusTransceiver::SelectSlave(CMBusFrame& selection, const CString& address, const SelectTexts& texts) {
    for (int n = 0; n < kSelectTries; ++n) {
        bool answered = false;
        if (SendExpectAck(selection, answered))
            return true;
        if (answered)
            continue;
        LogFormat(CMonitor::Notice, texts.retryFormat, address.GetString(), n + 1);
        Sleep(static_cast<DWORD>(200 * n + 200));
        if (n == 1)
            deselect();
    }
    LogLine(CMonitor::Warning, texts.failText);
    return false;
}

bool CMBusTransceiver::RequestData(CMBusFrame& request, const CString& address, CMBusFrameData& result) {
    try {
        for (int n = 0; n < kSelectTries; ++n) {
            CMBusFrame answer;
            if (!SendReceiveFrame(answer, request, true)) {
                LogLine(CMonitor::Notice,
                        "CMBusTransceiver::SelectAndGetData successful selected device does not respond");
                continue;
            }
            CUDFilter filter(answer);
            if (filter.m_bValid) {
                result = std::move(filter);
                if (m_bTrace)
                    LogLine(CMonitor::Info, "CMBusTransceiver::SelectAndGetData valid data received");
                return true;
            }
            LogFormat(CMonitor::Notice,
                      "CMBusTransceiver::SelectAndGetData invalid frame from mbus address %s received",
                      address.GetString());
        }
        LogLine(CMonitor::Notice,
                "CMBusTransceiver::SelectAndGetData - more than 3 times device does not respond -> abandon");
    } catch (...) {
        LogLine(CMonitor::Error, "CMBusTransceiver::SelectAndGetData - exception on reciever");
    }
    return false;
}

bool CMBusTransceiver::SelectAndGetData(zuk::ExtendedDString& address, CMBusFrameData& result) {
    if (!m_bConnected) {
        LogLine(CMonitor::Notice, "CMBusTransceiver::SelectAndGetData - no connnection");
        return false;
    }
    if (address.laenge() == 0) {
        LogLine(CMonitor::Notice, "CMBusTransceiver::SelectAndGetData - empty address");
        return false;
    }
    CStringArray fields;
    address.Split(fields, ',');
    CMBusFrame selection;
    if (!BuildSelection(fields, selection))
        return false;
    const CString addressText(address.getstr());
    static constexpr SelectTexts kTexts = {
        "CMBusTransceiver::SelectAndGetData - invalid or no response at address %s received ( %i of 3 try's)",
        "CMBusTransceiver::SelectAndGetData - device does not respond - stopping"};
    if (!SelectSlave(selection, addressText, kTexts))
        return false;
    CMBusFrame request;
    unsigned char c = kReqUd2;
    const CString page = fields.GetSize() > 7 ? fields[7] : CString("5B");
    if (!FindPage(kSelectedPages, page, c))
        LogFormat(CMonitor::Warning,
                  "CMBusTransceiver::SelectAndGetData - invalid page on address '%s' -> '%s' (using default: '5B')",
                  fields[0].GetString(), page.GetString());
    MakeShortFrame(request, c, kAddressSelected);
    return RequestData(request, addressText, result);
}

bool CMBusTransceiver::ReadPrimary(int address, CString& page, CMBusFrameData& result, int tries) {
    if (address < 0 || address > 250) {
        LogFormat(CMonitor::Notice, "CMBusTransceiver::ReadPrimary - Primary address (%ld) out of valid range (0-250)",
                  static_cast<long>(address));
        return false;
    }
    deselect();
    unsigned char c = kReqUd2Fcb;
    if (!FindPage(kPrimaryPages, page, c))
        LogFormat(CMonitor::Warning, "CMBusTransceiver::ReadPrimary - invalid page for address %02x -> '%s'", address,
                  page.GetString());
    CMBusFrame request;
    MakeShortFrame(request, c, static_cast<unsigned char>(address));
    for (int n = 0; n < tries; ++n) {
        CMBusFrame answer;
        if (!SendReceiveFrame(answer, request, true)) {
            LogFormat(CMonitor::Notice, "CMBusTransceiver::ReadPrimary - idevice %02x does not respond", address);
            continue;
        }
        CUDFilter filter(answer);
        if (filter.m_bValid) {
            result = std::move(filter);
            if (m_bTrace)
                LogLine(CMonitor::Info, "CMBusTransceiver::ReadPrimary - valid data received");
            return true;
        }
        LogFormat(CMonitor::Notice, "CMBusTransceiver::ReadPrimary - invalid frame from mbus address %i received",
                  address);
    }
    LogLine(CMonitor::Notice, "CMBusTransceiver::ReadPrimary - device does not respond -> abandon");
    return false;
}

bool CMBusTransceiver::SendRcv(zuk::DString& data, CString expected, int count, int timeout) {
    Sleep(20);
    resetReceiver();
    {
        // Armed before the bytes go out: a peer that answers at once is not missed.
        ReceiveLock lock(m_csReceive);
        m_strExpected = expected;
        m_nWantedHits = count;
    }
    WriteLine(Bytes(data), static_cast<int>(data.laenge()));
    data.leere();
    if (!WaitForReceive(timeout))
        return false;
    ReceiveLock lock(m_csReceive);
    data = m_Received;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Y-Modem receive

bool CMBusTransceiver::SendControl(unsigned char byte) {
    return WriteLine(&byte, 1) == 1;
}

bool CMBusTransceiver::CheckCRC16(const zuk::DString& block) const {
    const long length = block.laenge();
    if (length != kShortBlock && length != kLongBlock) {
        LogLine(CMonitor::Notice, "CMBusTransceiver::CheckCRC16 - invalid data size");
        return false;
    }
    const unsigned char* p = Bytes(block);
    if (p[2] != 255 - p[1]) {
        LogLine(CMonitor::Notice, "CMBusTransceiver::CheckCRC16 - invalid block header");
        return false;
    }
    const std::uint16_t crc = CCRC16().Calculate(p + 3, static_cast<std::size_t>(length - kBlockOverhead));
    return crc == ((p[length - 2] << 8) | p[length - 1]);
}

// A checked block is taken only when it is the next one; the sender repeats the block before it
// when our acknowledgement got lost, and that copy is acknowledged but not stored again.
CMBusTransceiver::YModemBlock CMBusTransceiver::TakeYModemBlock(const zuk::DString& block, zuk::DString& file,
                                                                int& expected) const {
    const int number = static_cast<unsigned char>(block[1]);
    if (number == (expected & 0xFF)) {
        file.addstr(block.getstr() + 3, block.laenge() - kBlockOverhead);
        ++expected;
        return YModemBlock::Taken;
    }
    if (number == ((expected - 1) & 0xFF)) {
        LogLine(CMonitor::Notice, "CMBusTransceiver::RecieveYModem - repeated block dropped");
        return YModemBlock::Repeated;
    }
    LogFormat(CMonitor::Notice, "CMBusTransceiver::RecieveYModem - block %d out of sequence (expected %d)", number,
              expected & 0xFF);
    return YModemBlock::Refused;
}

// Under the receive lock: the header block's name and size; size 0 when unknown.
bool CMBusTransceiver::ReadYModemHeader(long& size) {
    size = 0;
    CStringArray pieces;
    zuk::ExtendedDString(m_Received).Split(pieces, '\0');
    if (pieces.GetSize() < 3) {
        LogLine(CMonitor::Notice, "CMBusTransceiver::RecieveYModem - invalid answer");
        return false;
    }
    size = std::strtol(pieces[2], nullptr, 10);
    if (size <= 0) {
        size = 0;
        LogLine(CMonitor::Notice, "CMBusTransceiver::RecieveYModem - unknown filesize");
        return false;
    }
    m_strLastError.Format("CMBusTransceiver::RecieveYModem - receiving file: '%s', size: %d kBytes",
                          pieces[1].Mid(1).GetString(), static_cast<int>(size / 1024));
    LogLine(CMonitor::Info, m_strLastError);
    return true;
}

int CMBusTransceiver::RecieveYModem(zuk::DString& file) {
    m_nReceiveMode = kReceiveBlock;
    resetReceiver();
    file.leere();
    unsigned char last = kCrcRequest;
    int errors = 0;
    const DWORD start = win::Clock::TickCount();
    {
        ReceiveLock lock(m_csReceive);
        m_nBlockSize = kShortBlock;
    }
    SendControl(kCrcRequest);
    WaitForReceive(kHeaderWait);
    long size = 0;
    bool statusOpen = false;
    {
        ReceiveLock lock(m_csReceive);
        if (m_Received.laenge() == 0) {
            LogLine(CMonitor::Notice, "CMBusTransceiver::RecieveYModem - device does not answer");
            return 0;
        }
        last = static_cast<unsigned char>(m_Received[0]);
        statusOpen = ReadYModemHeader(size);
    }
    if (statusOpen)
        StatusInit(m_bShowStatus, 0, static_cast<int>(size / 1024));
    SendControl(kAck);
    ResetEvent(m_hReceiveEvent);
    Sleep(50);
    {
        ReceiveLock lock(m_csReceive);
        m_Received.leere();
        ResetEvent(m_hReceiveEvent);
        m_nBlockSize = kLongBlock;
    }
    last = kCrcRequest;
    int expected = 1;
    int result = 0;
    bool cancelled = false;
    do {
        unsigned char reply = kNak;
        if (last == kSoh || last == kStx) {
            reply = kAck;
            errors = 0;
        } else if (last == kCrcRequest) {
            reply = kCrcRequest;
        }
        ResetEvent(m_hReceiveEvent);
        SendControl(reply);
        const bool signalled = WaitForReceive(kBlockWait);
        ReceiveLock lock(m_csReceive);
        if (m_Received.laenge() > 0) {
            last = static_cast<unsigned char>(m_Received[0]);
            if (last == kEot) {
                LogLine(CMonitor::Info, "CMBusTransceiver::RecieveYModem - end of file");
                break;
            }
        }
        const bool good = CheckCRC16(m_Received);
        const YModemBlock taken = good ? TakeYModemBlock(m_Received, file, expected) : YModemBlock::Refused;
        if (taken == YModemBlock::Refused) {
            ++errors;
            last = 0;
            m_strLastError = signalled
                                 ? "CMBusTransceiver::RecieveYModem - wrong checksum - trying to reget"
                                 : "CMBusTransceiver::RecieveYModem - timeout and incorrect checksum - trying to reget";
        } else if (!signalled) {
            m_strLastError = "CMBusTransceiver::RecieveYModem - timeout but correct checksum";
        } else {
            errors = 0;
            const double received = static_cast<double>(file.laenge()) / 1024.0;
            m_strLastError.Format("CMBusTransceiver::RecieveYModem - %.1f of %.1f kBytes received", received,
                                  static_cast<double>(size) / 1024.0);
            if (statusOpen && m_bShowStatus) {
                CString text;
                text.Format("%.1f of %.1f kBytes received", received, static_cast<double>(size) / 1024.0);
                if (!StatusUpdate(static_cast<int>(file.laenge() / 1024), text)) {
                    LogLine(CMonitor::Info, "CMBusTransceiver::RecieveYModem - canceled by user");
                    result = -1;
                    cancelled = true;
                    break;
                }
            }
        }
        m_Received.leere();
        LogLine(CMonitor::Info, m_strLastError);
    } while (errors < kMaxBlockErrors && last != kEot);

    m_nReceiveMode = kReceiveText;
    if (!cancelled) {
        SendControl(kAck);
        result = last == kEot ? 1 : 0;
        for (int i = 0; i < 3; ++i) {
            Sleep(50);
            SendControl(kCan);
        }
    } else {
        Sleep(1500);
        resetReceiver();
        for (int i = 0; i < 12; ++i) {
            Sleep(50);
            SendControl(kCan);
        }
    }
    // The last block is padded up to its block size; the header says where the file ends.
    if (size > 0 && file.laenge() > size)
        file.putstr(file.getstr(), size);
    if (last == kEot && file.laenge() > 0) {
        const double seconds = SecondsSince(start);
        m_strLastError.Format("CMBusTransceiver::RecieveYModem - total transmission time: %.1fs ( %.2f kB/s)", seconds,
                              seconds > 0 ? static_cast<double>(file.laenge()) / seconds / 1024.0 : 0.0);
        LogLine(CMonitor::Info, m_strLastError);
    }
    if (statusOpen)
        StatusClose();
    if (cancelled) {
        Sleep(1500);
        resetReceiver();
    }
    return result;
}
