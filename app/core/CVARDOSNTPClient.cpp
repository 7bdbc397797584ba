#include "app/core/CVARDOSNTPClient.h"

#include "app/core/CVARDONtpSocket.h"
#include "app/core/Guard.h"
#include "win/Process.h"

#include <cstring>

namespace {

constexpr int kHeaderSize = 48;
// The header, a key identifier and a digest.
constexpr int kReplySize = 68;
constexpr unsigned char kClientRequest = 0x1B; // leap indicator 0, version 3, mode 3
constexpr int kOriginateOffset = 24;
constexpr int kReceiveOffset = 32;
constexpr int kTransmitOffset = 40;
constexpr int kServerMode = 4;

CVARDONtpTime TimestampAt(const unsigned char* packet, int offset) {
    CVARDONtpTimePacket words{};
    std::memcpy(&words, packet + offset, sizeof words);
    return CVARDONtpTime(words);
}

// A reply counts when it is a server's answer to the request that carried `sent`: its mode,
// version, stratum and leap indicator are those of a synchronised server, and it echoes `sent`.
bool IsValidReply(const unsigned char* reply, int length, const CVARDONtpTime& sent) {
    if (length < kHeaderSize)
        return false;
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 0x07;
    const int mode = reply[0] & 0x07;
    const int stratum = reply[1];
    return mode == kServerMode && (version == 3 || version == 4) && stratum >= 1 && stratum <= 15 && leap != 3 &&
           TimestampAt(reply, kTransmitOffset).Value() != 0 && TimestampAt(reply, kOriginateOffset) == sent;
}

// Fails the exchange: logs, closes the socket and keeps the socket's last error for the caller.
BOOL Fail(CVARDONtpSocket& socket, const CString& text, int error) {
    vardo::LogFailure("CVARDOSNTPClient::GetServerTime - " + text);
    socket.Close();
    WSASetLastError(error);
    SetLastError(static_cast<DWORD>(error));
    return FALSE;
}

} // namespace

BOOL CVARDOSNTPClient::GetServerTime(const char* host, CVARDONtpServerResponse& response, int port) {
    return vardo::Guarded("CVARDOSNTPClient::GetServerTime", FALSE, [&]() -> BOOL {
        CVARDONtpSocket socket;
        if (!socket.Create())
            return Fail(socket, "Failed to create client socket", WSAGetLastError());
        if (!socket.Connect(host, port)) {
            CString text;
            text.Format("Could not connect to the SNTP server %s on port %i", host != nullptr ? host : "", port);
            return Fail(socket, text, WSAGetLastError());
        }
        unsigned char request[kHeaderSize] = {kClientRequest};
        const CVARDONtpTime sent = CVARDONtpTime::GetCurrentTime();
        const CVARDONtpTimePacket sentWords = sent;
        std::memcpy(request + kTransmitOffset, &sentWords, sizeof sentWords);
        if (!socket.Send(reinterpret_cast<const char*>(request), kHeaderSize))
            return Fail(socket, "Failed in call to send NTP request to the SNTP server", WSAGetLastError());

        BOOL readable = FALSE;
        if (!socket.IsReadible(readable, m_timeout) || !readable)
            return Fail(socket, "Unable to wait for NTP reply from the SNTP server", WSAETIMEDOUT);

        const CVARDONtpTime destination = CVARDONtpTime::GetCurrentTime();
        unsigned char reply[kReplySize] = {};
        const int received = socket.Receive(reply, kReplySize);
        if (received <= 0 || !IsValidReply(reply, received, sent))
            return Fail(socket, "Unable to read reply from the SNTP server", received < 0 ? WSAGetLastError() : 0);

        response.m_nLeapIndicator = reply[0] >> 6;
        response.m_nStratum = reply[1];
        response.m_OriginateTime = TimestampAt(reply, kOriginateOffset);
        response.m_ReceiveTime = TimestampAt(reply, kReceiveOffset);
        response.m_TransmitTime = TimestampAt(reply, kTransmitOffset);
        response.m_DestinationTime = destination;
        response.m_RoundTripDelay =
            (destination - response.m_OriginateTime) - (response.m_ReceiveTime - response.m_TransmitTime);
        response.m_LocalClockOffset =
            ((response.m_ReceiveTime - response.m_OriginateTime) + (response.m_TransmitTime - destination)) / 2;
        socket.Close();
        return TRUE;
    });
}

BOOL CVARDOSNTPClient::SetClientTime(const CVARDONtpTime& time) {
    return vardo::Guarded("CVARDOSNTPClient::SetClientTime", FALSE, [&]() -> BOOL {
        BOOL set = FALSE;
        if (EnableSetTimePriviledge()) {
            const SYSTEMTIME utc = time;
            set = SetSystemTime(&utc);
            if (!set)
                vardo::LogFailure("CVARDOSNTPClient::RevertSetTimePriviledge - Failed in call to set the system time");
        }
        RevertSetTimePriviledge();
        return set;
    });
}

BOOL CVARDOSNTPClient::EnableSetTimePriviledge() {
    return vardo::Guarded("CVARDOSNTPClient::EnableSetTimePriviledge", FALSE, [&]() -> BOOL {
        m_privilegeTaken = FALSE;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &m_token)) {
            // A system without privileges: whether the clock may be set shows when it is set.
            if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
                SetLastError(ERROR_SUCCESS);
                return TRUE;
            }
            vardo::LogFailure("CVARDOSNTPClient::GetServerTime - Failed to get Adjust priviledge token");
            return FALSE;
        }
        if (!LookupPrivilegeValue(nullptr, SE_SYSTEMTIME_NAME, &m_privileges.Privileges[0].Luid)) {
            vardo::LogFailure("CVARDOSNTPClient::GetServerTime - Failed in callup to lookup priviledge");
            return FALSE;
        }
        m_privileges.PrivilegeCount = 1;
        m_privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        m_privilegeTaken = TRUE;
        if (!AdjustTokenPrivileges(m_token, FALSE, &m_privileges, sizeof m_privileges, nullptr, nullptr)) {
            vardo::LogFailure("CVARDOSNTPClient::GetServerTime - Failed to adjust SetTime priviledge");
            return FALSE;
        }
        return TRUE;
    });
}

void CVARDOSNTPClient::RevertSetTimePriviledge() {
    vardo::Guarded("CVARDOSNTPClient::RevertSetTimePriviledge", false, [&] {
        if (!m_privilegeTaken)
            return true;
        m_privileges.Privileges[0].Attributes = 0;
        if (!AdjustTokenPrivileges(m_token, FALSE, &m_privileges, sizeof m_privileges, nullptr, nullptr))
            vardo::LogFailure("CVARDOSNTPClient::RevertSetTimePriviledge - Failed to reset SetTime priviledge");
        return true;
    });
}
