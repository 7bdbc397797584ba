// The registry store at a program's start: N keys of eight values each read the way a program
// reads its profile (each key opened by a path in other case than stored, each value queried),
// beside the floor, a bare parse of the same hive file's text, in microseconds. The counter
// "x_floor" is the load's time over the parse's.
#include "win/RegistryNode.h"
#include "win/Windows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kValuesPerKey = 8;

std::string KeyPath(int key) {
    return "Software\\Ostrel\\TBQ\\Settings\\Section" + std::to_string(key);
}

std::string ValueName(int value) {
    return "Value" + std::to_string(value);
}

// Takes its argument by value, so the caller's string stays as it was. The lambda's unsigned char
// parameter keeps a negative char out of std::toupper, where it would be undefined.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A store of its own holding the N keys, made once per N.
class StoreFolder {
public:
    explicit StoreFolder(int keys) {
        // The process id keeps concurrent runs apart, and the key count keeps the 50-key and
        // 400-key stores apart.
        m_folder = std::filesystem::temp_directory_path() /
                   ("registry-bench-" + std::to_string(::getpid()) + "-" + std::to_string(keys));
        std::filesystem::create_directories(m_folder);
        ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        for (int key = 0; key < keys; ++key) {
            HKEY handle = nullptr;
            RegCreateKeyEx(HKEY_CURRENT_USER, KeyPath(key).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle,
                           nullptr);
            for (int value = 0; value < kValuesPerKey; ++value) {
                // Numbers run on across keys, so no two values hold the same text: key 2, value 3
                // gives 2 * 8 + 3, "setting 19". The size passed below is one more than the
                // length, since REG_SZ data counts its terminating null.
                const std::string data = "setting " + std::to_string(key * kValuesPerKey + value);
                RegSetValueEx(handle, ValueName(value).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                              static_cast<DWORD>(data.size() + 1));
            }
            RegCloseKey(handle);
        }
    }
    ~StoreFolder() { std::filesystem::remove_all(m_folder); }

    // Returns an empty string if the hive file cannot be opened.
    std::string HiveText() const {
        std::ifstream file(m_folder / "ostrel/registry/HKEY_CURRENT_USER.reg", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_folder;
};

// Seconds per parse, left by BM_BareParse for BM_StartupLoad: slot 0 for up to 100 keys, slot 1
// above that, so 50 goes to 0 and 400 to 1. A further size needs a slot of its own, or it
// overwrites one of these.
double g_parseSeconds[2] = {};

void BM_BareParse(benchmark::State& state) {
    const StoreFolder store(static_cast<int>(state.range(0)));
    const std::string text = store.HiveText();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A new hive each time, so that no pass parses into one already filled.
        win::RegistryHive hive;
        benchmark::DoNotOptimize(hive.Parse(text));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_parseSeconds[state.range(0) > 100] = seconds / static_cast<double>(state.iterations());
}

void BM_StartupLoad(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const StoreFolder store(keys);
    // Upper-cased paths and names are built before the clock starts, so the loop times registry
    // calls and not string work.
    std::vector<std::string> paths;
    for (int key = 0; key < keys; ++key)
        paths.push_back(Upper(KeyPath(key)));
    std::vector<std::string> names;
    for (int value = 0; value < kValuesPerKey; ++value)
        names.push_back(Upper(ValueName(value)));
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const std::string& path : paths) {
            HKEY handle = nullptr;
            RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &handle);
            for (const std::string& name : names) {
                char data[64];
                // Set afresh for each query, because the call overwrites it with the size of the
                // data. The longest text, "setting 3199", needs 13 of the 64 bytes.
                DWORD size = sizeof data;
                DWORD type = 0;
                benchmark::DoNotOptimize(
                    RegQueryValueEx(handle, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size));
            }
            RegCloseKey(handle);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    const double floor = g_parseSeconds[keys > 100];
    // Zero means that no parse of this size ran before, as when a filter leaves BM_BareParse out;
    // the counter is then omitted.
    if (floor > 0)
        state.counters["x_floor"] = seconds / floor;
    state.counters["values"] = keys * kValuesPerKey;
}

} // namespace

// Benchmarks run in the order registered, so the parse must stay first for its times to be there
// when the load divides by them.
BENCHMARK(BM_BareParse)->Arg(50)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupLoad)->Arg(50)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
