// Runs the test helper program as a second process.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
public:
    // Starts the helper (beside the test program) with these arguments.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();

    // The helper's exit status, or -1 when it did not exit normally.
    int Wait();
    // Waits until the helper has ended and leaves it uncollected (a zombie) until Wait; false
    // when there is no helper.
    bool WaitEndedUncollected();
    void Kill();

private:
    pid_t m_pid = -1;
};
