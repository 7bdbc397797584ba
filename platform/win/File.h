// An open regular file behind a HANDLE from CreateFile.
#pragma once

#include "win/KernelObject.h"

namespace win {

class File : public KernelObject {
public:
    explicit File(int fd) : m_fd(fd) {}
    int Descriptor() const { return m_fd; }

private:
    ~File() override;

    int m_fd;
};

} // namespace win
