// The full path of a file name, worked out from the text alone as the system does: a relative
// name is joined to the current directory, and "." and ".." are taken out. Nothing need exist.
// And the current directory's change, which the file dialogs make while the user browses.
#pragma once

#include "win/WinBase.h"

// The length written without the terminator; when the buffer is too small, the size needed
// including it (nothing written); 0 for an empty or missing name (ERROR_INVALID_PARAMETER), and
// for a relative name while there is no current directory (ERROR_PATH_NOT_FOUND).
// `filePart`, when given, points at the last name in the buffer (null for a folder path).
DWORD GetFullPathName(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart);

// FALSE, with the system's code, when the folder cannot be entered.
BOOL SetCurrentDirectory(LPCSTR lpPathName);
