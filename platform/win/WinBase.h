// Process-wide basics: the last-error code, atomic counters on 32-bit LONG, sleeps and ticks on
// the layers' clock, thread and process ids, environment, user and folder queries.
#pragma once

#include "win/WinError.h"
#include "win/WinTypes.h"

#include <string>

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

// The last-error code is kept per thread, as on Windows.
DWORD GetLastError();
void SetLastError(DWORD error);

// Atomic operations; each returns the value the Win32 function of the same name returns.
LONG InterlockedIncrement(volatile LONG* target);
LONG InterlockedDecrement(volatile LONG* target);
LONG InterlockedExchange(volatile LONG* target, LONG value);
LONG InterlockedExchangeAdd(volatile LONG* target, LONG value);
LONG InterlockedCompareExchange(volatile LONG* target, LONG exchange, LONG comparand);

// Scaled time of win::Clock.
void Sleep(DWORD milliseconds);
DWORD GetTickCount();
ULONGLONG GetTickCount64();

// number × numerator / denominator with the product in 64 bits, rounded half away from zero;
// -1 when the denominator is 0 or the result leaves the int range, as Win32's MulDiv.
int MulDiv(int number, int numerator, int denominator);

DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

// Environment texts are cp1252 on this side and UTF-8 in the process environment.
// GetEnvironmentVariable returns the length without the terminator when the value fits, else the
// size needed including it; 0 with ERROR_ENVVAR_NOT_FOUND when the variable is not set.
DWORD GetEnvironmentVariable(LPCSTR name, LPSTR buffer, DWORD size);
// A null value removes the variable.
BOOL SetEnvironmentVariable(LPCSTR name, LPCSTR value);

// The folder for temporary files ($TMPDIR, else /tmp), with a trailing '/'. Same size rules as
// GetEnvironmentVariable.
DWORD GetTempPath(DWORD size, LPSTR buffer);
DWORD GetCurrentDirectory(DWORD size, LPSTR buffer);
// The login name of the process's user. `size` is in and out: the buffer size, then the length
// written including the terminator (or the size needed, with ERROR_INSUFFICIENT_BUFFER).
BOOL GetUserName(LPSTR buffer, LPDWORD size);
inline BOOL GetUserNameA(LPSTR buffer, LPDWORD size) {
    return GetUserName(buffer, size);
}

namespace win {

// Copies `text` with its terminator into a caller's buffer under the Win32 rule shared by the
// query functions above: the length copied without the terminator, or, when it does not fit,
// the size needed including it (nothing copied).
DWORD CopyOut(const char* text, std::size_t length, LPSTR buffer, DWORD size);

// A cp1252 Windows path as the file system takes it: UTF-8, with '\\' read as '/'.
std::string PosixPath(LPCSTR path);

} // namespace win
