// The process snapshot over the proc file system. The executable file name is the file name of
// the program the process runs; processes that have ended but are not reaped yet are left out.
#pragma once

#include "win/WinBase.h"

#define TH32CS_SNAPPROCESS 0x00000002u

struct PROCESSENTRY32 {
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    ULONG_PTR th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    CHAR szExeFile[MAX_PATH];
};
using LPPROCESSENTRY32 = PROCESSENTRY32*;

// INVALID_HANDLE_VALUE for other kinds of snapshot or when /proc cannot be read.
HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
// FALSE with ERROR_NO_MORE_FILES after the last process; dwSize must be set by the caller.
BOOL Process32First(HANDLE snapshot, LPPROCESSENTRY32 entry);
BOOL Process32Next(HANDLE snapshot, LPPROCESSENTRY32 entry);
