// A named block of POSIX shared memory that several processes open under one name, as the
// named kernel objects need. The name is reduced to one path component and made per-user, so
// no caller's text can reach another folder or another user's objects. The block records which
// processes hold it; the last one to close it removes the name, as Windows forgets an object
// whose last handle is closed. A block whose holders have all ended without closing it (a crash)
// counts as gone: it is removed and made afresh, so a crashed program never looks as if it
// still ran.
#pragma once

#include "win/WinTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace win {

class SharedSegment {
public:
    // Creates the block, or opens it when it exists (`existed` then true). `initialise` runs once,
    // in the creating process, before any other process sees the block. Null with the last
    // error set on failure.
    static std::unique_ptr<SharedSegment> Create(const char* kind, LPCSTR name, std::size_t size,
                                                 const std::function<void(void*)>& initialise, bool& existed);
    // Opens an existing block; null with ERROR_FILE_NOT_FOUND when there is none.
    static std::unique_ptr<SharedSegment> Open(const char* kind, LPCSTR name);

    // The POSIX name used for `name` of `kind`: "/ostrel-<uid>-s<session>-<kind>-<escaped name>",
    // the session being a hash of the user's runtime folder (left out without one). Empty when the
    // name is too long.
    static std::string PosixName(const char* kind, LPCSTR name);

    ~SharedSegment();
    SharedSegment(const SharedSegment&) = delete;
    SharedSegment& operator=(const SharedSegment&) = delete;

    void* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    // The descriptor, for mapping further views of the same memory.
    int Descriptor() const { return m_fd; }
    // Leaves the memory mapped when the segment is closed; a robust mutex in it still has an
    // owner whose end the kernel will record there.
    void KeepMappedAfterClose() { m_keepMapped = true; }
    // Offset of Data() within the descriptor's memory (one page of bookkeeping comes first).
    static std::size_t DataOffset();

private:
    enum class AttachResult { Attached, Stale, Failed };

    SharedSegment(std::string name, int fd, void* base, std::size_t size);
    // Maps an existing block and joins its holders; Stale when nobody alive holds it.
    static AttachResult Attach(const std::string& posixName, int fd, std::unique_ptr<SharedSegment>& segment);

    std::string m_name;
    int m_fd;
    void* m_base;
    void* m_data;
    std::size_t m_size;
    bool m_keepMapped = false;
};

} // namespace win
