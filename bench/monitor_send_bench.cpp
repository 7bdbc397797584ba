// Cost of logging: four threads send lines at once through the process's logger into a receiving
// monitor socket. Reports the nanoseconds one send() costs its caller (the calling thread's CPU
// time: on a machine with fewer cores than threads, wall time would count the waits for a core)
// and the lines per second that reach the receiver; every line must arrive, each thread's lines
// in their order.
#include "BenchLogReceiver.h"
#include "zukcommon/CMonitor.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <latch>
#include <string>
#include <thread>
#include <ctime>
#include <vector>

namespace {

using zuk::CMonitor;
using Clock = std::chrono::steady_clock;

constexpr int kThreads = 4;
// One round stays below the queue's capacity, so that no line is dropped by design.
constexpr int kLinesPerThread = 2000;
constexpr std::size_t kLinesPerRound = static_cast<std::size_t>(kThreads) * kLinesPerThread;
static_assert(kLinesPerRound < CMonitor::QueueCapacity);
constexpr double kRoundTimeoutSeconds = 30;

long long ThreadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// "bench <thread> <line>" of a typical length.
std::vector<std::string> LinesOf(int thread) {
    std::vector<std::string> lines;
    lines.reserve(kLinesPerThread);
    for (int i = 0; i < kLinesPerThread; ++i)
        lines.push_back("bench " + std::to_string(thread) + " " + std::to_string(i) +
                        " CMBusTransceiver::ReadPrimary - valid data received");
    return lines;
}

// Checks on the receiving side that each thread's lines come in order, round after round
// (numbered 0 to kLinesPerThread - 1 in each).
class OrderCheck {
public:
    void operator()(std::string_view text) {
        int thread = -1;
        int line = -1;
        constexpr std::string_view kHead = "bench ";
        if (text.substr(0, kHead.size()) != kHead) {
            ++m_faults;
            return;
        }
        const char* p = text.data() + kHead.size();
        const char* end = text.data() + text.size();
        p = std::from_chars(p, end, thread).ptr;
        std::from_chars(p + 1, end, line);
        if (thread < 0 || thread >= kThreads || line != (m_next[thread] + 1) % kLinesPerThread) {
            ++m_faults;
            return;
        }
        m_next[thread] = line;
    }
    int Faults() const { return m_faults.load(); }

private:
    int m_next[kThreads] = {-1, -1, -1, -1};
    std::atomic<int> m_faults{0};
};

void SendFromFourThreads(benchmark::State& state) {
    OrderCheck order;
    BenchLogReceiver receiver("MonitorSendBench", [&order](std::string_view text) { order(text); });
    std::vector<std::vector<std::string>> lines;
    for (int t = 0; t < kThreads; ++t)
        lines.push_back(LinesOf(t));

    double sendSeconds = 0;
    double roundSeconds = 0;
    std::size_t expected = 0;
    for (auto _ : state) {
        std::atomic<long long> sendNanoseconds{0};
        std::latch start(kThreads + 1);
        std::vector<std::thread> senders;
        for (int t = 0; t < kThreads; ++t)
            senders.emplace_back([&, t] {
                start.arrive_and_wait();
                const long long begin = ThreadCpuNanoseconds();
                for (const std::string& line : lines[static_cast<std::size_t>(t)])
                    CMonitor::getMonitor()->send(CMonitor::Info, line.c_str());
                sendNanoseconds += ThreadCpuNanoseconds() - begin;
            });
        start.arrive_and_wait();
        const Clock::time_point begin = Clock::now();
        for (std::thread& sender : senders)
            sender.join();
        expected += kLinesPerRound;
        if (!receiver.WaitForLines(expected, kRoundTimeoutSeconds)) {
            state.SkipWithError("lines were lost");
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        roundSeconds += seconds;
        sendSeconds += static_cast<double>(sendNanoseconds.load()) * 1e-9;
    }
    if (order.Faults() != 0 || receiver.Lines() != expected) {
        state.SkipWithError("lines arrived out of order or more than once");
        return;
    }
    const double sent = static_cast<double>(expected);
    state.counters["ns/send"] = sendSeconds * 1e9 / sent;
    state.counters["lines/s"] = roundSeconds > 0 ? sent / roundSeconds : 0;
}

BENCHMARK(SendFromFourThreads)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
