// Process-wide crash handling. Once activated, a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT) writes one line "Win32ExceptionHandling - fatal signal <name>" at level 2 to stderr
// and to the log monitor, when connected, and ends the process with exit code 128 + signal.
// Nothing is caught to go on: a fault always ends the process.
#pragma once

namespace zuk {

// Prepares the handler (the registry path is taken in the callers' form; the handler has no
// settings of its own).
void InitWin32ExceptionHandling(const char* registryPath);
void ActivateWin32ExceptionHandling();
// Gives the signals their former handlers back.
void DeInitWin32ExceptionHandling();

} // namespace zuk
