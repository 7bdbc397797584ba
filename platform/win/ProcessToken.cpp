/*
 * Stubs that fail through one helper, which sets the error code.
 */
#include "win/ProcessToken.h"

#include "win/WinBase.h"

namespace {

BOOL NotImplemented() {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
}

} // namespace

BOOL OpenProcessToken(HANDLE, DWORD, HANDLE* token) {
    // A caller that ignores the result finds null here, not an uninitialised handle.
    if (token != nullptr)
        *token = nullptr;
    return NotImplemented();
}

BOOL LookupPrivilegeValue(LPCSTR, LPCSTR, LUID*) {
    return NotImplemented();
}

BOOL AdjustTokenPrivileges(HANDLE, BOOL, PTOKEN_PRIVILEGES, DWORD, PTOKEN_PRIVILEGES, DWORD*) {
    return NotImplemented();
}
