// The instructions the whole process retires between Start and Stop: every thread it has when
// counting starts and every thread those create meanwhile. Counts user and kernel instructions
// where the system allows, else user instructions only; where no counter can be opened (no
// hardware counters, as in many virtual machines, or counting forbidden) it says why, and the
// caller shows that instead of a figure. Run under valgrind --tool=callgrind, it takes callgrind's
// count of the program's own instructions instead (every thread, user only), which a machine
// without counters can give as well: callgrind writes it to its part file in the working folder,
// read back and removed at each Stop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class BenchInstructionCounter {
public:
    BenchInstructionCounter() = default;
    ~BenchInstructionCounter();
    BenchInstructionCounter(const BenchInstructionCounter&) = delete;
    BenchInstructionCounter& operator=(const BenchInstructionCounter&) = delete;

    // Opens a counter on each of the process's threads and starts them; false, with Problem()
    // saying why, when the counter cannot be opened.
    bool Start();
    // Stops the counters and returns the instructions since Start (0 when it did not start).
    std::uint64_t Stop();

    // Whether the kernel's instructions are in the count, and whether callgrind counts them, for
    // the column's heading.
    bool CountsKernel() const { return m_kernel; }
    static bool UnderValgrind();
    const std::string& Problem() const { return m_problem; }

private:
    bool OpenAll(bool kernel);
    std::uint64_t ReadCallgrindPart();
    void CloseAll();

    std::vector<int> m_counters;
    bool m_callgrind = false;
    bool m_kernel = false;
    std::string m_problem;
};

} // namespace bench
