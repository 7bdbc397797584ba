// Version resources. A module carries its version block in an ELF section of its own,
// ".zuk_version", which the build writes (cmake/ZukVersion.cmake); the calls read it from the
// file without loading the module.
//
// The block: the four bytes "ZUKV", its whole size as 32-bit little-endian, then entries until
// that size, each a 16-bit little-endian key length, the key (a path such as
// "\StringFileInfo\040704B0\FileVersion" or "\VarFileInfo\Translation"), a 16-bit value length
// and the value's bytes (texts with their terminating zero).
#pragma once

#include "win/WinBase.h"

using PUINT = UINT*;

// The size of the module's version block; 0 with ERROR_FILE_NOT_FOUND for a file that cannot
// be read, ERROR_RESOURCE_TYPE_NOT_FOUND for one that has no block. `handle` is set to 0.
DWORD GetFileVersionInfoSize(LPCSTR file, LPDWORD handle);
// Copies the block, at most `length` bytes.
BOOL GetFileVersionInfo(LPCSTR file, DWORD handle, DWORD length, LPVOID data);
// The value of a key (case ignored) inside a block: a pointer into the block and its length,
// in characters with the terminator for texts, in bytes otherwise.
BOOL VerQueryValue(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length);

// The user's language, from the locale's language part (LANG and friends); English when unknown.
LANGID GetUserDefaultLangID();

// What a library's exported "DllGetVersion" fills.
struct DLLVERSIONINFO {
    DWORD cbSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformID;
};
using DLLGETVERSIONPROC = HRESULT (*)(DLLVERSIONINFO*);
