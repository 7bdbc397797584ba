// A program started by a process test or benchmark: its output in a file, ended by its id when
// the object goes. Beside it the small helpers such cases wait and look with.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace startuptest {

// True once `condition` holds, looked at every `step`; false at the deadline.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds deadline,
             std::chrono::milliseconds step = std::chrono::milliseconds(50));
std::string ReadFile(const std::string& path);
// What a command prints on its standard output, with its exit code.
std::pair<int, std::string> Shell(const std::string& command);

class StartupProcess {
public:
    StartupProcess(std::vector<std::string> arguments, const std::vector<std::string>& environment, std::string output);
    // Asked to end (SIGTERM), so that a server removes its files; killed when it does not.
    ~StartupProcess();
    StartupProcess(const StartupProcess&) = delete;
    StartupProcess& operator=(const StartupProcess&) = delete;

    bool Running();
    // The exit code, or -2 when it is still running at the deadline.
    int Wait(std::chrono::milliseconds deadline);
    std::string Output() const { return ReadFile(m_output); }
    pid_t Id() const { return m_pid; }

private:
    pid_t m_pid = -1;
    bool m_exited = false;
    int m_status = -1;
    std::string m_output;
};

} // namespace startuptest
