/*
 * Owns one file descriptor, -1 until Open succeeds; Write hands each line straight to the kernel
 * with no buffer of its own and does nothing while no file is open.
 */
#include "RequestLogFile.h"

#include "RequestLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

RequestLogFile::~RequestLogFile() {
    if (m_file >= 0)
        ::close(m_file);
}

bool RequestLogFile::Open(const std::string& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A file that was there keeps its mode through open: it is narrowed too.
    if (file < 0 || ::fchmod(file, 0600) != 0) {
        if (file >= 0)
            ::close(file);
        return false;
    }
    // The earlier file is closed only once the new one is ready, so a failed Open leaves the
    // earlier log in use.
    if (m_file >= 0)
        ::close(m_file);
    m_file = file;
    return true;
}

void RequestLogFile::Write(const SimFrame& request) {
    if (m_file < 0)
        return;
    const std::string line = RequestLogLine(request);
    for (std::size_t written = 0; written < line.size();) {
        const ssize_t count = ::write(m_file, line.data() + written, line.size() - written);
        if (count <= 0)
            return;
        written += static_cast<std::size_t>(count);
    }
}

} // namespace sim
