/*
 * Starts a helper program that lies beside the running test binary, by fork and exec, and later
 * kills or collects it. A positive m_pid means a child not yet collected. Wait resets it to -1
 * after collecting, so the destructor neither signals nor waits for a process id the system may
 * have reused.
 */
#include "ChildProcess.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string HelperPath() {
    char self[4096] = {};
    ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, length > 0 ? static_cast<std::size_t>(length) : 0);
    return path.substr(0, path.rfind('/') + 1) + "win_test_helper";
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    std::string program = HelperPath();
    // These pointers borrow from program and arguments, which outlive the execv call in the child.
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0) {
        Kill();
        Wait();
    }
}

int ChildProcess::Wait() {
    int status = 0;
    if (m_pid <= 0 || ::waitpid(m_pid, &status, 0) != m_pid)
        return -1;
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::WaitEndedUncollected() {
    siginfo_t info{};
    return m_pid > 0 && ::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOWAIT) == 0;
}

void ChildProcess::Kill() {
    if (m_pid > 0)
        ::kill(m_pid, SIGKILL);
}
