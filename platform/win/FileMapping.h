// Named shared memory for CreateFileMapping/OpenFileMapping over the paging file. Views map the
// same memory into this process; UnmapViewOfFile finds a view's extent by its address.
#pragma once

#include "win/KernelObject.h"
#include "win/SharedSegment.h"

#include <memory>

namespace win {

class FileMapping : public KernelObject {
public:
    // An unnamed mapping is private to the process; a named one is shared under its name.
    static FileMapping* Create(ULONGLONG size, LPCSTR name, bool& existed);
    static FileMapping* Open(LPCSTR name);

    // Maps `bytes` from `offset` (0 bytes: to the end). Null with the last error set.
    LPVOID MapView(ULONGLONG offset, SIZE_T bytes, bool writable);
    static bool UnmapView(LPCVOID address);

private:
    explicit FileMapping(std::unique_ptr<SharedSegment> segment) : m_segment(std::move(segment)) {}
    ~FileMapping() override = default;

    std::unique_ptr<SharedSegment> m_segment;
};

} // namespace win
