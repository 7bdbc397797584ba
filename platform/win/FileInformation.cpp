#include "win/FileInformation.h"

#include "win/WinBase.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// 100-nanosecond steps since 1601-01-01.
constexpr ULONGLONG kEpochDifference = 11644473600ull;
constexpr ULONGLONG kTicksPerSecond = 10000000ull;

FILETIME FileTimeOf(const timespec& time) {
    const ULONGLONG ticks = (static_cast<ULONGLONG>(time.tv_sec) + kEpochDifference) * kTicksPerSecond +
                            static_cast<ULONGLONG>(time.tv_nsec) / 100;
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

} // namespace

BOOL GetFileAttributesEx(LPCSTR name, GET_FILEEX_INFO_LEVELS level, LPVOID information) {
    if (name == nullptr || information == nullptr || level != GetFileExInfoStandard) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    struct stat status {};
    if (::stat(win::PosixPath(name).c_str(), &status) != 0) {
        SetLastError(errno == EACCES ? ERROR_ACCESS_DENIED : errno == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                                               : ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    auto* data = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(information);
    const auto size = static_cast<ULONGLONG>(status.st_size);
    data->dwFileAttributes = GetFileAttributes(name);
    data->ftCreationTime = FileTimeOf(status.st_mtim);
    data->ftLastAccessTime = FileTimeOf(status.st_atim);
    data->ftLastWriteTime = FileTimeOf(status.st_mtim);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    return TRUE;
}

namespace win {

std::time_t UnixTimeOfFileTime(const FILETIME& time) {
    const ULONGLONG ticks = (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<std::time_t>(ticks / kTicksPerSecond) - static_cast<std::time_t>(kEpochDifference);
}

} // namespace win
