#include "devicecom/link/CSerialViaTCPConnection.h"

#include "devicecom/base/LinkLog.h"
#include "mbus/serial/CModemText.h"
#include "win/WinBase.h"

namespace QXL_VARDO {

namespace {

constexpr DWORD kAnswerPauseMs = 10;
constexpr DWORD kSerialTcpRouteLinePauseMs = 50;
constexpr DWORD kConnectedPauseMs = 300;
constexpr DWORD kSerialTcpDisconnectPauseMs = 1200;
constexpr DWORD kAnswerLimit = 30;
constexpr DWORD kDrainLimit = 10;
constexpr int kModemWaitSeconds = 3;
constexpr int kInitWaitSeconds = 5;
constexpr int kEscapeWaitSeconds = 2;
constexpr int kHangUpWaitSeconds = 15;
constexpr int kHangUpAttempts = 3;
constexpr int kRetriesPerCommand = 2;

struct AnswerWord {
    const char* word;
    int answerClass;
};
// Searched in this order; the first word found decides.
constexpr AnswerWord kAnswerWords[] = {
    {"CONNECT", CSerialViaTCPConnection::AnswerConnect},
    {"ERROR", CSerialViaTCPConnection::AnswerError},
    {"NO CARRIER", CSerialViaTCPConnection::AnswerNoCarrier},
    {"OK", CSerialViaTCPConnection::AnswerOK},
    {"BLACKLISTED", CSerialViaTCPConnection::AnswerBlacklisted},
    {"RING", CSerialViaTCPConnection::AnswerRing},
    {"NO DIAL", CSerialViaTCPConnection::AnswerNoDial},
    {"BUSY", CSerialViaTCPConnection::AnswerBusy},
    {"DELAYED", CSerialViaTCPConnection::AnswerDelayed},
    {"+FCERROR", CSerialViaTCPConnection::AnswerFcError},
    {"FAX", CSerialViaTCPConnection::AnswerFax},
    {"DATA", CSerialViaTCPConnection::AnswerData},
    {"VOICE", CSerialViaTCPConnection::AnswerVoice},
};

} // namespace

CSerialViaTCPConnection::CSerialViaTCPConnection()
    : CSessionConnection("CSerialViaTCPConnection", {.emptiesPayloadWithoutWait = false, .marksNoReplyInCode = false}) {
}

CSerialViaTCPConnection::~CSerialViaTCPConnection() = default;

int CSerialViaTCPConnection::ClassifyAnswer(const zuk::DString& answer) {
    for (const AnswerWord& entry : kAnswerWords)
        if (answer.suche(entry.word) >= 0)
            return entry.answerClass;
    return AnswerNone;
}

int CSerialViaTCPConnection::SndRcvTransceiver(zuk::DString& text, int timeout, const char* endMarker,
                                               const char* abortMarker) {
    if (!m_bConnected)
        return 0;
    m_client->Send(text, timeout);
    text.leere();
    if (timeout < 1)
        return 1;
    Sleep(kAnswerPauseMs);
    if (!m_client->Read(text, kAnswerLimit, timeout, endMarker, abortMarker)) {
        LogLine(CMonitor::Info, "CSerialViaTCPConnection::SndRcvTransceiver - no answer");
        return AnswerNone;
    }
    return ClassifyAnswer(text);
}

void CSerialViaTCPConnection::Drain() {
    zuk::DString dropped;
    m_client->Read(dropped, kDrainLimit, 1, nullptr, nullptr);
}

void CSerialViaTCPConnection::Abandon() {
    m_client->Close();
    m_bConnected = false;
}

bool CSerialViaTCPConnection::FindModem() {
    const auto answersOk = [this](const char* command) {
        zuk::DString text(command);
        SndRcvTransceiver(text, kModemWaitSeconds, "OK");
        return text.suche_case_insensitive("OK") >= 0;
    };
    if (answersOk("+++ATZ\r"))
        return true;
    for (const char* command : {"AT\r", "ATZ\r"})
        for (int attempt = 0; attempt < kRetriesPerCommand; ++attempt)
            if (answersOk(command))
                return true;
    return false;
}

bool CSerialViaTCPConnection::InitialiseModem() {
    if (m_strModemInit.IsEmpty())
        return true;
    zuk::DString text(m_strModemInit + "\r\n");
    const int answer = SndRcvTransceiver(text, kInitWaitSeconds, "OK");
    if (answer == AnswerOK) {
        Drain();
        return true;
    }
    if (answer == AnswerError) {
        LogLine(CMonitor::Error, "CSerialViaTCP::Connect - user init string error");
    } else {
        m_strStatus.Format("CSerialViaTCP::Connect - modem responds %s for user init string", text.getstr());
        LogLine(CMonitor::Error, m_strStatus);
    }
    Abandon();
    return false;
}

bool CSerialViaTCPConnection::Dial() {
    LogFormat(CMonitor::Info, "CSerialViaTCP::Connect - dialing: %s", m_strPhoneNumber.GetString());
    zuk::DString text(CString("ATD") + m_strPhoneNumber + "\r\n");
    if (SndRcvTransceiver(text, m_nConnectTimeout, "CONNECT", "ERROR") == AnswerConnect) {
        LogLine(CMonitor::Info, "CSerialViaTCP::Connect - connected");
        return true;
    }
    m_strStatus.Format("CSerialViaTCP::Connect - dial responds %s", text.getstr());
    LogLine(CMonitor::Notice, m_strStatus);
    Abandon();
    return false;
}

bool CSerialViaTCPConnection::Connect() {
    // Both texts travel to the modem as AT commands: a number of dial characters only, an
    // initialisation text without control characters or quotes.
    if (!CModemText::IsDialNumber(m_strPhoneNumber) || !CModemText::IsInitText(m_strModemInit)) {
        m_strLastError = "invalid phone number or modem init string";
        LogLine(CMonitor::Error, "CSerialViaTCPConnection::Connect - invalid phone number or modem init string");
        return false;
    }
    m_strStatus.Format("CSerialViaTCPConnection::Connect - trying: '%s' on port %i", m_strHost.GetString(), m_nPort);
    LogLine(CMonitor::Info, m_strStatus);
    if (!m_client->Connect(m_strHost, static_cast<USHORT>(m_nPort), m_nConnectTimeout)) {
        LogLine(CMonitor::Notice, "CSerialViaTCPConnection::Connect - failed");
        return false;
    }
    CreateProtocolFrame();
    m_client->SetProtocolFrame(m_frame.get());
    LogLine(CMonitor::Info, "CSerialViaTCP::Connect - connection to transciever succeeded");
    m_bConnected = true;
    if (!FindModem()) {
        LogLine(CMonitor::Error, "CSerialViaTCP::Connect - no modem on other side");
        Abandon();
        return false;
    }
    Drain();
    if (!InitialiseModem())
        return false;
    const bool connected = Dial();
    Sleep(kConnectedPauseMs);
    return connected;
}

bool CSerialViaTCPConnection::Disconnect() {
    Sleep(kSerialTcpDisconnectPauseMs);
    for (int attempt = 0; attempt < kHangUpAttempts && m_bConnected; ++attempt) {
        zuk::DString escape("+++");
        SndRcvTransceiver(escape, kEscapeWaitSeconds, "OK");
        zuk::DString hangUp("ATH\r\n");
        const int answer = SndRcvTransceiver(hangUp, kHangUpWaitSeconds, "OK");
        if (answer == AnswerOK || answer == AnswerNoCarrier)
            break;
    }
    Abandon();
    return true;
}

bool CSerialViaTCPConnection::PrepareRequest(const zuk::DString& /*payload*/, BYTE routeLine) {
    if (routeLine != 0)
        Sleep(kSerialTcpRouteLinePauseMs);
    return true;
}

} // namespace QXL_VARDO
