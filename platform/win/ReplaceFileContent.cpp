#include "win/ReplaceFileContent.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kUsual = kOwnerOnly | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
// A name left behind by an earlier process with the same id is skipped, not overwritten.
constexpr int kNameTries = 16;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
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

bool ReplaceFileContent(const std::string& path, std::string_view bytes, ReplaceMode mode, ReplaceSync sync) {
    std::string temporary;
    const int descriptor = OpenTemporary(path, mode == ReplaceMode::OwnerOnly ? kOwnerOnly : kUsual, temporary);
    if (descriptor < 0)
        return false;
    bool ok = mode != ReplaceMode::KeepExisting || ApplyKeptMode(descriptor, path);
    ok = ok && WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    ok = ::close(descriptor) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The folder's flush costs a journal commit of its own (most of a small file's replace).
    if (sync == ReplaceSync::Lasting)
        SyncFolderOf(path);
    return true;
}

} // namespace win
