#include "win/RegistryStore.h"

#include "win/KnownFolders.h"
#include "win/ReplaceFileContent.h"
#include "win/TimeZones.h"
#include "win/WinError.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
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

std::string FolderBelow(const std::string& configFolder) {
    return configFolder + "/ostrel/registry";
}

// Readers take the folder as it is: a missing one holds empty hives, and only a change makes it.
std::string FolderPath() {
    return FolderBelow(KnownFolderPath(KnownFolder::Config));
}

// The file of a hive as a read finds it: the folder follows XDG_CONFIG_HOME, else HOME, which a
// test may move while the process runs, so each read asks. A program reads thousands of values
// at its start: the paths are made again only when the folder moved.
const std::string& HiveFile(Hive hive) {
    thread_local std::string configFolder;
    thread_local std::string files[std::size(kHiveNames)];
    if (std::string now = KnownFolderPath(KnownFolder::Config); now != configFolder || files[0].empty()) {
        configFolder = std::move(now);
        const std::string folder = FolderBelow(configFolder);
        for (std::size_t i = 0; i < std::size(files); ++i)
            files[i] = HivePath(folder, static_cast<Hive>(i));
    }
    return files[static_cast<int>(hive)];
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

// ERROR_SUCCESS with the bytes from the descriptor's position to its end.
DWORD ReadAllText(int fd, std::string& text) {
    text.clear();
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ERROR_CANTREAD;
        if (got == 0)
            return ERROR_SUCCESS;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// What tells one version of a hive file from the next: every write renames a new file over it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    explicit FileStamp(const struct stat& st)
        : device(st.st_dev), inode(st.st_ino), size(st.st_size), modified(st.st_mtim), changed(st.st_ctim) {}
    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size && Same(modified, other.modified) &&
               Same(changed, other.changed);
    }
    static bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
};

// The last parsed version of each hive file: a program that reads its settings often pays one
// parse per change of the file, not one per value.
struct ParsedHive {
    std::string path;
    std::optional<FileStamp> stamp;
    std::shared_ptr<const RegistryHive> hive;
};

std::mutex g_parsedLock;
ParsedHive g_parsed[std::size(kHiveNames)];
unsigned long g_parses = 0;

// The version of each hive file that Version saw last, and the number it answered for it.
struct SeenHive {
    std::string path;
    std::optional<FileStamp> stamp;
    std::uint64_t version = 0;
};
SeenHive g_seen[std::size(kHiveNames)];

void Remember(Hive hive, const std::string& path, const FileStamp& stamp, std::shared_ptr<const RegistryHive> parsed) {
    std::lock_guard<std::mutex> guard(g_parsedLock);
    ParsedHive& entry = g_parsed[static_cast<int>(hive)];
    entry.path = path;
    entry.stamp = stamp;
    entry.hive = std::move(parsed);
}

// The hive as its file holds it now (empty for a missing file), parsed only when the file is
// not the version parsed last.
// The parse of the version `stamp` stands for, when it is the one parsed last.
std::shared_ptr<const RegistryHive> Parsed(Hive hive, const std::string& path, const FileStamp& stamp) {
    std::lock_guard<std::mutex> guard(g_parsedLock);
    const ParsedHive& entry = g_parsed[static_cast<int>(hive)];
    return entry.stamp && *entry.stamp == stamp && entry.path == path ? entry.hive : nullptr;
}

// What a missing file holds; one for every read, so that what is made of it can be kept.
const std::shared_ptr<const RegistryHive>& EmptyHive() {
    static const std::shared_ptr<const RegistryHive> empty = std::make_shared<const RegistryHive>();
    return empty;
}

DWORD LoadHive(Hive hive, const std::string& path, std::shared_ptr<const RegistryHive>& out) {
    // A file is only ever replaced whole: the stamp of the path names the version it holds, so
    // a read of the version parsed last costs one stat.
    out = EmptyHive();
    if (struct stat st{}; ::stat(path.c_str(), &st) == 0) {
        if (auto parsed = Parsed(hive, path, FileStamp(st))) {
            out = std::move(parsed);
            return ERROR_SUCCESS;
        }
    } else if (errno == ENOENT) {
        return ERROR_SUCCESS; // a hive nothing was written to yet
    }
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid())
        return errno == ENOENT ? ERROR_SUCCESS : ERROR_CANTREAD;
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0)
        return ERROR_CANTREAD;
    const FileStamp stamp(st);
    if (auto parsed = Parsed(hive, path, stamp)) {
        out = std::move(parsed);
        return ERROR_SUCCESS;
    }
    {
        std::lock_guard<std::mutex> guard(g_parsedLock);
        ++g_parses;
    }
    std::string text;
    auto parsed = std::make_shared<RegistryHive>();
    if (ReadAllText(file.Get(), text) != ERROR_SUCCESS || !parsed->Parse(text))
        return ERROR_CANTREAD;
    out = parsed;
    Remember(hive, path, stamp, std::move(parsed));
    return ERROR_SUCCESS;
}

std::shared_ptr<const RegistryHive> ZonesAdded(const RegistryHive& stored) {
    auto withZones = std::make_shared<RegistryHive>(stored);
    AddSystemTimeZones(*withZones);
    return withZones;
}

// The stored hive of HKEY_LOCAL_MACHINE with the system's time zones, made once for each version
// of the stored one: the zone list is read a key and a value at a time, some thousand reads.
std::shared_ptr<const RegistryHive> WithSystemTimeZones(std::shared_ptr<const RegistryHive> stored) {
    if (stored.use_count() == 0) // a batch's hive, which changes in place: made for this read only
        return ZonesAdded(*stored);
    static std::mutex lock;
    static std::shared_ptr<const RegistryHive> madeFrom;
    static std::shared_ptr<const RegistryHive> made;
    std::lock_guard<std::mutex> guard(lock);
    if (stored != madeFrom) {
        made = ZonesAdded(*stored);
        madeFrom = std::move(stored);
    }
    return made;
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
        std::shared_ptr<const RegistryHive> stored;
        const DWORD result = LoadHive(hive, path, stored);
        current = *stored;
        return result;
    }
    DWORD Apply(const Change& change) {
        bool changedNow = false;
        const DWORD result = change(current, changedNow);
        changed = changed || (result == ERROR_SUCCESS && changedNow);
        return result;
    }
    DWORD Store() {
        if (!changed)
            return ERROR_SUCCESS;
        // As the platform's registry does, a change is there for every reader when the call
        // returns and reaches the disk lazily: the rename is not flushed (a profile value per
        // zoom step or column width would wait for a journal commit each). Its content is, so
        // that a crash still leaves the old or the new hive whole.
        const DWORD result =
            ReplaceFileContent(path, current.Serialize(), ReplaceMode::OwnerOnly, ReplaceSync::ContentOnly)
                ? ERROR_SUCCESS
                : ERROR_CANTWRITE;
        // Under the lock the new file is still the one just written: no need to parse it again.
        struct stat st {};
        if (result == ERROR_SUCCESS && ::stat(path.c_str(), &st) == 0)
            Remember(hive, path, FileStamp(st), std::make_shared<const RegistryHive>(current));
        return result;
    }
};

namespace {

// The batch this thread has open, if any: its hive's reads and changes stay in memory.
thread_local RegistryStore::LockedHive* t_batch = nullptr;

RegistryStore::LockedHive* BatchOf(Hive hive) {
    return t_batch != nullptr && t_batch->hive == hive ? t_batch : nullptr;
}

} // namespace

std::string RegistryStore::Folder() {
    std::string folder = FolderPath();
    MakeFolder(folder);
    return folder;
}

DWORD RegistryStore::ReadStored(Hive hive, std::shared_ptr<const RegistryHive>& out) {
    // The hive of this thread's open batch, without a copy: the reader is done with it before the
    // batch ends, as a read comes and goes within one registry call.
    if (LockedHive* batch = BatchOf(hive)) {
        out = std::shared_ptr<const RegistryHive>(std::shared_ptr<const RegistryHive>(), &batch->current);
        return ERROR_SUCCESS;
    }
    return LoadHive(hive, HiveFile(hive), out);
}

DWORD RegistryStore::Read(Hive hive, std::shared_ptr<const RegistryHive>& out, const std::vector<std::string>& path) {
    const DWORD result = ReadStored(hive, out);
    if (result == ERROR_SUCCESS && hive == Hive::LocalMachine && LeadsToTimeZones(path))
        out = WithSystemTimeZones(std::move(out));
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

std::uint64_t RegistryStore::Version(Hive hive) {
    const std::string& path = HiveFile(hive);
    std::optional<FileStamp> stamp;
    if (struct stat st{}; ::stat(path.c_str(), &st) == 0)
        stamp = FileStamp(st);
    std::lock_guard<std::mutex> guard(g_parsedLock);
    SeenHive& seen = g_seen[static_cast<int>(hive)];
    // This thread's open batch changes the hive in memory only: each answer is a new version.
    if (BatchOf(hive) != nullptr || seen.path != path || seen.stamp != stamp) {
        seen.path = path;
        seen.stamp = stamp;
        ++seen.version;
    }
    return seen.version;
}

unsigned long RegistryStore::Parses() {
    std::lock_guard<std::mutex> guard(g_parsedLock);
    return g_parses;
}

} // namespace win
