// The monitor's command line: "-i <key>" (or "/i <key>") names the registry key that holds the
// monitor's settings; the last such pair wins. Nothing else is taken from the command line.
#pragma once

#include "afxwin/docview/CCommandLineInfo.h"

class CCommandLine : public CCommandLineInfo {
public:
    void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) override;

    CString m_strRegistryKey;

private:
    bool m_keyExpected = false;
};
