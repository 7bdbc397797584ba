#include "afxwin/window/SocketInit.h"

BOOL AfxSocketInit(WSADATA* data) {
    WSADATA local{};
    return WSAStartup(MAKEWORD(1, 1), data != nullptr ? data : &local) == 0;
}
