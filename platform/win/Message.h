// FormatMessage for the system's error texts: the Win32 codes of WinError.h and the HRESULTs
// the system names, in English. Texts end in "\r\n", as the system's texts do on Windows.
#pragma once

#include "win/WinBase.h"

#include <cstdarg>

using HLOCAL = void*;

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100u
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FFu

#define LANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define MAKELANGID(primary, sub) (static_cast<WORD>((static_cast<WORD>(sub) << 10) | static_cast<WORD>(primary)))

// Only FORMAT_MESSAGE_FROM_SYSTEM is served; the texts have no inserts, so `arguments` is not
// read. With FORMAT_MESSAGE_ALLOCATE_BUFFER, `buffer` is an LPSTR* that receives a text to be
// freed with LocalFree. Returns the characters stored without the terminator; 0 with
// ERROR_MR_MID_NOT_FOUND for a code without text, ERROR_INSUFFICIENT_BUFFER for a short buffer.
DWORD FormatMessage(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size,
                    va_list* arguments);
HLOCAL LocalFree(HLOCAL memory);
