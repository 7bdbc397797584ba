// Files by Windows path (cp1252, '\\' or '/' between names). Share modes are accepted and not
// enforced: POSIX files have no such locks. Serial ports ("COMn", "\\\\.\\COMn") open through
// CreateFile too and are served by the serial layer (CommApi.h). "<device>/<NAME>", where the
// device is an unmounted FAT device or card image, is a file in its root directory (FatFile.h),
// which can be created, positioned and written.
#pragma once

#include "win/Synch.h"

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u

#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define FILE_SHARE_DELETE 0x00000004u

#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u

#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu

struct OVERLAPPED;

struct WIN32_FIND_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATA = WIN32_FIND_DATA*;

// CREATE_ALWAYS and OPEN_ALWAYS on an existing file leave ERROR_ALREADY_EXISTS. A folder cannot
// be opened (ERROR_ACCESS_DENIED). INVALID_HANDLE_VALUE on failure.
HANDLE CreateFile(LPCSTR name, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES attributes, DWORD disposition,
                  DWORD flags, HANDLE templateFile);
// Synchronous only: `overlapped` must be null. Reading at the end gives TRUE with 0 bytes.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, OVERLAPPED* overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, OVERLAPPED* overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, LPLONG distanceHigh, DWORD method);
DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);

BOOL DeleteFile(LPCSTR name);
BOOL CopyFile(LPCSTR existing, LPCSTR target, BOOL failIfExists);
// Fails with ERROR_ALREADY_EXISTS when the target exists; moves across file systems by copying.
BOOL MoveFile(LPCSTR existing, LPCSTR target);
BOOL CreateDirectory(LPCSTR name, LPSECURITY_ATTRIBUTES attributes);
DWORD GetFileAttributes(LPCSTR name);

// The names of the folder matching the last component's mask ('*' and '?', case ignored);
// "." and ".." are not reported.
HANDLE FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA data);
BOOL FindNextFile(HANDLE search, LPWIN32_FIND_DATA data);
BOOL FindClose(HANDLE search);
