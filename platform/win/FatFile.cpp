#include "win/FatFile.h"

#include "win/FileApi.h"

#include <sys/stat.h>

namespace win {

namespace {

std::string DeviceFolderPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

template <typename T> T RefuseFatFile(DWORD code, T failure) {
    SetLastError(code);
    return failure;
}

} // namespace

bool FatFile::IsOnDevice(const std::string& path) {
    const std::string folder = DeviceFolderPart(path);
    struct stat info {};
    return !folder.empty() && ::stat(folder.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISBLK(info.st_mode));
}

FatFile* FatFile::Open(const std::string& path, DWORD access, DWORD disposition) {
    const bool writing = (access & GENERIC_WRITE) != 0;
    std::unique_ptr<FatVolume> volume = FatVolume::Open(DeviceFolderPart(path), writing);
    // A path through a file that holds no card is a path through a file, as everywhere else.
    if (volume == nullptr && GetLastError() == ERROR_UNRECOGNIZED_VOLUME)
        return RefuseFatFile(ERROR_PATH_NOT_FOUND, nullptr);
    if (volume == nullptr)
        return nullptr;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    int slot = volume->FindFile(name);
    const bool existed = slot >= 0;
    if (existed && disposition == CREATE_NEW)
        return RefuseFatFile(ERROR_FILE_EXISTS, nullptr);
    if (!existed && (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING))
        return RefuseFatFile(ERROR_FILE_NOT_FOUND, nullptr);
    const bool emptying = disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING || !existed;
    if (emptying && !writing)
        return RefuseFatFile(ERROR_ACCESS_DENIED, nullptr);
    if (emptying)
        slot = volume->CreateFile(name);
    if (slot < 0)
        return nullptr;
    const bool reportsExisting = disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
    SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return new FatFile(std::move(volume), slot);
}

BOOL FatFile::Write(const void* bytes, DWORD size, LPDWORD written) {
    if (written != nullptr)
        *written = 0;
    if (size != 0 && !m_volume->Write(m_slot, m_position, bytes, size))
        return FALSE;
    m_position += size;
    if (written != nullptr)
        *written = size;
    return TRUE;
}

DWORD FatFile::Seek(LONGLONG distance, DWORD method, LPLONG distanceHigh) {
    const LONGLONG base = method == FILE_BEGIN     ? 0
                          : method == FILE_CURRENT ? static_cast<LONGLONG>(m_position)
                                                   : static_cast<LONGLONG>(Size());
    if (method > FILE_END)
        return RefuseFatFile(ERROR_INVALID_PARAMETER, INVALID_SET_FILE_POINTER);
    if (base + distance < 0)
        return RefuseFatFile(ERROR_NEGATIVE_SEEK, INVALID_SET_FILE_POINTER);
    m_position = static_cast<ULONGLONG>(base + distance);
    if (distanceHigh != nullptr)
        *distanceHigh = static_cast<LONG>(m_position >> 32);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(m_position);
}

} // namespace win
