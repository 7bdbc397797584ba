#include "afx/CException.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

BOOL CException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
    if (helpContext)
        *helpContext = 0;
    if (error && maxError > 0)
        *error = '\0';
    return FALSE;
}

BOOL CException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) {
    return static_cast<const CException*>(this)->GetErrorMessage(error, maxError, helpContext);
}

void CException::Delete() {
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::CopyMessage(const CString& message, LPTSTR error, UINT maxError, UINT* helpContext) {
    if (helpContext)
        *helpContext = 0;
    if (!error || maxError == 0)
        return FALSE;
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(message.GetLength()), maxError - 1);
    std::memcpy(error, message.GetString(), length);
    error[length] = '\0';
    return TRUE;
}

BOOL CMemoryException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
    return CopyMessage("Out of memory.", error, maxError, helpContext);
}

BOOL CInvalidArgException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
    return CopyMessage("Invalid argument.", error, maxError, helpContext);
}

void AfxThrowMemoryException() {
    throw new CMemoryException;
}

void AfxThrowInvalidArgException() {
    throw new CInvalidArgException;
}
