#include "win/RegistryStore.h"

#include "win/KnownFolders.h"
#include "win/TimeZones.h"
#include "win/WinError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {
namespace {

constexpr const char* kHiveNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"};

std::string HivePath(const std::string& folder, Hive hive) {
    return folder + '/' + kHiveNames[static_cast<int>(hive)] + ".reg";
}

bool MakeFolder(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// Closes a descriptor when the scope ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// ERROR_SUCCESS with the file's bytes, an empty text for a missing file.
DWORD ReadFileText(const std::string& path, std::string& text) {
    text.clear();
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid())
        return errno == ENOENT ? ERROR_SUCCESS : ERROR_CANTREAD;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ERROR_CANTREAD;
        if (got == 0)
            return ERROR_SUCCESS;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Replaces the file whole: a crash at any point leaves either the old or the new content.
DWORD ReplaceFile(const std::string& folder, const std::string& path, const std::string& text) {
    std::string temporary = path + ".tmp." + std::to_string(::getpid());
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!file.Valid())
        return ERROR_CANTWRITE;
    if (!WriteAll(file.Get(), text) || ::fsync(file.Get()) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return ERROR_CANTWRITE;
    }
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Valid())
        ::fsync(directory.Get()); // makes the rename itself last
    return ERROR_SUCCESS;
}

DWORD ParseHive(const std::string& text, RegistryHive& out) {
    return out.Parse(text) ? ERROR_SUCCESS : ERROR_CANTREAD;
}

// Threads of this process take turns before they take the file lock, which then keeps other
// processes out.
std::mutex& ProcessLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

// A hive read under both locks, which it holds while it lives.
struct RegistryStore::LockedHive {
    Hive hive;
    std::unique_lock<std::mutex> processLock{ProcessLock()};
    std::string folder = Folder();
    std::string path = HivePath(folder, hive);
    FileDescriptor lockFile{
        ::open((path.substr(0, path.size() - 4) + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)};
    RegistryHive current;
    bool changed = false;

    explicit LockedHive(Hive which) : hive(which) {}

    DWORD Open() {
        if (!lockFile.Valid())
            return ERROR_CANTWRITE;
        while (::flock(lockFile.Get(), LOCK_EX) != 0)
            if (errno != EINTR)
                return ERROR_CANTWRITE;
        // The file lock ends with the descriptor.
        std::string text;
        const DWORD result = ReadFileText(path, text);
        return result == ERROR_SUCCESS ? ParseHive(text, current) : result;
    }
    DWORD Apply(const Change& change) {
        bool changedNow = false;
        const DWORD result = change(current, changedNow);
        changed = changed || (result == ERROR_SUCCESS && changedNow);
        return result;
    }
    DWORD Store() { return changed ? ReplaceFile(folder, path, current.Serialize()) : ERROR_SUCCESS; }
};

namespace {

// The batch this thread has open, if any: its hive's reads and changes stay in memory.
thread_local RegistryStore::LockedHive* t_batch = nullptr;

RegistryStore::LockedHive* BatchOf(Hive hive) {
    return t_batch != nullptr && t_batch->hive == hive ? t_batch : nullptr;
}

} // namespace

std::string RegistryStore::Folder() {
    std::string folder = KnownFolderPath(KnownFolder::Config) + "/ostrel/registry";
    MakeFolder(folder);
    return folder;
}

DWORD RegistryStore::Read(Hive hive, RegistryHive& out, const std::vector<std::string>& path) {
    DWORD result = ERROR_SUCCESS;
    if (LockedHive* batch = BatchOf(hive)) {
        out = batch->current;
    } else {
        std::string text;
        result = ReadFileText(HivePath(Folder(), hive), text);
        if (result == ERROR_SUCCESS)
            result = ParseHive(text, out);
    }
    if (result == ERROR_SUCCESS && hive == Hive::LocalMachine)
        AddSystemTimeZones(out, path);
    return result;
}

DWORD RegistryStore::Modify(Hive hive, const Change& change) {
    if (LockedHive* batch = BatchOf(hive))
        return batch->Apply(change);
    LockedHive locked(hive);
    if (const DWORD opened = locked.Open(); opened != ERROR_SUCCESS)
        return opened;
    const DWORD result = locked.Apply(change);
    return result == ERROR_SUCCESS ? locked.Store() : result;
}

RegistryStore::Batch::Batch(Hive hive) {
    if (t_batch != nullptr)
        return; // an open batch goes on; this one adds nothing
    auto locked = std::make_unique<LockedHive>(hive);
    m_opened = locked->Open();
    if (m_opened != ERROR_SUCCESS)
        return;
    m_locked = std::move(locked);
    t_batch = m_locked.get();
}

RegistryStore::Batch::~Batch() {
    if (m_locked)
        t_batch = nullptr;
}

DWORD RegistryStore::Batch::Commit() {
    if (!m_locked)
        return m_opened;
    const DWORD stored = m_locked->Store();
    t_batch = nullptr;
    m_locked.reset();
    return stored;
}

} // namespace win
