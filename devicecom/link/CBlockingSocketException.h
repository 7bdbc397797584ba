// A failed socket operation: its name and the WinSock code at the time of the failure. Thrown as a
// new object; the catcher reads GetErrorMessage (which also sets the severity) and calls Delete.
#pragma once

#include "afx/CException.h"

namespace QXL_VARDO {

class CBlockingSocketException : public CException {
    DECLARE_DYNAMIC(CBlockingSocketException)
public:
    // Severity after GetErrorMessage: 0 the socket is unusable, 2 the error is transient.
    enum Severity { SeverityFatal = 0, SeverityTransient = 2 };

    explicit CBlockingSocketException(const char* operation);

    BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) override;
    BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;

    int GetSeverity() const { return m_severity; }
    int GetErrorCode() const { return m_errorCode; }
    const CString& GetOperation() const { return m_operation; }

    // The message as GetErrorMessage writes it, at most maxLength characters.
    CString Message(UINT maxLength);

private:
    CString FormatMessage(int& severity) const;

    int m_severity = SeverityFatal;
    int m_errorCode;
    CString m_operation;
};

} // namespace QXL_VARDO
