#include "zukcommon/CFileUtility.h"

#include "win/CodePage.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuk {

namespace {

std::filesystem::path FileSystemPath(const std::string& path) {
    return std::filesystem::path(win::Cp1252ToUtf8(path));
}

// Flushes the folder's entry of a file renamed into it to the disk.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool WriteAll(int descriptor, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool CFileUtility::existFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(FileSystemPath(path), error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool CFileUtility::existDirectory(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(FileSystemPath(path), error);
}

bool CFileUtility::createDirectory(const std::string& path) {
    if (path.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(FileSystemPath(path), error);
    return existDirectory(path);
}

bool CFileUtility::setWritable(const std::string& path, bool readOnly) {
    using std::filesystem::perm_options;
    using std::filesystem::perms;
    std::error_code error;
    if (readOnly)
        std::filesystem::permissions(FileSystemPath(path),
                                     perms::owner_write | perms::group_write | perms::others_write,
                                     perm_options::remove, error);
    else
        std::filesystem::permissions(FileSystemPath(path), perms::owner_write, perm_options::add, error);
    return !error;
}

bool CFileUtility::replaceFile(const std::string& path, const std::string& bytes, std::optional<unsigned> mode) {
    static std::atomic<unsigned> counter{0};
    const std::string target = win::Cp1252ToUtf8(path);
    const std::string temporary = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // Created without any right for others, so that a file meant for its owner alone is never
    // readable by them, not even before its mode is set.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode ? 0600 : 0666);
    if (descriptor < 0)
        return false;
    struct stat previous {};
    bool ok = mode ? ::fchmod(descriptor, *mode & 07777) == 0
                   : ::stat(target.c_str(), &previous) != 0 || ::fchmod(descriptor, previous.st_mode & 07777) == 0;
    ok = ok && WriteAll(descriptor, bytes);
    ok = ::fsync(descriptor) == 0 && ok;
    ok = ::close(descriptor) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(target);
    return true;
}

} // namespace zuk
