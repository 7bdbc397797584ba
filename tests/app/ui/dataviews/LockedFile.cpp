/*
 * Takes one of two locks on a file, the Linux immutable flag or a folder without write permission,
 * and remembers which, so that the destructor undoes just that one.
 */
#include "LockedFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dataviewtest {
namespace {

bool SetImmutable(const std::string& path, bool immutable) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    // The present flags are read first, so the write changes one bit and keeps the others.
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

} // namespace

LockedFile::LockedFile(std::string path) : m_path(std::move(path)) {
    m_immutable = SetImmutable(m_path, true);
    // Root is not held back by folder permissions, so this lock is not tried for it.
    if (!m_immutable && ::geteuid() != 0)
        m_folderLocked = ::chmod(FolderOf(m_path).c_str(), 0500) == 0;
}

LockedFile::~LockedFile() {
    if (m_immutable)
        SetImmutable(m_path, false);
    if (m_folderLocked)
        ::chmod(FolderOf(m_path).c_str(), 0700);
}

} // namespace dataviewtest
