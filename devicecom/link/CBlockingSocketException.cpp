#include "devicecom/link/CBlockingSocketException.h"

#include "win/WinSock.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace QXL_VARDO {

IMPLEMENT_DYNAMIC(CBlockingSocketException, CException)

namespace {

struct SocketErrorText {
    int code;
    const char* text;
    bool transient;
};

constexpr SocketErrorText kSocketErrorTexts[] = {
    {10004, "Interrupted system call", false},
    {10009, "Bad file number", false},
    {10013, "Permission denied", false},
    {10014, "Bad address", false},
    {10022, "Invalid argument", false},
    {10024, "Too many open files", false},
    {10035, "Operation would block", true},
    {10036, "Operation now in progress", true},
    {10037, "Operation already in progress", true},
    {10038, "Socket operation on non-socket", false},
    {10039, "Destination address required", false},
    {10040, "Message too long", true},
    {10041, "Protocol wrong type for socket", true},
    {10042, "Protocol not available", true},
    {10043, "Protocol not supported", true},
    {10044, "Socket type not supported", false},
    {10045, "Operation not supported on transport endpoint", true},
    {10046, "Protocol family not supported", true},
    {10047, "Address family not supported by protocol", true},
    {10048, "Address already in use", false},
    {10049, "Cannot assign requested address", false},
    {10050, "Network is down", false},
    {10051, "Network is unreachable", false},
    {10052, "Network dropped connection because of reset", false},
    {10053, "Software caused connection abort", false},
    {10054, "Connection reset by peer", false},
    {10055, "No buffer space available", false},
    {10056, "Transport endpoint is already connected", false},
    {10057, "Transport endpoint is not connected", false},
    {10058, "Cannot send after transport endpoint shutdown", false},
    {10059, "Too many references: cannot splice", false},
    {10060, "Connection timed out", false},
    {10061, "Connection refused", false},
    {10062, "Too many symbolic links encountered", false},
    {10063, "File name too long", false},
    {10064, "Host is down", false},
    {10065, "No route to host", false},
    {10066, "Directory not empty", false},
    {10067, "Too many processes", false},
    {10068, "Too many users", false},
    {10069, "Quota exceeded", false},
    {10070, "Stale NFS file handle", false},
    {10071, "Object is remote", false},
    {10091, "Network subsystem is unvailable", false},
    {10092, "WinSock version is not supported", false},
    {10093, "Successful WSAStartup() not yet performed", false},
    {10101, "Transport endpoint is already connected", true},
};

} // namespace

CBlockingSocketException::CBlockingSocketException(const char* operation)
    : m_errorCode(WSAGetLastError()), m_operation(operation) {}

CString CBlockingSocketException::FormatMessage(int& severity) const {
    severity = SeverityFatal;
    CString message;
    if (m_errorCode == 0) {
        message.Format("%s error", m_operation.GetString());
        return message;
    }
    const char* description = "";
    const auto* found = std::find_if(std::begin(kSocketErrorTexts), std::end(kSocketErrorTexts),
                                     [this](const SocketErrorText& entry) { return entry.code == m_errorCode; });
    if (found != std::end(kSocketErrorTexts)) {
        description = found->text;
        if (found->transient)
            severity = SeverityTransient;
    }
    message.Format("%s - %s. (#%d)", m_operation.GetString(), description, m_errorCode);
    return message;
}

BOOL CBlockingSocketException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) {
    CopyMessage(FormatMessage(m_severity), error, maxError, helpContext);
    return TRUE;
}

BOOL CBlockingSocketException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
    int severity = SeverityFatal;
    CopyMessage(FormatMessage(severity), error, maxError, helpContext);
    return TRUE;
}

CString CBlockingSocketException::Message(UINT maxLength) {
    std::vector<char> buffer(maxLength + 1, '\0');
    GetErrorMessage(buffer.data(), maxLength + 1);
    return CString(buffer.data());
}

} // namespace QXL_VARDO
