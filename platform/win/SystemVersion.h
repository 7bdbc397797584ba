// The version of the system the program believes it runs on. Callers choose structure sizes and
// features by it, so the layer reports the one system whose behaviour it stands in for: the NT
// family, version 6.1.
#pragma once

#include "win/WinTypes.h"

struct OSVERSIONINFO {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};
using LPOSVERSIONINFO = OSVERSIONINFO*;

struct OSVERSIONINFOEX {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
};

#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2
#define VER_NT_WORKSTATION 1

// Fills the structure whose size its first field names (that of OSVERSIONINFO or of
// OSVERSIONINFOEX); FALSE with ERROR_INVALID_PARAMETER for any other size or a null pointer.
BOOL GetVersionEx(LPOSVERSIONINFO info);
