// TBQ from its start to its main window on a desktop of its own (Xvfb with a window manager),
// with the user-name prompt answered at once: the time until the prompt shows plus the time
// from the answer to the main window, in milliseconds (goal: within 200 ms). Beside it the
// floor, a plain Qt window started and found the same way ("x_floor": TBQ's time over the
// floor's). Windows are looked for every 2 ms by their names, as the process tests find them.
#include "StartupDesktop.h"
#include "StartupProcess.h"

#include "AppTestSupport.h"
#include "win/Registry.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using startuptest::StartupDesktop;
using startuptest::StartupProcess;
using Clock = std::chrono::steady_clock;

constexpr const char* kSettingsKey = "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings";
constexpr auto kLook = 2ms;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

void SetSetting(const char* value, const BYTE* data, DWORD size, DWORD type) {
    RegSetKeyValue(HKEY_CURRENT_USER, kSettingsKey, value, type, data, size);
}

struct Bench {
    StartupDesktop desktop;
    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    apptest::TempFolder folder{"tbq-startup-bench"};

    Bench() {
        const DWORD off = 0;
        SetSetting("AutoStartAppAssistant", reinterpret_cast<const BYTE*>(&off), sizeof off, REG_DWORD);
        const std::string user = "Monteur";
        SetSetting("UserName", reinterpret_cast<const BYTE*>(user.c_str()), static_cast<DWORD>(user.size() + 1),
                   REG_SZ);
    }
    std::unique_ptr<StartupProcess> Start(const std::string& program, const std::string& log) {
        return std::make_unique<StartupProcess>(
            std::vector<std::string>{program},
            std::vector<std::string>{"DISPLAY=" + desktop.Display(), "QT_QPA_PLATFORM=xcb"}, folder.Path(log));
    }
    // Milliseconds until the main window, the prompt's wait left out; negative when it failed.
    double Tbq() {
        const auto start = Clock::now();
        auto program = Start(TBQ_PROGRAM, "tbq.log");
        const std::string prompt = desktop.WaitForWindow("^Benutzer", 20s, program.get(), kLook);
        const auto prompted = Clock::now();
        if (prompt.empty() || !desktop.Press(prompt, "Return"))
            return -1;
        const auto answered = Clock::now();
        const std::string frame = desktop.WaitForWindow("^Dodevovadiva-Rezozav", 20s, program.get(), kLook);
        const auto shown = Clock::now();
        if (frame.empty())
            return -1;
        desktop.Press(frame, "alt+F4");
        program->Wait(20s);
        return Milliseconds(prompted - start) + Milliseconds(shown - answered);
    }
    double Floor() {
        const auto start = Clock::now();
        auto program = Start(STARTUP_FLOOR_PROGRAM, "floor.log");
        const bool shown = !desktop.WaitForWindow("^StartupFloorWindow$", 20s, program.get(), kLook).empty();
        return shown ? Milliseconds(Clock::now() - start) : -1;
    }
};

void BM_TbqToItsMainWindow(benchmark::State& state) {
    Bench bench;
    if (!bench.desktop.Ready()) {
        state.SkipWithError("no X server or window manager");
        return;
    }
    double tbq = 0;
    double floor = 0;
    for (auto _ : state) {
        const double each = bench.Tbq();
        const double bare = bench.Floor();
        if (each < 0 || bare < 0) {
            state.SkipWithError("a window did not show");
            return;
        }
        tbq += each;
        floor += bare;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["tbq_ms"] = tbq / runs;
    state.counters["floor_ms"] = floor / runs;
    state.counters["x_floor"] = tbq / floor;
}
BENCHMARK(BM_TbqToItsMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
