// The class library's start of Windows sockets for a program.
#pragma once

#include "win/WinSock.h"

// WSAStartup for version 1.1 (the class library's sockets); TRUE when the sockets are ready.
// `data` receives what WSAStartup reports, when given.
BOOL AfxSocketInit(WSADATA* data = nullptr);
