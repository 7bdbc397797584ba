// Exceptions of the class library. They are thrown as pointers to new objects
// (`throw new CFileException(...)`); the catcher reads GetErrorMessage and calls Delete.
#pragma once

#include "afx/CObject.h"
#include "afx/CString.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}

    // Writes the message, cut to maxError - 1 characters and always terminated; FALSE when
    // there is no message or no room. The help context, when asked for, is 0.
    virtual BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const;
    // The writable form, for exceptions that note something while they describe themselves.
    virtual BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr);

    // Frees an exception that was thrown as a new object.
    void Delete();

protected:
    // Copies a message into a caller's buffer as GetErrorMessage promises.
    static BOOL CopyMessage(const CString& message, LPTSTR error, UINT maxError, UINT* helpContext);

    BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;
    using CException::GetErrorMessage;
};

// A function called with an argument it cannot use: an index outside a collection, for example.
class CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;
    using CException::GetErrorMessage;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowInvalidArgException();
