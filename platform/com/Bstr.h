// BSTR: UTF-16 text (char16_t) behind a 32-bit byte-length prefix, zero-terminated, which may hold
// zero characters inside. A null BSTR is the empty text. Conversions to and from the system's
// Windows-1252 text happen here, at the boundary.
#pragma once

#include "com/ComDefs.h"

#include <string>
#include <string_view>

using BSTR = OLECHAR*;
using LPBSTR = BSTR*;

BSTR SysAllocString(LPCOLESTR text);
// Copies `length` characters (zeros included); a null text gives that many zero characters.
BSTR SysAllocStringLen(LPCOLESTR text, UINT length);
// A BSTR of `byteLength` bytes, which may be odd; the bytes are copied when given.
BSTR SysAllocStringByteLen(LPCSTR bytes, UINT byteLength);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);

namespace com {

BSTR BstrFromCp1252(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string Cp1252FromBstr(BSTR text);
std::u16string_view BstrView(BSTR text);

} // namespace com
