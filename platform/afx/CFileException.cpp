#include "afx/CFileException.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

struct OsErrorCause {
    LONG osError;
    int cause;
};
constexpr OsErrorCause kOsErrorCauses[] = {
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
};

constexpr const char* kCauseTexts[] = {
    "No error occurred.",
    "An unspecified error occurred.",
    "The file could not be located.",
    "All or part of the path is invalid.",
    "The permitted number of open files was exceeded.",
    "The file could not be accessed.",
    "There was an attempt to use an invalid file handle.",
    "The current working directory cannot be removed.",
    "There are no more directory entries.",
    "There was an error trying to set the file pointer.",
    "There was a hardware error.",
    "A sharing violation occurred.",
    "A locking violation occurred.",
    "The disk is full.",
    "The end of file was reached.",
};

} // namespace

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

int CFileException::OsErrorToException(LONG osError) {
    for (const auto& entry : kOsErrorCauses)
        if (entry.osError == osError)
            return entry.cause;
    return genericException;
}

BOOL CFileException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
    const bool known = m_cause >= none && m_cause <= endOfFile;
    CString message = kCauseTexts[known ? m_cause : genericException];
    if (!m_strFileName.IsEmpty())
        message = m_strFileName + ": " + message;
    return CopyMessage(message, error, maxError, helpContext);
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName) {
    throw new CFileException(cause, osError, fileName);
}
