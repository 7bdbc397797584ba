#include "win/SystemVersion.h"

#include "win/WinBase.h"
#include "win/WinError.h"

#include <cstring>

static_assert(sizeof(OSVERSIONINFO) == 148, "the structure callers size by");
static_assert(sizeof(OSVERSIONINFOEX) == 156, "the extended structure callers size by");

namespace {

constexpr DWORD kMajor = 6;
constexpr DWORD kMinor = 1;
constexpr DWORD kBuild = 7601;

} // namespace

BOOL GetVersionEx(LPOSVERSIONINFO info) {
    if (info == nullptr ||
        (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFO) && info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEX))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const DWORD size = info->dwOSVersionInfoSize;
    std::memset(reinterpret_cast<char*>(info) + sizeof(DWORD), 0, size - sizeof(DWORD));
    info->dwMajorVersion = kMajor;
    info->dwMinorVersion = kMinor;
    info->dwBuildNumber = kBuild;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    if (size == sizeof(OSVERSIONINFOEX))
        reinterpret_cast<OSVERSIONINFOEX*>(info)->wProductType = VER_NT_WORKSTATION;
    return TRUE;
}
