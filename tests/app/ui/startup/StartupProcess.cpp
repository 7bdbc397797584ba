/*
 * Starts programs as child processes, runs shell commands and polls for conditions. Running asks
 * the system about the child without blocking and keeps its exit status. Wait and the destructor
 * build on it, so the child is reaped in one place.
 */
#include "StartupProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace startuptest {

using namespace std::chrono_literals;

// The condition is looked at before the clock, so it runs at least once, and one that comes true
// during the last sleep still counts.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds deadline,
             std::chrono::milliseconds step) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::pair<int, std::string> Shell(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return {-1, output};
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

StartupProcess::StartupProcess(std::vector<std::string> arguments, const std::vector<std::string>& environment,
                               std::string output)
    : m_output(std::move(output)) {
    m_pid = ::fork();
    if (m_pid == 0) {
        const int file = ::open(m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, 1);
        ::dup2(file, 2);
        // putenv keeps the pointer itself, so the strings must live until execvp takes over.
        for (const std::string& variable : environment)
            ::putenv(const_cast<char*>(variable.c_str()));
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
}

StartupProcess::~StartupProcess() {
    if (!Running())
        return;
    ::kill(m_pid, SIGTERM);
    // Only -2 means still running; a child ended by a signal gives -1 and needs no SIGKILL.
    if (Wait(5s) == -2) {
        ::kill(m_pid, SIGKILL);
        Wait(5s);
    }
}

bool StartupProcess::Running() {
    if (m_pid <= 0 || m_exited)
        return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        // Once reaped, the id may go to another process, so m_exited stops further waitpid calls
        // and signals.
        m_exited = true;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }
    return true;
}

int StartupProcess::Wait(std::chrono::milliseconds deadline) {
    return WaitFor([&] { return !Running(); }, deadline) ? m_status : -2;
}

} // namespace startuptest
