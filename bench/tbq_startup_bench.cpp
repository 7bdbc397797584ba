// TBQ from its start to its main window's first painted frame on a desktop of its own (Xvfb with
// a window manager), with the user-name prompt answered at once: the time until the prompt is
// painted plus the time from the answer to the main window's first paint, in milliseconds (goal:
// within 200 ms). Beside it the floor, a plain Qt window started and timed the same way
// ("x_floor": TBQ's time over the floor's). The X server reports each window's first drawing.
#include "StartupDesktop.h"
#include "StartupProcess.h"
#include "WindowWatch.h"

#include "AppTestSupport.h"
#include "win/Registry.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using startuptest::StartupDesktop;
using startuptest::StartupProcess;
using startuptest::WindowWatch;
using Clock = WindowWatch::Clock;

constexpr const char* kSettingsKey = "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings";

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

    // The programs' named objects (the single-instance guard's among them) live in a runtime
    // folder of the benchmark's own: a test's or the user's running program is no first
    // instance of its starts.
    const std::string runtime = folder.Path("runtime");

    Bench() {
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        const DWORD off = 0;
        SetSetting("AutoStartAppAssistant", reinterpret_cast<const BYTE*>(&off), sizeof off, REG_DWORD);
        const std::string user = "Monteur";
        SetSetting("UserName", reinterpret_cast<const BYTE*>(user.c_str()), static_cast<DWORD>(user.size() + 1),
                   REG_SZ);
    }
    std::unique_ptr<StartupProcess> Start(const std::string& program, const std::string& log) {
        return std::make_unique<StartupProcess>(std::vector<std::string>{program},
                                                std::vector<std::string>{"DISPLAY=" + desktop.Display(),
                                                                         "QT_QPA_PLATFORM=xcb",
                                                                         "XDG_RUNTIME_DIR=" + runtime},
                                                folder.Path(log));
    }
    // Milliseconds until the prompt is painted, and from the answer until the main window is;
    // nothing when a window did not show.
    struct Phases {
        double prompt;
        double frame;
    };
    std::optional<Phases> Tbq() {
        WindowWatch watch(desktop.Display());
        const auto start = Clock::now();
        auto program = Start(TBQ_PROGRAM, "tbq.log");
        const auto prompt = watch.WaitForPainted("^Benutzer", 20s, program.get());
        if (!prompt || !desktop.Activate(prompt->window))
            return std::nullopt;
        const auto answered = watch.PressReturn();
        const auto frame = watch.WaitForPainted("^Dodevovadiva-Rezozav", 20s, program.get());
        if (!answered || !frame)
            return std::nullopt;
        desktop.Press(frame->window, "alt+F4");
        program->Wait(20s);
        return Phases{Milliseconds(prompt->at - start), Milliseconds(frame->at - *answered)};
    }
    double Floor() {
        WindowWatch watch(desktop.Display());
        const auto start = Clock::now();
        auto program = Start(STARTUP_FLOOR_PROGRAM, "floor.log");
        const auto shown = watch.WaitForPainted("^StartupFloorWindow$", 20s, program.get());
        return shown ? Milliseconds(shown->at - start) : -1;
    }
};

void BM_TbqToItsMainWindow(benchmark::State& state) {
    Bench bench;
    if (!bench.desktop.Ready() || !WindowWatch(bench.desktop.Display()).Ready()) {
        state.SkipWithError("no X server with the damage and test extensions, or no window manager");
        return;
    }
    double prompt = 0;
    double frame = 0;
    double floor = 0;
    for (auto _ : state) {
        const std::optional<Bench::Phases> each = bench.Tbq();
        const double bare = bench.Floor();
        if (!each || bare < 0) {
            state.SkipWithError("a window did not show");
            return;
        }
        prompt += each->prompt;
        frame += each->frame;
        floor += bare;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["tbq_ms"] = (prompt + frame) / runs;
    state.counters["prompt_ms"] = prompt / runs;
    state.counters["frame_ms"] = frame / runs;
    state.counters["floor_ms"] = floor / runs;
    state.counters["x_floor"] = (prompt + frame) / floor;
}
BENCHMARK(BM_TbqToItsMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
