// The exchange of a control's persisted properties with its container: the control's
// DoPropExchange names each property in order with its default (PX_Bool, PX_Long …), and the
// exchange loads it from the container's data or gives it the default.
//
// The data is the control's own format: the version as a 32-bit number, then each property in
// exchange order, little-endian: BOOL and SHORT in 2 bytes, LONG in 4, a text as its 32-bit
// length and its Windows-1252 bytes. Data that ends early leaves the property it cuts and all
// after it at their defaults; without data every property gets its default.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <cstddef>

class CPropExchange {
public:
    CPropExchange(const BYTE* data, DWORD size);

    // The exchange only loads: containers hand data to controls, never take it back.
    BOOL IsLoading() const { return TRUE; }
    // The version read by ExchangeVersion (its default when the data has none).
    DWORD GetVersion() const { return m_version; }
    BOOL ExchangeVersion(DWORD& version, DWORD defaultVersion);

    // Reads `size` bytes into `target`, FALSE (and nothing read) when the data ends first;
    // every later read fails too.
    BOOL ReadBytes(void* target, std::size_t size);
    // A text: its 32-bit length, then its bytes; FALSE as ReadBytes.
    BOOL ReadText(CString& text);

private:
    const BYTE* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
    DWORD m_version = 0;
};

BOOL PX_Bool(CPropExchange* pPX, LPCSTR pszPropName, BOOL& bValue, BOOL bDefault);
BOOL PX_Short(CPropExchange* pPX, LPCSTR pszPropName, SHORT& sValue, SHORT sDefault);
BOOL PX_Long(CPropExchange* pPX, LPCSTR pszPropName, LONG& lValue, LONG lDefault);
BOOL PX_String(CPropExchange* pPX, LPCSTR pszPropName, CString& strValue, const CString& strDefault);
