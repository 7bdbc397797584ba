/*
 * Maps stretches of a shared segment and remembers each one, so that it can be undone from its
 * address alone. Create and Open wrap a segment in a FileMapping, and MapView maps from that
 * segment's descriptor. UnmapView is static: it needs no mapping object, only the process-wide
 * table that MapView fills, which one mutex guards.
 */
#include "win/FileMapping.h"

#include "win/WinBase.h"

#include <map>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace win {
namespace {

constexpr const char* kMappingKind = "mapping";

struct ViewExtent {
    void* base;
    std::size_t length;
};

// Views by the address handed out; munmap needs the page-aligned start and the length.
std::map<const void*, ViewExtent>& Views() {
    static std::map<const void*, ViewExtent> views;
    return views;
}

std::mutex& ViewsLock() {
    static std::mutex lock;
    return lock;
}

// A private mapping has no name to share; a name unique to this object keeps it apart.
std::string PrivateName() {
    static std::atomic<unsigned> counter{0};
    // The process id keeps processes apart, the counter the mappings within one.
    return "private." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
}

} // namespace

FileMapping* FileMapping::Create(ULONGLONG size, LPCSTR name, bool& existed) {
    existed = false;
    if (size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string ownName = (name == nullptr || *name == '\0') ? PrivateName() : std::string(name);
    auto segment =
        SharedSegment::Create(kMappingKind, ownName.c_str(), static_cast<std::size_t>(size), nullptr, existed);
    if (segment == nullptr)
        return nullptr;
    return new FileMapping(std::move(segment));
}

FileMapping* FileMapping::Open(LPCSTR name) {
    auto segment = name != nullptr ? SharedSegment::Open(kMappingKind, name) : nullptr;
    return segment != nullptr ? new FileMapping(std::move(segment)) : nullptr;
}

LPVOID FileMapping::MapView(ULONGLONG offset, SIZE_T bytes, bool writable) {
    // The offset is tested first so that the subtraction cannot wrap; adding offset and bytes
    // instead could overflow and let a huge request through.
    if (offset > m_segment->Size() || (bytes != 0 && bytes > m_segment->Size() - offset)) {
        SetLastError(ERROR_ACCESS_DENIED); // as Windows answers a view beyond the mapping
        return nullptr;
    }
    std::size_t length = bytes != 0 ? bytes : m_segment->Size() - static_cast<std::size_t>(offset);
    std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::size_t start = SharedSegment::DataOffset() + static_cast<std::size_t>(offset);
    // mmap takes only a page-aligned file offset. With 4096-byte pages, a start of 5000 and a
    // length of 100, the mapping begins at 4096 and covers 1004 bytes, and the view lies 904 bytes
    // into it.
    std::size_t alignedStart = start - start % page;
    std::size_t mapped = length + (start - alignedStart);
    int protection = writable ? PROT_READ | PROT_WRITE : PROT_READ;
    void* base =
        ::mmap(nullptr, mapped, protection, MAP_SHARED, m_segment->Descriptor(), static_cast<off_t>(alignedStart));
    if (base == MAP_FAILED) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    void* view = static_cast<char*>(base) + (start - alignedStart);
    std::lock_guard<std::mutex> guard(ViewsLock());
    Views()[view] = ViewExtent{base, mapped};
    return view;
}

bool FileMapping::UnmapView(LPCVOID address) {
    ViewExtent extent{};
    {
        std::lock_guard<std::mutex> guard(ViewsLock());
        auto found = Views().find(address);
        if (found == Views().end()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        extent = found->second;
        // The entry goes before the pages do: once they are unmapped, a MapView on another thread
        // may get the same address, and its new entry must not be the one erased.
        Views().erase(found);
    }
    ::munmap(extent.base, extent.length);
    return true;
}

} // namespace win
