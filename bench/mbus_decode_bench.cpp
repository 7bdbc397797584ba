// Decoding speed of the M-Bus library: every real meter telegram of the fixtures, link frame and
// user data, over and over. Reports telegrams per second.
#include "mbus/CUDFilter.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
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

void DecodeFixtureTelegrams(benchmark::State& state) {
    const std::vector<Bytes> telegrams = FixtureTelegrams();
    if (telegrams.empty()) {
        state.SkipWithError("no fixture telegrams found");
        return;
    }
    std::size_t values = 0;
    for (auto _ : state) {
        for (const Bytes& telegram : telegrams) {
            CMBusFrame frame;
            frame.SetFrame(telegram.data(), static_cast<int>(telegram.size()));
            const CUDFilter decoded(frame);
            values += decoded.m_aValues.size();
        }
    }
    benchmark::DoNotOptimize(values);
    state.counters["telegrams/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * telegrams.size()), benchmark::Counter::kIsRate);
}

BENCHMARK(DecodeFixtureTelegrams);

} // namespace

BENCHMARK_MAIN();
