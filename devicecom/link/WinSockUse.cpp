#include "devicecom/link/WinSockUse.h"

#include "afx/CString.h"
#include "devicecom/base/LinkLog.h"
#include "win/WinBase.h"
#include "win/WinSock.h"

namespace QXL_VARDO {
namespace {

constexpr WORD kWinSockVersion = MAKEWORD(2, 0);
constexpr DWORD kCancelPauseMs = 10;

} // namespace

bool StartWinSock(const char* owner) {
    WSADATA data{};
    if (WSAStartup(kWinSockVersion, &data) != 0) {
        LogFormat(CMonitor::Error, "%s::InitSocket - Can't find usable Winsock.dll!", owner);
        return false;
    }
    if (data.wVersion != kWinSockVersion) {
        LogFormat(CMonitor::Error, "%s::InitSocket - winsock version %i.%i", owner, LOBYTE(data.wVersion),
                  HIBYTE(data.wVersion));
        return false;
    }
    return true;
}

void StopWinSock(const char* owner) {
    CString failure;
    failure.Format("%s::ShuttDownSocket - execption", owner);
    Guarded(failure, 0, [] {
        WSACancelBlockingCall();
        Sleep(kCancelPauseMs);
        return WSACleanup();
    });
}

} // namespace QXL_VARDO
