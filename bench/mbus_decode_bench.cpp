// Decoding speed of the M-Bus library: every real meter telegram of the fixtures, link frame and
// user data, over and over, with the log lines that decoding writes going to a receiving
// monitor socket. Reports telegrams per second of the process's CPU time, the logging threads
// included.
//
// --passes=N decodes the fixtures exactly N times (for instruction counts: the difference of two
// runs with different N, divided by the telegrams, is the cost of one telegram).
#include "BenchLogReceiver.h"
#include "mbus/CUDFilter.h"
#include "zukcommon/CMonitor.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadHex(const std::filesystem::path& path) {
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes bytes;
    std::string pair;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        pair += c;
        if (pair.size() == 2) {
            bytes.push_back(static_cast<unsigned char>(std::stoul(pair, nullptr, 16)));
            pair.clear();
        }
    }
    return bytes;
}

std::vector<Bytes> FixtureTelegrams() {
    const char* shared = std::getenv("ZUK_TEST_DATA");
    const std::filesystem::path folder =
        std::filesystem::path(shared != nullptr ? shared : ZUK_SOURCE_DIR "/../shared") / "fixtures/mbus/frames";
    std::vector<Bytes> telegrams;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".hex")
            telegrams.push_back(ReadHex(entry.path()));
    }
    return telegrams;
}

// One pass over the telegrams: frame, decode, count the values.
std::size_t DecodeAll(const std::vector<Bytes>& telegrams) {
    std::size_t values = 0;
    for (const Bytes& telegram : telegrams) {
        CMBusFrame frame;
        frame.SetFrame(telegram.data(), static_cast<int>(telegram.size()));
        const CUDFilter decoded(frame);
        values += decoded.m_aValues.size();
    }
    return values;
}

void DecodeFixtureTelegrams(benchmark::State& state) {
    const std::vector<Bytes> telegrams = FixtureTelegrams();
    if (telegrams.empty()) {
        state.SkipWithError("no fixture telegrams found");
        return;
    }
    BenchLogReceiver monitor("MBusDecodeBench");
    std::size_t values = 0;
    for (auto _ : state)
        values += DecodeAll(telegrams);
    benchmark::DoNotOptimize(values);
    // Every queued line delivered: lines the logger had to drop would show as fewer per telegram.
    zuk::CMonitor::getMonitor()->cleanup();
    const double telegramCount = static_cast<double>(state.iterations() * telegrams.size());
    constexpr double kCloseTimeoutSeconds = 30;
    state.counters["log lines/telegram"] =
        static_cast<double>(monitor.LinesAfterClose(kCloseTimeoutSeconds)) / telegramCount;
    state.counters["telegrams/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * telegrams.size()), benchmark::Counter::kIsRate);
}

// The value of --passes=N, removed from the arguments; 0 when not given.
long TakePasses(int& argc, char** argv) {
    constexpr const char* kOption = "--passes=";
    long passes = 0;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, std::strlen(kOption)) == 0)
            passes = std::strtol(argv[i] + std::strlen(kOption), nullptr, 10);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return passes;
}

} // namespace

int main(int argc, char** argv) {
    const long passes = TakePasses(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto* bench = benchmark::RegisterBenchmark("DecodeFixtureTelegrams", DecodeFixtureTelegrams);
    bench->MeasureProcessCPUTime();
    if (passes > 0)
        bench->Iterations(passes);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
