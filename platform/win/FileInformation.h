// Attributes, size and times of a file by its path, without opening it.
#pragma once

#include "win/FileApi.h"

#include <ctime>

struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
};

enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard };

// FALSE with the Win32 code of the failure when the file's status cannot be had.
BOOL GetFileAttributesEx(LPCSTR name, GET_FILEEX_INFO_LEVELS level, LPVOID information);

namespace win {

// A FILETIME (100-nanosecond steps since 1601) from a system time, and the seconds since 1970
// of a FILETIME.
FILETIME FileTimeOf(const timespec& time);
std::time_t UnixTimeOfFileTime(const FILETIME& time);

} // namespace win
