#include "BenchInstructionCounter.h"

#include <linux/perf_event.h>
#include <valgrind/callgrind.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace bench {
namespace {

// The threads of this process now, by their ids.
std::vector<pid_t> ProcessThreads() {
    std::vector<pid_t> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
        threads.push_back(static_cast<pid_t>(std::atoi(task.path().filename().c_str())));
    return threads;
}

int OpenCounter(pid_t thread, bool kernel) {
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    // Threads the counted ones start during the read-out (the server's, the link's) count too.
    attr.inherit = 1;
    attr.exclude_kernel = kernel ? 0 : 1;
    attr.exclude_hv = 1;
    return static_cast<int>(syscall(SYS_perf_event_open, &attr, thread, -1, -1, 0));
}

std::string WhyNoCounter(int error) {
    switch (error) {
    case ENOENT:
    case EOPNOTSUPP:
        return "not counted: the processor offers no instruction counter here (as in many virtual machines)";
    case EACCES:
    case EPERM:
        return "not counted: the system forbids counting (see /proc/sys/kernel/perf_event_paranoid)";
    default:
        return std::string("not counted: ") + std::strerror(error);
    }
}

// Callgrind numbers the dumps of a process from 1, one file each beside the process's own.
int g_callgrindParts = 0;

} // namespace

BenchInstructionCounter::~BenchInstructionCounter() {
    CloseAll();
}

bool BenchInstructionCounter::UnderValgrind() {
    return RUNNING_ON_VALGRIND != 0;
}

bool BenchInstructionCounter::Start() {
    CloseAll();
    // Under valgrind a processor counter would count valgrind's translation of the program.
    m_callgrind = UnderValgrind();
    if (m_callgrind) {
        CALLGRIND_ZERO_STATS;
        m_kernel = false;
        return m_problem.empty();
    }
    // Kernel instructions need a lower paranoia setting than the user's own; try them first.
    if (!OpenAll(true) && !OpenAll(false))
        return false;
    for (int counter : m_counters)
        ioctl(counter, PERF_EVENT_IOC_ENABLE, 0);
    return true;
}

std::uint64_t BenchInstructionCounter::Stop() {
    if (m_callgrind)
        return ReadCallgrindPart();
    for (int counter : m_counters)
        ioctl(counter, PERF_EVENT_IOC_DISABLE, 0);
    std::uint64_t total = 0;
    for (int counter : m_counters) {
        // With inherit the read value holds the threads started from this one as well.
        std::uint64_t value = 0;
        if (read(counter, &value, sizeof value) == static_cast<ssize_t>(sizeof value))
            total += value;
    }
    CloseAll();
    return total;
}

bool BenchInstructionCounter::OpenAll(bool kernel) {
    for (pid_t thread : ProcessThreads()) {
        const int counter = OpenCounter(thread, kernel);
        if (counter >= 0) {
            m_counters.push_back(counter);
            continue;
        }
        // A thread that ended since the folder was listed has nothing left to count.
        if (errno == ESRCH)
            continue;
        m_problem = WhyNoCounter(errno);
        CloseAll();
        return false;
    }
    if (m_counters.empty()) {
        m_problem = "not counted: no thread to count";
        return false;
    }
    m_kernel = kernel;
    m_problem.clear();
    return true;
}

std::uint64_t BenchInstructionCounter::ReadCallgrindPart() {
    CALLGRIND_DUMP_STATS_AT("bench count");
    const std::string part = "callgrind.out." + std::to_string(getpid()) + "." + std::to_string(++g_callgrindParts);
    std::ifstream file(part);
    std::uint64_t total = 0;
    bool found = false;
    for (std::string line; !found && std::getline(file, line);) {
        if (line.rfind("summary:", 0) == 0) {
            total = std::strtoull(line.c_str() + 8, nullptr, 10);
            found = true;
        }
    }
    if (!found) {
        m_problem = "not counted: under valgrind, but callgrind wrote no " + part +
                    " (run it as valgrind --tool=callgrind, without --callgrind-out-file, in a folder it may write)";
        return 0;
    }
    file.close();
    std::error_code error;
    std::filesystem::remove(part, error);
    return total;
}

void BenchInstructionCounter::CloseAll() {
    for (int counter : m_counters)
        close(counter);
    m_counters.clear();
}

} // namespace bench
