// A COM call of the class library that failed with an HRESULT.
#pragma once

#include "afx/CException.h"
#include "win/WinTypes.h"

class COleException : public CException {
    DECLARE_DYNAMIC(COleException)
public:
    explicit COleException(SCODE sc) : m_sc(sc) {}

    // "OLE-Fehler 0x…" with the code in hexadecimal.
    BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;
    using CException::GetErrorMessage;

    SCODE m_sc;
};

[[noreturn]] void AfxThrowOleException(SCODE sc);
