// Starting and ending the use of sockets for a link that owns a socket: WinSock version 2.0
// exactly. The owner's name heads the log lines, as each link logs under its own class.
#pragma once

namespace QXL_VARDO {

bool StartWinSock(const char* owner);
void StopWinSock(const char* owner);

} // namespace QXL_VARDO
