// Other processes by id, over the proc file system. A process can be opened when the user may
// signal it; ending it is immediate (SIGKILL).
#pragma once

#include "win/WinBase.h"

#define PROCESS_TERMINATE 0x0001u
#define PROCESS_QUERY_INFORMATION 0x0400u
#define PROCESS_ALL_ACCESS 0x001FFFFFu
#define STILL_ACTIVE 259u

// A pseudo handle that the process calls need not close.
HANDLE GetCurrentProcess();
// Null with ERROR_INVALID_PARAMETER when there is no such running process, with
// ERROR_ACCESS_DENIED when the user may not signal it. Closed with CloseHandle.
HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId);
// STILL_ACTIVE while the process runs; the code it ended with while its parent has not reaped
// it; FALSE with ERROR_INVALID_HANDLE when it is gone.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
// Ends the process at once. A POSIX process cannot be given an exit code: it ends by SIGKILL.
BOOL TerminateProcess(HANDLE process, UINT exitCode);

namespace win {

// The executable's file name of a running process ("TBQ"), empty for a process that has ended
// or whose name cannot be read.
std::string ProcessExecutableName(DWORD processId);
// 'R', 'S', 'Z' ... of /proc/<id>/stat, or 0 when there is no such process.
char ProcessState(DWORD processId);
// Whether the process still runs: one that ended but that its parent has not collected yet (a
// zombie) still takes signals, yet holds nothing any more and never answers again.
bool ProcessRuns(DWORD processId);

} // namespace win
