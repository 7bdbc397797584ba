// The exchange of a control's persisted properties with its container: the control's
// DoPropExchange names each property in order with its default (PX_Bool, PX_Long …), and the
// exchange loads it from the container's data or gives it the default.
//
// The data is the layer's readable form, which the resource compiler carries as a template's
// init data for a control entry: one "name=value" per line (LF or CR LF), the version first as
// "_Version=65537". Numbers are decimal (BOOL 0 or 1), a text is the rest of its line in
// Windows-1252. Names are compared without case. A property whose name is missing, or whose
// number does not read, keeps its default; lines without '=' and unknown names are ignored.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <map>
#include <string>

class CPropExchange {
public:
    CPropExchange(const BYTE* data, DWORD size);

    // The exchange only loads: containers hand data to controls, never take it back.
    BOOL IsLoading() const { return TRUE; }
    // The version read by ExchangeVersion (its default when the data has none).
    DWORD GetVersion() const { return m_version; }
    BOOL ExchangeVersion(DWORD& version, DWORD defaultVersion);

    // The value text of `name`; FALSE when the data does not have it.
    BOOL ReadValue(LPCSTR name, CString& value) const;
    // The whole number of `name`; FALSE (and `value` untouched) when it is missing or is not
    // wholly a decimal number within 32 bits.
    BOOL ReadNumber(LPCSTR name, LONG& value) const;

private:
    std::map<std::string, CString> m_values; // by upper-case name
    DWORD m_version = 0;
};

BOOL PX_Bool(CPropExchange* pPX, LPCSTR pszPropName, BOOL& bValue, BOOL bDefault);
BOOL PX_Short(CPropExchange* pPX, LPCSTR pszPropName, SHORT& sValue, SHORT sDefault);
BOOL PX_Long(CPropExchange* pPX, LPCSTR pszPropName, LONG& lValue, LONG lDefault);
BOOL PX_String(CPropExchange* pPX, LPCSTR pszPropName, CString& strValue, const CString& strDefault);
