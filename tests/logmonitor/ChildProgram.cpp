/*
 * Starts another program with its three standard streams on pipes and keeps the parent's ends
 * until destruction. Running() is where the child is reaped, so ExitCode() stays -1 until a call
 * of Running() has seen the end. Reading never blocks, so a caller polls: take the output, ask
 * Running(), repeat. If a pipe or the spawn fails, m_pid stays -1 and the other calls find nothing
 * to do.
 */
#include "ChildProgram.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The environment of this process with `extra` set on top, as "name=value" texts.
std::vector<std::string> EnvironmentWith(const ChildProgram::Environment& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const auto& [extraName, value] : extra)
            replaced = replaced || extraName == name;
        if (!replaced)
            entries.push_back(text);
    }
    for (const auto& [name, value] : extra)
        entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    // The exec family finds the end of argv and envp by a null pointer. The pointers lead into
    // `texts`, which must outlive them unchanged.
    pointers.push_back(nullptr);
    return pointers;
}

void CloseIfOpen(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

ChildProgram::ChildProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const Environment& extra) {
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    int errors[2] = {-1, -1};
    // Close-on-exec keeps these descriptors out of the child; the dup2 copies lose the flag and
    // remain. A child holding the write end of its own input would never see that input end.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(errors, O_CLOEXEC) != 0) {
        for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]})
            CloseIfOpen(fd);
        return;
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = EnvironmentWith(extra);
    std::vector<char*> argv = Pointers(words);
    std::vector<char*> envp = Pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    if (::posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    CloseIfOpen(input[0]);
    CloseIfOpen(output[1]);
    CloseIfOpen(errors[1]);
    m_input = input[1];
    m_output = output[0];
    m_errors = errors[0];
    ::fcntl(m_output, F_SETFL, O_NONBLOCK);
    ::fcntl(m_errors, F_SETFL, O_NONBLOCK);
}

ChildProgram::~ChildProgram() {
    if (Running()) {
        ::kill(m_pid, SIGKILL);
        // A signal may interrupt the wait, so it is repeated; without it the killed child would
        // stay a zombie.
        while (::waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR)
            continue;
    }
    CloseIfOpen(m_input);
    CloseIfOpen(m_output);
    CloseIfOpen(m_errors);
}

bool ChildProgram::Running() {
    if (m_pid <= 0 || m_ended)
        return false;
    // With WNOHANG the result is 0 while the child runs and its pid once reaped. m_ended then
    // prevents a second wait for that pid.
    m_ended = ::waitpid(m_pid, &m_status, WNOHANG) == m_pid;
    return !m_ended;
}

int ChildProgram::ExitCode() const {
    return m_ended && WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

void ChildProgram::CloseInput() {
    CloseIfOpen(m_input);
}

void ChildProgram::Terminate() {
    if (Running())
        ::kill(m_pid, SIGTERM);
}

std::string ChildProgram::Take(int fd) {
    std::string taken;
    char buffer[4096];
    for (;;) {
        // A closed or never opened pipe counts as end of file. An empty pipe gives EAGAIN, which
        // also ends the loop; EINTR alone repeats the read.
        const ssize_t got = fd >= 0 ? ::read(fd, buffer, sizeof buffer) : 0;
        if (got > 0)
            taken.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            return taken;
    }
}
