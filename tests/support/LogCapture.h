// What the logger writes to stderr while a LogCapture lives. The logger copies its lines to stderr
// only when ZUK_LOG_STDERR is set as it starts; the test programs that read their log see to it.
#pragma once

#include <string>
#include <string_view>

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // What was logged so far, once the logger has written its queue.
    std::string text();
    bool Logged(std::string_view line) { return text().find(line) != std::string::npos; }

private:
    int m_savedStderr;
    std::string m_path;
};

} // namespace testsupport
