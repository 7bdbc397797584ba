#include "win/FileReplacement.h"

#include "win/BackgroundSync.h"
#include "win/WinBase.h"
#include "win/WinError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kUsual = kOwnerOnly | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
// A name left behind by an earlier process with the same id is skipped, not overwritten.
constexpr int kNameTries = 16;
// The disk is set to work on each such stretch as soon as it is written, so that by the flush
// most of a large file is on its way while the writer was still making the rest.
constexpr off_t kWritebackStretch = 1024 * 1024;
// A content made over a while is flushed on as it grows by this much. A smaller file is flushed
// by the commit alone: a flush of its own would cost a journal commit more than it saves.
constexpr off_t kSyncStretch = 4 * 1024 * 1024;

// A chain of links longer than this is taken to be a loop, as the system takes it.
constexpr int kMostLinks = 40;

// The file a path leads to through its symbolic links: the target of the last link, which need
// not exist yet. A path that is no link is itself.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return path;
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = path.find_last_of('/');
        path = target.front() == '/' || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The errno a step failed with: the injected one of a test, else the system's.
int StepFailure(ReplaceStep step) {
    const int injected = InjectedReplaceFault(step);
    return injected != 0 ? injected : errno != 0 ? errno : EIO;
}

DWORD LastErrorOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EROFS:
        return ERROR_WRITE_PROTECT;
    case EISDIR:
        return ERROR_DIRECTORY;
    case EFBIG:
        return ERROR_FILE_TOO_LARGE;
    case ENOENT:
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    default:
        return ERROR_WRITE_FAULT;
    }
}

// Opens a new temporary file beside `target`; its name goes to `temporary`.
int OpenTemporary(const std::string& target, mode_t mode, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        temporary = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// The owner and group of the replaced file, as far as the process may give them away: a
// process that may not give the file to its owner still gives it the group where it may.
void KeepOwner(int descriptor, const struct stat& previous) {
    if (::fchown(descriptor, previous.st_uid, previous.st_gid) != 0)
        ::fchown(descriptor, static_cast<uid_t>(-1), previous.st_gid);
}

} // namespace

FileReplacement::FileReplacement(const std::string& path, ReplaceMode mode) : m_path(FollowLinks(path)) {
    RemoveLeftoverTemporaries(FolderOf(m_path));
    Open(mode);
}

void FileReplacement::Open(ReplaceMode mode) {
    struct stat previous {};
    const bool replaces = ::stat(m_path.c_str(), &previous) == 0;
    // A folder in the file's place is told before anything is written.
    if (replaces && S_ISDIR(previous.st_mode))
        return Fail(EISDIR);
    if (const int injected = InjectedReplaceFault(ReplaceStep::Create); injected != 0)
        return Fail(injected);
    m_descriptor = OpenTemporary(m_path, mode == ReplaceMode::OwnerOnly ? kOwnerOnly : kUsual, m_temporary);
    if (m_descriptor < 0) {
        m_temporary.clear(); // not ours to remove
        return Fail(errno != 0 ? errno : EEXIST);
    }
    m_ok = true;
    if (!replaces)
        return;
    KeepOwner(m_descriptor, previous);
    // The umask applies only at creation: a mode kept from the replaced file is set here.
    if (mode == ReplaceMode::KeepExisting && ::fchmod(m_descriptor, previous.st_mode & 07777) != 0)
        Fail(errno);
}

FileReplacement::~FileReplacement() {
    Discard();
}

void FileReplacement::Write(std::string_view bytes) {
    // A long text goes to the file a stretch at a time, each on its way to the disk before the
    // next is copied.
    while (m_ok && !bytes.empty()) {
        const auto room = static_cast<std::size_t>(kWritebackStretch - (m_written - m_writebackFrom));
        const std::size_t piece = std::min(bytes.size(), room);
        WriteAll(bytes.substr(0, piece));
        bytes.remove_prefix(piece);
        if (m_written - m_writebackFrom >= kWritebackStretch)
            StartWriteback();
    }
}

void FileReplacement::SyncWhileWriting() {
    m_syncWhileWriting = true;
}

bool FileReplacement::Commit(ReplaceSync sync) {
    // Without a temporary file (it could not be made, or this was committed already) there is
    // nothing to put in place.
    if (m_descriptor < 0) {
        Fail(m_error != 0 ? m_error : EBADF);
        Discard();
        return false;
    }
    if (m_sync != nullptr && !m_sync->Finish())
        Fail(EIO);
    if (m_ok && (::fsync(m_descriptor) != 0 || InjectedReplaceFault(ReplaceStep::Flush) != 0))
        Fail(StepFailure(ReplaceStep::Flush));
    if (::close(m_descriptor) != 0)
        Fail(errno);
    m_descriptor = -1;
    // A folder that takes no flush would lose the rename in a crash: it fails the replace while
    // the old file is still in place. The folder's flush costs a journal commit of its own (most
    // of a small file's replace), so a replace that need not last at once does without.
    const bool lasting = sync == ReplaceSync::Lasting;
    if (m_ok && lasting && !SyncFolder())
        Fail(StepFailure(ReplaceStep::FolderFlush));
    if (m_ok && (InjectedReplaceFault(ReplaceStep::Rename) != 0 || ::rename(m_temporary.c_str(), m_path.c_str()) != 0))
        Fail(StepFailure(ReplaceStep::Rename));
    if (!m_ok) {
        Discard();
        return false;
    }
    m_temporary.clear();
    // Makes the rename itself last across a crash.
    if (lasting && !SyncFolder()) {
        Fail(StepFailure(ReplaceStep::FolderFlush));
        return false;
    }
    return true;
}

bool FileReplacement::SyncFolder() {
    if (InjectedReplaceFault(ReplaceStep::FolderFlush) != 0)
        return false;
    const int descriptor = ::open(FolderOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return synced;
}

void FileReplacement::Fail(int error) {
    if (m_error == 0)
        m_error = error;
    m_ok = false;
    SetLastError(LastErrorOf(m_error));
}

void FileReplacement::WriteAll(std::string_view bytes) {
    while (m_ok && !bytes.empty()) {
        if (const int injected = InjectedReplaceFault(ReplaceStep::Write); injected != 0)
            return Fail(injected);
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Fail(written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
        m_written += written;
    }
}

// Only a start: the flush of Commit, or the background one, waits for the stretch and reports
// its failure.
void FileReplacement::StartWriteback() {
    ::sync_file_range(m_descriptor, m_writebackFrom, m_written - m_writebackFrom, SYNC_FILE_RANGE_WRITE);
    m_writebackFrom = m_written;
    if (m_syncWhileWriting && m_written >= kSyncStretch)
        StartSync();
    if (m_sync != nullptr)
        m_sync->Written(m_written);
}

void FileReplacement::StartSync() {
    // Tried once: without a thread the content waits for Commit's flush, as it would anyway.
    m_syncWhileWriting = false;
    try {
        m_sync = std::make_unique<BackgroundSync>(m_descriptor, kSyncStretch);
    } catch (const std::exception&) {
    }
}

void FileReplacement::Discard() {
    m_ok = false;
    // Its flush must be over before the descriptor is closed: after it, the number could be
    // another file's.
    m_sync.reset();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

} // namespace win
