#include "CCommandLine.h"

#include <cstring>

void CCommandLine::ParseParam(const char* pszParam, BOOL bFlag, BOOL) {
    if (pszParam == nullptr)
        return;
    if (bFlag) {
        if (std::strcmp(pszParam, "i") == 0)
            m_keyExpected = true;
        return;
    }
    if (m_keyExpected) {
        m_strRegistryKey = pszParam;
        m_keyExpected = false;
    }
}
