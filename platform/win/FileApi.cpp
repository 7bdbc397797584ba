/*
 * Provides the Win32 file, directory and search calls on top of POSIX ones. A handle may stand for
 * a serial port, a file on an unmounted FAT device or a regular file: CreateFile picks the kind
 * from the name, and the calls that take a handle pass special kinds on before they treat it as a
 * regular file. Names go through win::PosixPath before they reach the system. Failures set the
 * last error either from errno with FileFail or directly with FailWith. A search is one FileSearch
 * object that FindFirstFile creates, FindNextFile advances and FindClose releases.
 */
#include "win/FileApi.h"

#include "win/CodePage.h"
#include "win/CommApi.h"
#include "win/FatFile.h"
#include "win/File.h"
#include "win/FileInformation.h"
#include "win/FileSearch.h"
#include "win/SerialDeviceMap.h"
#include "win/SerialPort.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ErrnoCode {
    int error;
    DWORD code;
};
// EEXIST becomes ERROR_ALREADY_EXISTS here, which suits CreateDirectory and MoveFile; CreateFile
// and CopyFile catch it beforehand to report ERROR_FILE_EXISTS.
constexpr ErrnoCode kErrnoCodes[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},   {ENOTDIR, ERROR_PATH_NOT_FOUND},   {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},     {EROFS, ERROR_ACCESS_DENIED},      {EISDIR, ERROR_ACCESS_DENIED},
    {EEXIST, ERROR_ALREADY_EXISTS},   {ENOSPC, ERROR_DISK_FULL},         {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {ENOTEMPTY, ERROR_DIR_NOT_EMPTY}, {EINVAL, ERROR_INVALID_PARAMETER}, {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EBADF, ERROR_INVALID_HANDLE},
};

// Sets the Win32 code for the current errno and returns `failure`.
template <typename T> T FileFail(T failure) {
    // Stays in force for an errno value the table does not list. FileFail has to follow the failed
    // call closely, since another library call may change errno.
    DWORD code = ERROR_GEN_FAILURE;
    for (const ErrnoCode& entry : kErrnoCodes)
        if (entry.error == errno)
            code = entry.code;
    SetLastError(code);
    return failure;
}

template <typename T> T FailWith(DWORD code, T failure) {
    SetLastError(code);
    return failure;
}

struct DispositionFlags {
    DWORD disposition;
    int flags;
};
// O_EXCL lets the kernel itself refuse an existing file for CREATE_NEW. OPEN_EXISTING needs no
// flag, and its 0 is why OpenFlags marks an unknown disposition with -1.
constexpr DispositionFlags kDispositions[] = {
    {CREATE_NEW, O_CREAT | O_EXCL}, {CREATE_ALWAYS, O_CREAT | O_TRUNC}, {OPEN_EXISTING, 0},
    {OPEN_ALWAYS, O_CREAT},         {TRUNCATE_EXISTING, O_TRUNC},
};

int OpenFlags(DWORD access, DWORD disposition) {
    int flags = -1;
    for (const DispositionFlags& entry : kDispositions)
        if (entry.disposition == disposition)
            flags = entry.flags;
    if (flags < 0)
        return -1;
    bool reading = (access & GENERIC_READ) != 0;
    bool writing = (access & GENERIC_WRITE) != 0;
    // Access with neither bit set opens for reading, as POSIX has no mode without access.
    return flags | O_CLOEXEC | (reading && writing ? O_RDWR : writing ? O_WRONLY : O_RDONLY);
}

// Windows' device names for serial ports; those lines get a layer of their own.
bool IsDeviceName(LPCSTR name) {
    return std::strncmp(name, "\\\\.\\", 4) == 0;
}

DWORD AttributesOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return FILE_ATTRIBUTE_DIRECTORY;
    // Judged by the owner's write bit alone, not by whether this process may write the file.
    return (info.st_mode & S_IWUSR) != 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

bool CopyContent(int from, int to) {
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the source and means success; a negative count leaves errno for the
        // caller.
        if (got <= 0)
            return got == 0;
        for (ssize_t done = 0; done < got;) {
            // write may take only part of the buffer, so the rest is offered again from where it
            // stopped.
            ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

// The file on an unmounted FAT device behind `handle`, null for any other object.
win::FatFile* FatFileOf(HANDLE handle) {
    // A dynamic_cast gives null for an object of another type, so callers can probe a handle
    // without setting an error.
    return dynamic_cast<win::FatFile*>(win::KernelObject::FromHandle(handle));
}

// Reports failure through errno, which CopyFile and MoveFile translate. The source is opened and
// checked before the target, so a missing source or a directory never creates or empties the
// target.
bool CopyPath(const std::string& from, const std::string& to, bool failIfExists) {
    int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    struct stat info {};
    int target = -1;
    // A directory can be opened for reading without an error, so it is turned away here. The
    // target gets the source's permission bits, less the umask; O_EXCL makes an existing target
    // fail with EEXIST.
    if (::fstat(source, &info) == 0 && !S_ISDIR(info.st_mode))
        target = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0),
                        info.st_mode & 07777);
    else
        errno = EACCES;
    bool ok = target >= 0 && CopyContent(source, target);
    // Kept because the close calls below may overwrite errno, which the callers read after the
    // return.
    int error = errno;
    ::close(source);
    if (target >= 0 && ::close(target) != 0)
        ok = false;
    errno = error;
    return ok;
}

} // namespace

// The share mode, the security attributes and the template handle are ignored, and of the file
// flags only FILE_FLAG_OVERLAPPED counts, for serial ports.
HANDLE CreateFile(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD fileFlags, HANDLE) {
    int flags = OpenFlags(access, disposition);
    if (name == nullptr || flags < 0)
        return FailWith(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    // Must come before the IsDeviceName test, which refuses whatever device names are left; the
    // other way round, a port named with that prefix would not open.
    if (std::string device; win::SerialDevicePath(name, device)) {
        win::SerialPort* port = win::SerialPort::Open(device, (fileFlags & FILE_FLAG_OVERLAPPED) != 0);
        return port != nullptr ? port->ToHandle() : INVALID_HANDLE_VALUE;
    }
    if (IsDeviceName(name))
        return FailWith(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);
    std::string path = win::PosixPath(name);
    if (win::FatFile::IsOnDevice(path)) {
        win::FatFile* onDevice = win::FatFile::Open(path, access, disposition);
        return onDevice != nullptr ? onDevice->ToHandle() : INVALID_HANDLE_VALUE;
    }
    // Has to be asked before open, which may create the file and so hide whether it was there.
    bool existed = ::access(path.c_str(), F_OK) == 0;
    int fd = ::open(path.c_str(), flags, 0666);
    // EEXIST comes from the O_EXCL of CREATE_NEW.
    if (fd < 0)
        return errno == EEXIST ? FailWith(ERROR_FILE_EXISTS, INVALID_HANDLE_VALUE) : FileFail(INVALID_HANDLE_VALUE);
    struct stat info {};
    // Opening a directory for reading succeeds on Linux, so only this test keeps one from becoming
    // a File.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return FailWith(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
    }
    bool reportsExisting = disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
    // Callers can read the last error after a success too: with these two dispositions it tells an
    // existing file from a new one. In the other cases it is cleared.
    SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return (new win::File(fd))->ToHandle();
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD toRead, LPDWORD read, OVERLAPPED* overlapped) {
    if (win::SerialPort* port = win::SerialPort::FromHandle(handle))
        return port->Read(buffer, toRead, read, overlapped);
    if (FatFileOf(handle) != nullptr)
        return FailWith(ERROR_INVALID_FUNCTION, FALSE); // files on a device are only written
    win::File* file = win::ObjectOf<win::File>(handle);
    if (file == nullptr)
        return FALSE;
    // Regular files are read synchronously only. A null buffer is accepted when no bytes are
    // wanted.
    if (overlapped != nullptr || (buffer == nullptr && toRead != 0))
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    DWORD done = 0;
    // Goes on after a short read, so fewer bytes than asked mean the end of the file. At the end
    // itself the call returns TRUE with a count of 0.
    while (done < toRead) {
        ssize_t got = ::read(file->Descriptor(), static_cast<char*>(buffer) + done, toRead - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileFail(FALSE);
        if (got == 0)
            break;
        done += static_cast<DWORD>(got);
    }
    if (read != nullptr)
        *read = done;
    return TRUE;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD toWrite, LPDWORD written, OVERLAPPED* overlapped) {
    if (win::SerialPort* port = win::SerialPort::FromHandle(handle))
        return port->Write(buffer, toWrite, written, overlapped);
    // Checks the arguments here, so onDevice->Write gets a null buffer only together with a size
    // of 0.
    if (win::FatFile* onDevice = FatFileOf(handle)) {
        if (overlapped != nullptr || (buffer == nullptr && toWrite != 0))
            return FailWith(ERROR_INVALID_PARAMETER, FALSE);
        return onDevice->Write(buffer, toWrite, written);
    }
    win::File* file = win::ObjectOf<win::File>(handle);
    if (file == nullptr)
        return FALSE;
    if (overlapped != nullptr || (buffer == nullptr && toWrite != 0))
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    DWORD done = 0;
    while (done < toWrite) {
        ssize_t put = ::write(file->Descriptor(), static_cast<const char*>(buffer) + done, toWrite - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // The count is reported on failure as well, so the caller knows how much went out
            // before the error.
            if (written != nullptr)
                *written = done;
            return FileFail(FALSE);
        }
        done += static_cast<DWORD>(put);
    }
    if (written != nullptr)
        *written = done;
    return TRUE;
}

// Turns each method into an absolute position first, so that a negative target is refused before
// the file position moves. The low part is cast to DWORD when a high part is given: high 1 with
// low -1 is 0x1FFFFFFFF, while a sign-extended low part would make it -1.
DWORD SetFilePointer(HANDLE handle, LONG distance, LPLONG distanceHigh, DWORD method) {
    // Without a high part the distance is a signed 32-bit number; with one, the two make 64 bits.
    LONGLONG offset = distanceHigh != nullptr
                          ? static_cast<LONGLONG>((static_cast<ULONGLONG>(static_cast<DWORD>(*distanceHigh)) << 32) |
                                                  static_cast<DWORD>(distance))
                          : distance;
    if (win::FatFile* onDevice = FatFileOf(handle))
        return onDevice->Seek(offset, method, distanceHigh);
    win::File* file = win::ObjectOf<win::File>(handle);
    if (file == nullptr)
        return INVALID_SET_FILE_POINTER;
    // FILE_BEGIN, FILE_CURRENT and FILE_END are 0, 1 and 2, so one comparison of the unsigned
    // value covers every other method.
    if (method > FILE_END)
        return FailWith(ERROR_INVALID_PARAMETER, INVALID_SET_FILE_POINTER);
    LONGLONG base = 0;
    struct stat info {};
    if (method == FILE_CURRENT)
        base = ::lseek(file->Descriptor(), 0, SEEK_CUR);
    else if (method == FILE_END)
        base = ::fstat(file->Descriptor(), &info) == 0 ? info.st_size : -1;
    // Negative only when lseek or fstat failed, with errno still telling why.
    if (base < 0)
        return FileFail(INVALID_SET_FILE_POINTER);
    if (base + offset < 0)
        return FailWith(ERROR_NEGATIVE_SEEK, INVALID_SET_FILE_POINTER);
    off_t position = ::lseek(file->Descriptor(), static_cast<off_t>(base + offset), SEEK_SET);
    if (position < 0)
        return FileFail(INVALID_SET_FILE_POINTER);
    // The same variable brings in the high part of the distance and takes back that of the new
    // position.
    if (distanceHigh != nullptr)
        *distanceHigh = static_cast<LONG>(static_cast<ULONGLONG>(position) >> 32);
    SetLastError(ERROR_SUCCESS); // tells a position whose low part equals the failure value
    return static_cast<DWORD>(position);
}

DWORD GetFileSize(HANDLE handle, LPDWORD sizeHigh) {
    if (win::FatFile* onDevice = FatFileOf(handle)) {
        // A FAT directory entry holds the size in 32 bits, so the high part is zero.
        if (sizeHigh != nullptr)
            *sizeHigh = 0;
        SetLastError(ERROR_SUCCESS);
        return onDevice->Size();
    }
    win::File* file = win::ObjectOf<win::File>(handle);
    struct stat info {};
    if (file == nullptr)
        return INVALID_FILE_SIZE;
    if (::fstat(file->Descriptor(), &info) != 0)
        return FileFail(INVALID_FILE_SIZE);
    auto size = static_cast<ULONGLONG>(info.st_size);
    // A file of 5 GiB gives 1 here and 0x40000000 as the return value.
    if (sizeHigh != nullptr)
        *sizeHigh = static_cast<DWORD>(size >> 32);
    // A low part of 0xFFFFFFFF equals INVALID_FILE_SIZE; the cleared error tells the caller that
    // it is a size.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(size);
}

BOOL DeleteFile(LPCSTR name) {
    if (name == nullptr)
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::string path = win::PosixPath(name);
    struct stat info {};
    // lstat does not follow links, so a link to a directory is removed like a file. When lstat
    // fails, unlink runs all the same and supplies the error.
    if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return FailWith(ERROR_ACCESS_DENIED, FALSE);
    return ::unlink(path.c_str()) == 0 ? TRUE : FileFail(FALSE);
}

BOOL CopyFile(LPCSTR existing, LPCSTR target, BOOL failIfExists) {
    if (existing == nullptr || target == nullptr)
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    if (CopyPath(win::PosixPath(existing), win::PosixPath(target), failIfExists != FALSE))
        return TRUE;
    // EEXIST is possible only when failIfExists is set, as otherwise the target is opened without
    // O_EXCL and overwritten.
    return errno == EEXIST ? FailWith(ERROR_FILE_EXISTS, FALSE) : FileFail(FALSE);
}

BOOL MoveFile(LPCSTR existing, LPCSTR target) {
    if (existing == nullptr || target == nullptr)
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::string from = win::PosixPath(existing);
    std::string to = win::PosixPath(target);
    // A plain rename would replace an existing target. RENAME_NOREPLACE refuses it in the same
    // step, so no other process can create it between a check and the move.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return TRUE;
    // Only EXDEV leads on to copying. CopyPath takes no directories, so moving one to another file
    // system ends with ERROR_ACCESS_DENIED.
    if (errno != EXDEV)
        return FileFail(FALSE);
    // Another file system: copy, then remove the original once the copy is whole.
    if (!CopyPath(from, to, true))
        return errno == EEXIST ? FailWith(ERROR_ALREADY_EXISTS, FALSE) : FileFail(FALSE);
    return ::unlink(from.c_str()) == 0 ? TRUE : FileFail(FALSE);
}

BOOL CreateDirectory(LPCSTR name, LPSECURITY_ATTRIBUTES) {
    if (name == nullptr)
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // The umask of the process takes its bits from 0777. A directory that is already there gives
    // ERROR_ALREADY_EXISTS.
    return ::mkdir(win::PosixPath(name).c_str(), 0777) == 0 ? TRUE : FileFail(FALSE);
}

DWORD GetFileAttributes(LPCSTR name) {
    struct stat info {};
    if (name == nullptr)
        return FailWith(ERROR_INVALID_PARAMETER, INVALID_FILE_ATTRIBUTES);
    // stat follows links, so the attributes are those of the target, and a link without a target
    // fails.
    if (::stat(win::PosixPath(name).c_str(), &info) != 0)
        return FileFail(INVALID_FILE_ATTRIBUTES);
    return AttributesOf(info);
}

BOOL GetFileAttributesEx(LPCSTR name, GET_FILEEX_INFO_LEVELS level, LPVOID information) {
    if (name == nullptr || information == nullptr || level != GetFileExInfoStandard)
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    struct stat info {};
    if (::stat(win::PosixPath(name).c_str(), &info) != 0)
        return FileFail(FALSE);
    auto* data = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(information);
    const auto size = static_cast<ULONGLONG>(info.st_size);
    data->dwFileAttributes = AttributesOf(info);
    // The stat structure has no creation time, so the time of the last write stands in for it.
    data->ftCreationTime = win::FileTimeOf(info.st_mtim);
    data->ftLastAccessTime = win::FileTimeOf(info.st_atim);
    data->ftLastWriteTime = win::FileTimeOf(info.st_mtim);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    return TRUE;
}

namespace {

bool FillFindData(const win::FileSearch& search, const std::string& name, LPWIN32_FIND_DATA data) {
    struct stat info {};
    if (::stat((search.Folder() + name).c_str(), &info) != 0)
        return false; // gone since the folder was read
    // Cleared before it is filled, which also puts the terminating zero behind cFileName, since at
    // most one byte less than the array is copied. An entry that is gone leaves the caller's
    // structure untouched.
    std::memset(data, 0, sizeof *data);
    data->dwFileAttributes = AttributesOf(info);
    data->ftCreationTime = win::FileTimeOf(info.st_mtim);
    data->ftLastAccessTime = win::FileTimeOf(info.st_atim);
    data->ftLastWriteTime = win::FileTimeOf(info.st_mtim);
    auto size = static_cast<ULONGLONG>(info.st_size);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    std::string text = win::Utf8ToCp1252(name);
    // A longer name is cut to fit. The code page uses one byte for each character, so the cut
    // never splits one.
    std::size_t length = std::min(text.size(), sizeof data->cFileName - 1);
    std::memcpy(data->cFileName, text.data(), length);
    return true;
}

// Fills `data` with the search's next name that still exists.
bool NextFound(win::FileSearch& search, LPWIN32_FIND_DATA data) {
    // A name whose stat fails is passed over, so a file deleted during the search does not end it
    // early.
    std::string name;
    while (search.Next(name))
        if (FillFindData(search, name, data))
            return true;
    return false;
}

} // namespace

// Already delivers the first match, so a pattern without one fails here and yields no handle to
// close.
HANDLE FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA data) {
    if (pattern == nullptr || data == nullptr)
        return FailWith(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    // Both failing paths below must release the object; on success it goes to the caller behind
    // the handle and lives until FindClose.
    auto* search = new win::FileSearch;
    if (!search->Start(win::PosixPath(pattern))) {
        search->Release();
        return FileFail(INVALID_HANDLE_VALUE);
    }
    if (!NextFound(*search, data)) {
        search->Release();
        return FailWith(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);
    }
    return search->ToHandle();
}

BOOL FindNextFile(HANDLE handle, LPWIN32_FIND_DATA data) {
    auto* search = win::ObjectOf<win::FileSearch>(handle);
    if (search == nullptr || data == nullptr)
        return FailWith(ERROR_INVALID_HANDLE, FALSE);
    // ERROR_NO_MORE_FILES is the regular end of a search, by which callers tell it from a failure.
    return NextFound(*search, data) ? TRUE : FailWith(ERROR_NO_MORE_FILES, FALSE);
}

BOOL FindClose(HANDLE handle) {
    auto* search = win::ObjectOf<win::FileSearch>(handle);
    if (search == nullptr)
        return FailWith(ERROR_INVALID_HANDLE, FALSE);
    // The handle must not be used for a search after this.
    search->Release();
    return TRUE;
}
