/*
 * Finds a command-line tool and runs it to its end under a time limit. The path found by the
 * search is what the run expects, since the run itself does not look in PATH. The child is polled
 * rather than waited for, so the caller's thread is blocked until the tool ends or the deadline
 * passes.
 */
#include "afxwin/docview/ToolProcess.h"

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace afxwin {

std::string FindTool(const std::string& name) {
    const char* path = std::getenv("PATH");
    // Only an unset PATH gets the default folders; one set to an empty string finds nothing.
    std::string rest = path != nullptr ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        // With "/usr/bin:/bin" the first end is 8 and nine characters go, colon included; then
        // find gives npos, end becomes 4 and the rest is emptied, which ends the loop.
        const std::size_t end = std::min(rest.find(':'), rest.size());
        const std::string candidate = rest.substr(0, end) + "/" + name;
        if (end > 0 && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        rest.erase(0, std::min(end + 1, rest.size()));
    }
    return {};
}

bool RunTool(const std::string& path, const std::vector<std::string>& arguments, int deadlineMs) {
    std::vector<char*> argv;
    // The argument array only borrows the strings' buffers, so path and arguments must stay
    // unchanged until the spawn returns.
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return false;
    // The tools end within milliseconds: a short poll costs nothing and needs no signal handler.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0)
            return false;
        // Checked after waitpid, so a tool that has already ended is judged by its exit code even
        // when the time is up. The blocking waitpid after the kill collects the child, which would
        // otherwise stay behind as a zombie.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace afxwin
