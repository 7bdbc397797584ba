#include "win/SharedSegment.h"

#include "win/Clock.h"
#include "win/Process.h"
#include "win/WinBase.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {
namespace {

// Bookkeeping at the start of every block, in its own page so data views stay page-aligned.
constexpr int kMaxHolders = 64;

struct Holder {
    std::int32_t pid;      // 0: free slot
    std::uint32_t handles; // open handles of that process
};

struct SegmentHeader {
    std::atomic<std::uint32_t> ready; // set once the creator has initialised the data
    pthread_mutex_t lock;             // guards the holders; robust, so a holder's crash cannot block it
    std::uint64_t dataSize;
    Holder holders[kMaxHolders];
};

constexpr std::uint32_t kReady = 0x52454459u;
// How long an opener waits for a creator that has made the name but not yet initialised it.
constexpr int kReadyPolls = 2000;

std::size_t PageSize() {
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

bool IsPlainNameByte(unsigned char byte) {
    return std::isalnum(byte) != 0 || byte == '.' || byte == '-';
}

// Windows' session prefixes name the same object here.
const char* WithoutSessionPrefix(const char* name) {
    for (const char* prefix : {"Global\\", "Local\\"})
        if (strncasecmp(name, prefix, std::strlen(prefix)) == 0)
            return name + std::strlen(prefix);
    return name;
}

DWORD ErrorFromErrno(int error) {
    switch (error) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOMEM:
    case ENOSPC:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_GEN_FAILURE;
    }
}

SegmentHeader* HeaderOf(void* base) {
    return static_cast<SegmentHeader*>(base);
}

// A holder killed a moment ago may linger unreaped while its parent (or an init that collects
// late) has not waited for it: it counts as ended, or a program started again at once would take
// the killed one for its running instance.
bool IsAlive(std::int32_t pid) {
    return ProcessRuns(static_cast<DWORD>(pid));
}

// Holds the header's lock for a scope; takes over the lock of a holder that ended in it.
class HeaderLock {
public:
    explicit HeaderLock(SegmentHeader* header) : m_lock(&header->lock) {
        if (pthread_mutex_lock(m_lock) == EOWNERDEAD)
            pthread_mutex_consistent(m_lock);
    }
    ~HeaderLock() { pthread_mutex_unlock(m_lock); }
    HeaderLock(const HeaderLock&) = delete;
    HeaderLock& operator=(const HeaderLock&) = delete;

private:
    pthread_mutex_t* m_lock;
};

void InitialiseHeader(SegmentHeader* header, std::size_t size) {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&header->lock, &attributes);
    pthread_mutexattr_destroy(&attributes);
    header->dataSize = size;
}

// Under the header's lock: forgets holders that have ended, then counts one more handle of this
// process. False when no live process held the block or no slot is free (`stale` tells which).
bool JoinHolders(SegmentHeader* header, bool creating, bool& stale) {
    std::int32_t self = static_cast<std::int32_t>(::getpid());
    Holder* own = nullptr;
    Holder* free = nullptr;
    bool anyAlive = false;
    for (Holder& holder : header->holders) {
        if (holder.pid != 0 && holder.pid != self && !IsAlive(holder.pid))
            holder = Holder{0, 0};
        if (holder.pid == self)
            own = &holder;
        else if (holder.pid == 0 && free == nullptr)
            free = &holder;
        anyAlive = anyAlive || holder.pid != 0;
    }
    stale = !anyAlive && !creating;
    if (stale)
        return false;
    if (own == nullptr && free == nullptr)
        return false;
    if (own == nullptr) {
        own = free;
        *own = Holder{self, 0};
    }
    ++own->handles;
    return true;
}

// Under the header's lock: one handle of this process fewer; true when nobody holds the block.
bool LeaveHolders(SegmentHeader* header) {
    std::int32_t self = static_cast<std::int32_t>(::getpid());
    bool anyLeft = false;
    for (Holder& holder : header->holders) {
        if (holder.pid == self && --holder.handles == 0)
            holder = Holder{0, 0};
        anyLeft = anyLeft || (holder.pid != 0 && IsAlive(holder.pid));
    }
    return !anyLeft;
}

// Removes the name only while it still names the block behind `fd`: another process may have
// removed a stale block and made a new one under the name meanwhile.
void UnlinkIfSame(const std::string& posixName, int fd) {
    struct stat mine {};
    struct stat named {};
    int current = ::shm_open(posixName.c_str(), O_RDONLY, 0600);
    if (current < 0)
        return;
    if (::fstat(fd, &mine) == 0 && ::fstat(current, &named) == 0 && mine.st_ino == named.st_ino)
        ::shm_unlink(posixName.c_str());
    ::close(current);
}

// A block found under a name is used only when it is this user's and nobody else may open it:
// /dev/shm is open to every user, who could otherwise make a name first and so take part in, or
// stop, another user's programs.
bool OwnedPrivately(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Windows keeps named objects per log-on session. Here the user's runtime folder stands for the
// session: the programs of one desktop share their objects, and a program given a runtime folder
// of its own (as every test is) has a namespace of its own. Empty without a runtime folder.
std::string SessionKey() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (folder == nullptr || *folder == '\0')
        return std::string();
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char* p = folder; *p != '\0'; ++p)
        hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
    static const char* kHex = "0123456789abcdef";
    std::string key = "s";
    for (int shift = 28; shift >= 0; shift -= 4)
        key += kHex[(hash >> shift) & 15u];
    return key + "-";
}

} // namespace

std::size_t SharedSegment::DataOffset() {
    return PageSize();
}

std::string SharedSegment::PosixName(const char* kind, LPCSTR name) {
    static const char* kHex = "0123456789abcdef";
    std::string result = "/ostrel-" + std::to_string(::getuid()) + "-" + SessionKey() + kind + "-";
    for (const char* p = WithoutSessionPrefix(name); *p != '\0'; ++p) {
        auto byte = static_cast<unsigned char>(*p);
        if (IsPlainNameByte(byte)) {
            result += static_cast<char>(byte);
        } else {
            result += '_';
            result += kHex[byte >> 4];
            result += kHex[byte & 15];
        }
    }
    return result.size() < NAME_MAX ? result : std::string();
}

std::unique_ptr<SharedSegment> SharedSegment::Create(const char* kind, LPCSTR name, std::size_t size,
                                                     const std::function<void(void*)>& initialise, bool& existed) {
    existed = false;
    std::string posixName = PosixName(kind, name);
    if (posixName.empty()) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    // A stale block found under the name is removed, and the next turn makes it afresh.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::shm_open(posixName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno == EEXIST) {
            fd = ::shm_open(posixName.c_str(), O_RDWR, 0600);
            if (fd < 0 && errno == ENOENT)
                continue; // its last user removed it meanwhile: create it afresh
            if (fd < 0)
                break;
            if (!OwnedPrivately(fd)) {
                ::close(fd);
                SetLastError(ERROR_ACCESS_DENIED);
                return nullptr;
            }
            std::unique_ptr<SharedSegment> segment;
            AttachResult result = Attach(posixName, fd, segment);
            if (result == AttachResult::Stale)
                continue;
            existed = result == AttachResult::Attached;
            return segment;
        }
        if (fd < 0)
            break;
        std::size_t total = DataOffset() + size;
        void* base = ::ftruncate(fd, static_cast<off_t>(total)) == 0
                         ? ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                         : MAP_FAILED;
        if (base == MAP_FAILED) {
            int error = errno;
            ::close(fd);
            ::shm_unlink(posixName.c_str());
            SetLastError(ErrorFromErrno(error));
            return nullptr;
        }
        SegmentHeader* header = HeaderOf(base);
        InitialiseHeader(header, size);
        bool stale = false;
        JoinHolders(header, true, stale);
        std::unique_ptr<SharedSegment> segment(new SharedSegment(posixName, fd, base, size));
        if (initialise)
            initialise(segment->Data());
        header->ready.store(kReady);
        return segment;
    }
    SetLastError(ErrorFromErrno(errno));
    return nullptr;
}

std::unique_ptr<SharedSegment> SharedSegment::Open(const char* kind, LPCSTR name) {
    std::string posixName = PosixName(kind, name);
    if (posixName.empty()) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    int fd = ::shm_open(posixName.c_str(), O_RDWR, 0600);
    if (fd < 0) {
        SetLastError(ErrorFromErrno(errno));
        return nullptr;
    }
    if (!OwnedPrivately(fd)) {
        ::close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    std::unique_ptr<SharedSegment> segment;
    if (Attach(posixName, fd, segment) == AttachResult::Stale)
        SetLastError(ERROR_FILE_NOT_FOUND);
    return segment;
}

SharedSegment::AttachResult SharedSegment::Attach(const std::string& posixName, int fd,
                                                  std::unique_ptr<SharedSegment>& segment) {
    // The creator sizes the block right after making the name; wait for that and for its data.
    struct stat info {};
    void* base = MAP_FAILED;
    for (int poll = 0; poll < kReadyPolls && base == MAP_FAILED; ++poll) {
        if (::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) > DataOffset()) {
            base = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (base == MAP_FAILED)
                break;
            if (HeaderOf(base)->ready.load() != kReady) {
                ::munmap(base, static_cast<std::size_t>(info.st_size));
                base = MAP_FAILED;
            }
        }
        if (base == MAP_FAILED)
            Clock::SleepMs(1);
    }
    if (base == MAP_FAILED) {
        ::close(fd);
        SetLastError(ERROR_GEN_FAILURE);
        return AttachResult::Failed;
    }
    bool joined = false;
    bool stale = false;
    {
        HeaderLock lock(HeaderOf(base));
        joined = JoinHolders(HeaderOf(base), false, stale);
        if (stale)
            UnlinkIfSame(posixName, fd);
    }
    if (!joined) {
        ::munmap(base, static_cast<std::size_t>(info.st_size));
        ::close(fd);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return stale ? AttachResult::Stale : AttachResult::Failed;
    }
    std::size_t size = static_cast<std::size_t>(info.st_size) - DataOffset();
    segment.reset(new SharedSegment(posixName, fd, base, size));
    return AttachResult::Attached;
}

SharedSegment::SharedSegment(std::string name, int fd, void* base, std::size_t size)
    : m_name(std::move(name)), m_fd(fd), m_base(base), m_data(static_cast<char*>(base) + DataOffset()), m_size(size) {}

SharedSegment::~SharedSegment() {
    {
        HeaderLock lock(HeaderOf(m_base));
        if (LeaveHolders(HeaderOf(m_base)))
            UnlinkIfSame(m_name, m_fd);
    }
    if (!m_keepMapped)
        ::munmap(m_base, DataOffset() + m_size);
    ::close(m_fd);
}

} // namespace win
