// The devicesim program started as a child with its standard output on a pipe, its lines read
// with a deadline, stopped by its process id.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace simtest {

class DevicesimProcess {
public:
    // `options` follow the program's path on its command line.
    explicit DevicesimProcess(std::vector<std::string> options) {
        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        options.insert(options.begin(), DEVICESIM_PROGRAM);
        std::vector<char*> argv;
        for (std::string& option : options)
            argv.push_back(option.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_output = out[0];
    }
    ~DevicesimProcess() {
        if (m_pid > 0)
            Stop();
        if (m_output >= 0)
            ::close(m_output);
    }
    DevicesimProcess(const DevicesimProcess&) = delete;
    DevicesimProcess& operator=(const DevicesimProcess&) = delete;

    // The next line the program printed, without its line end; none when none came within
    // `deadlineMs` or the program ended.
    std::optional<std::string> ReadLine(int deadlineMs = 10000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        for (;;) {
            const auto end = m_pending.find('\n');
            if (end != std::string::npos) {
                std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
            pollfd waiting{m_output, POLLIN, 0};
            if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) <= 0)
                return std::nullopt;
            char chunk[256];
            const ssize_t received = ::read(m_output, chunk, sizeof(chunk));
            if (received <= 0)
                return std::nullopt;
            m_pending.append(chunk, static_cast<std::size_t>(received));
        }
    }
    // The port of the first line, "port N"; none when the line did not come or reads otherwise.
    std::optional<unsigned> ReadPort(int deadlineMs = 10000) {
        const std::optional<std::string> line = ReadLine(deadlineMs);
        unsigned port = 0;
        char rest = 0;
        if (!line || std::sscanf(line->c_str(), "port %u%c", &port, &rest) != 1)
            return std::nullopt;
        return port;
    }
    pid_t Pid() const { return m_pid; }
    // Stops the program and gives its wait status.
    int Stop() {
        int status = -1;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_pending;
};

} // namespace simtest
