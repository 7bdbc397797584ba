// A 32-bit word in memory that several processes map, on which a thread can sleep until another
// thread or process changes it (a futex without the private flag). Named objects count their
// changes in such a word, so a lone wait on one of them sleeps instead of looking again and again.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace win {

class SharedWord {
public:
    // Sleeps while `word` holds `expected`, until woken or until `deadline` (steady clock;
    // time_point::max() waits without end). Returns at once when the word holds another value;
    // may also return early, so callers look at their condition again.
    static void WaitWhile(const std::atomic<std::uint32_t>& word, std::uint32_t expected,
                          std::chrono::steady_clock::time_point deadline);
    // Wakes every thread of every process sleeping on `word`.
    static void WakeAll(std::atomic<std::uint32_t>& word);
};

} // namespace win
