// One SNTP exchange with a time server: the server's timestamps, the round-trip delay and the
// local clock's offset; and setting the PC's clock from a timestamp.
#pragma once

#include "afx/CObject.h"
#include "app/core/CVARDONtpServerResponse.h"
#include "win/ProcessToken.h"

class CVARDOSNTPClient : public CObject {
public:
    CVARDOSNTPClient() = default;

    // FALSE, logged, with the system's last error kept (WSAETIMEDOUT when no reply came in
    // time). A reply counts only when it is a valid server answer to this very request.
    BOOL GetServerTime(const char* host, CVARDONtpServerResponse& response, int port);
    BOOL SetClientTime(const CVARDONtpTime& time);
    BOOL EnableSetTimePriviledge();
    void RevertSetTimePriviledge();

private:
    DWORD m_timeout = 5000;
    HANDLE m_token = nullptr;
    TOKEN_PRIVILEGES m_privileges = {};
    BOOL m_privilegeTaken = FALSE;
};
