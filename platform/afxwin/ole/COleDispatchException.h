// A dispatch call that the called object answered with an exception (DISP_E_EXCEPTION): its
// code, source and description as the object gave them.
#pragma once

#include "afx/CException.h"
#include "com/Dispatch.h"

class COleDispatchException : public CException {
    DECLARE_DYNAMIC(COleDispatchException)
public:
    // Takes the texts out of `info` and frees them.
    explicit COleDispatchException(EXCEPINFO& info);

    // The description, else the code as "OLE-Fehler 0x…".
    BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;
    using CException::GetErrorMessage;

    WORD m_wCode;
    SCODE m_scError;
    CString m_strSource;
    CString m_strDescription;
    DWORD m_dwHelpContext;
};
