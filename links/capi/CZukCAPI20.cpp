#include "links/capi/CZukCAPI20.h"

#include "links/capi/CCAPIConnection.h"
#include "zukcommon/Log.h"

#include <new>

namespace {

// V.110 asynchronous with start/stop byte framing on B1; B2 and B3 defaults.
constexpr WORD kDialB1Protocol = 2;
constexpr DWORD kCipUnrestrictedDigital = 4;
constexpr DWORD kCipAnyCall = 0x1FFF03FF; // CIP values 0 to 9 and 16 to 28
constexpr DWORD kDialSettleMs = 500;
constexpr DWORD kListenSettleMs = 50;

} // namespace

CZukCAPI20::CZukCAPI20() = default;

CZukCAPI20::~CZukCAPI20() {
    try {
        if (m_listening && m_connection)
            Listen(0, "STOP", "");
        m_connection.reset();
    } catch (...) {
        // A destructor must not throw; the connection object is gone either way.
    }
}

void CZukCAPI20::OnCapiData(const BYTE*, int) {}
void CZukCAPI20::OnCapiError(const char*) {}
void CZukCAPI20::OnCapiDisconnect() {}
void CZukCAPI20::OnCapiConnect() {}

bool CZukCAPI20::Initialize() {
    return zuk::Guarded("CZukCAPI20::Initialize - exception", false, [&] {
        m_connection.reset();
        m_connection.reset(new (std::nothrow) CCAPIConnection(this));
        if (!m_connection) {
            zuk::LogFormat(zuk::CMonitor::Error, "CZukCAPI20::Initialize - creation of connection object failed");
            return false;
        }
        return m_connection->Initialize();
    });
}

bool CZukCAPI20::Dial(int, const char*, const char* number) {
    return zuk::Guarded("CZukCAPI20::Dial - exception", false, [&] {
        if (!m_connection)
            return false;
        zuk::LogFormat(zuk::CMonitor::Info, "CZukCAPI20::Dial - connecting to: '%s' ... ", number);
        const bool accepted = m_connection->Connect(number, nullptr, 0, kDialB1Protocol, 0, 0, nullptr);
        Sleep(kDialSettleMs);
        return accepted;
    });
}

bool CZukCAPI20::Listen(int, const char* protocol, const char* msn) {
    const bool listening = zuk::Guarded("CZukCAPI20::Listen - exception", false, [&] {
        if (!m_connection)
            return false;
        zuk::LogFormat(zuk::CMonitor::Info, "CZukCAPI20::Listen - listening on MSN: '%s' ... ", msn);
        m_listening = true;
        const CString kind(protocol != nullptr ? protocol : "");
        DWORD cipMask = kCipAnyCall;
        if (kind.CompareNoCase("X.75") == 0) {
            cipMask = kCipUnrestrictedDigital;
        } else if (kind.CompareNoCase("STOP") == 0) {
            cipMask = 0;
            m_listening = false;
        }
        if (m_connection->Listen(cipMask) != 0) {
            zuk::LogFormat(zuk::CMonitor::Error, "CZukCAPI20::Listen - failed");
            m_listening = false;
            return false;
        }
        m_connection->SetMsn(msn);
        Sleep(kListenSettleMs);
        return true;
    });
    if (!listening)
        m_listening = false;
    return listening;
}

int CZukCAPI20::WriteData(const BYTE* data, int length) {
    return zuk::Guarded("CZukCAPI20::WriteData - exception", 0, [&] {
        if (!m_connection)
            return 0;
        return static_cast<int>(m_connection->SendData_h(data, static_cast<WORD>(length), 0));
    });
}

bool CZukCAPI20::Hangup() {
    return zuk::Guarded("CZukCAPI20::Hangup - exception", false,
                        [&] { return m_connection && m_connection->Hangup(); });
}

bool CZukCAPI20::IsConnected() {
    return m_connection && m_connection->DialState() == CCAPIConnection::DialConnected;
}

CString CZukCAPI20::GetCallingNumber() {
    return m_connection ? m_connection->CallingNumber() : CString();
}

void CZukCAPI20::CloseCapi() {
    zuk::Guarded("CZukCAPI20::CloseCapi - throws exception", false, [&] {
        if (m_listening) {
            Listen(0, "STOP", "");
            m_listening = false;
        }
        m_connection.reset();
        return true;
    });
}

CString CZukCAPI20::getLastCapiError() {
    if (!m_connection)
        return CString("CAPI not initialized");
    return m_connection->LastError();
}
