/*
 * Redirects the process's stderr into a temporary file for the object's lifetime, then restores it
 * and deletes the file.
 */
#include "LogCapture.h"

#include "zukcommon/CMonitor.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace testsupport {

LogCapture::LogCapture() {
    zuk::CMonitor::getMonitor()->cleanup();
    char path[] = "/tmp/zuk-test-log-XXXXXX";
    const int file = mkstemp(path);
    m_path = path;
    std::fflush(stderr);
    m_savedStderr = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    close(file);
}

LogCapture::~LogCapture() {
    // Comes before stderr is restored, so that lines still queued land in the file and not in the
    // real stderr.
    zuk::CMonitor::getMonitor()->cleanup();
    dup2(m_savedStderr, STDERR_FILENO);
    close(m_savedStderr);
    std::remove(m_path.c_str());
}

std::string LogCapture::text() {
    zuk::CMonitor::getMonitor()->cleanup();
    std::ifstream file(m_path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace testsupport
