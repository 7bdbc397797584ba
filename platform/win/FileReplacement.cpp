#include "win/FileReplacement.h"

#include "win/BackgroundSync.h"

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

// The mode asked for; a mode kept from the replaced file is set on the open file, because the
// umask applies only at creation.
bool ApplyKeptMode(int descriptor, const std::string& target) {
    struct stat previous {};
    return ::stat(target.c_str(), &previous) != 0 || ::fchmod(descriptor, previous.st_mode & 07777) == 0;
}

// Makes the rename itself last across a crash.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

FileReplacement::FileReplacement(const std::string& path, ReplaceMode mode) : m_path(path) {
    m_descriptor = OpenTemporary(path, mode == ReplaceMode::OwnerOnly ? kOwnerOnly : kUsual, m_temporary);
    if (m_descriptor < 0)
        m_temporary.clear(); // not ours to remove
    m_ok = m_descriptor >= 0 && (mode != ReplaceMode::KeepExisting || ApplyKeptMode(m_descriptor, path));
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
        Discard();
        return false;
    }
    if (m_sync != nullptr)
        m_ok = m_sync->Finish() && m_ok;
    m_ok = m_ok && ::fsync(m_descriptor) == 0;
    m_ok = ::close(m_descriptor) == 0 && m_ok;
    m_descriptor = -1;
    m_ok = m_ok && ::rename(m_temporary.c_str(), m_path.c_str()) == 0;
    if (!m_ok) {
        Discard();
        return false;
    }
    m_temporary.clear();
    // The folder's flush costs a journal commit of its own (most of a small file's replace).
    if (sync == ReplaceSync::Lasting)
        SyncFolderOf(m_path);
    return true;
}

void FileReplacement::WriteAll(std::string_view bytes) {
    while (m_ok && !bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        m_ok = written > 0;
        if (m_ok) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            m_written += written;
        }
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
