// A program the tests start as a process of its own, through posix_spawn: QProcess starts its
// child with vfork semantics, which under the thread sanitizer leaves the sanitizer's after-fork
// state in the starting process (its checks stop, and its next new thread kills it). The child's
// standard input and output, and its error output, are pipes the test reads as it goes; what the
// test does not take stays in the pipe, so a child that writes more than a pipe holds must be read.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

class ChildProgram {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Starts `program` with `arguments` and this process's environment, with `extra` set on top.
    ChildProgram(const std::string& program, const std::vector<std::string>& arguments, const Environment& extra = {});
    // A child still running is killed and reaped.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return m_pid > 0; }
    // False once the child has ended (it is reaped then).
    bool Running();
    // The child's exit code once it ended normally; -1 before, or when a signal ended it.
    int ExitCode() const;
    // What the child wrote to its standard output, or its error output, since the last call;
    // never waits.
    std::string TakeOutput() { return Take(m_output); }
    std::string TakeErrors() { return Take(m_errors); }
    // Closes the child's standard input: it reads the end of its input.
    void CloseInput();
    // Asks the child to end (SIGTERM).
    void Terminate();

private:
    static std::string Take(int fd);

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    int m_errors = -1;
    int m_status = 0;
    bool m_ended = false;
};
