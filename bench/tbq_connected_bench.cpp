// TBQ connected to a unit with nothing to do: the program started in this process as the user
// starts it (offscreen), a workspace with one device on the devicesim program's loopback port opened from
// "Datei" > "Öffnen...", the device chosen in the project tree, "Verbindung herstellen / beenden"
// and "Aktualisieren alle Eigenschaften" from the "Gerät" menu; then the program at rest while
// connected, after a session of further read-outs, and after the disconnection, in the program's
// own message loop with its idle passes: processor time of every thread of the program in
// percent of one core over the wall time of each rest, five rests of each, each with the
// machine's load beside it, and the resident set. Two floors stand beside them: the same program
// at rest disconnected, and that again with a bare widget of the connection clip's size repainted
// at the clip's pace (what the toolkit alone spends on a clip that plays while connected). Goals:
// at rest at most 0.3 % of a core connected and after use, in every rest; the resident set after
// the session within 20 % of the one after the first read-out.
#include "BenchClocks.h"
#include "OneDeviceWorkspace.h"
#include "ProgramBenchApp.h"
#include "E2eProgram.h"
#include "UserHands.h"

#include "DevicesimProcess.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/window/IdleActivity.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;

constexpr double kIdleGoalPercent = 0.3;
constexpr double kGrowthGoal = 1.2;
constexpr int kSessionReadouts = 5;
// Long enough for the keep-alive's and the clock's ticks to be a steady share of each rest.
constexpr double kRestSeconds = 20;
constexpr double kFloorSeconds = 10;
// Five of each: on a machine that others share, a rest now and then meets their work, and
// each verdict is shown beside its rest.
constexpr int kRests = 5;
constexpr int kClipSide = 20;
constexpr int kClipFrameMs = 100;

// One rest's figure: percent of a core, and the machine's load over the last minute at its end.
struct RestFigure {
    double percent = 0;
    double load = 0;
};
using RestFigures = std::array<RestFigure, kRests>;

double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

bool AllMet(const RestFigures& rests) {
    return std::all_of(rests.begin(), rests.end(),
                       [](const RestFigure& rest) { return rest.percent <= kIdleGoalPercent; });
}

void PrintRests(const char* what, const RestFigures& rests, bool goal) {
    std::printf("   %-34s", what);
    for (const RestFigure& rest : rests) {
        std::printf(" %.3f %% (load %.1f)", rest.percent, rest.load);
        if (goal)
            std::printf(" %s", rest.percent <= kIdleGoalPercent ? "met" : "OVER");
    }
    if (goal)
        std::printf("  goal <= %.1f in every rest: %s", kIdleGoalPercent, AllMet(rests) ? "met" : "MISSED");
    std::printf("\n");
}

// A widget of the clip's size, opaque, repainted at the clip's pace in a window of its own: the
// toolkit's own share of a clip.
class BareClip {
public:
    BareClip() {
        m_window.resize(2 * kClipSide, 2 * kClipSide);
        m_frame = new QWidget(&m_window);
        m_frame->setGeometry(kClipSide / 2, kClipSide / 2, kClipSide, kClipSide);
        m_frame->setAttribute(Qt::WA_OpaquePaintEvent);
        m_frame->setAutoFillBackground(true);
        m_window.show();
        m_timer.setInterval(kClipFrameMs);
        // As the clip's own clock: its ticks ask the program for no idle pass.
        afxwin::IdleActivity::LeaveOutOfIdle(m_timer);
        QObject::connect(&m_timer, &QTimer::timeout, m_frame, [this] { m_frame->repaint(); });
        m_timer.start();
    }

private:
    QWidget m_window;
    QWidget* m_frame;
    QTimer m_timer;
};

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// The session after the first read-out, step by step inside the program's own message loop, as
// the user meets it: its idle passes after whatever woke it are part of the cost at rest. A
// step either does something, or rests for a span and takes the processor time of every thread
// meanwhile in percent of one core. The last step ends the loop.
class SessionInProgramLoop {
public:
    void Do(std::function<bool()> action) { m_steps.push_back({std::move(action), 0, nullptr}); }
    void Rest(double seconds, RestFigure* figure = nullptr) { m_steps.push_back({nullptr, seconds, figure}); }
    void Rests(double seconds, RestFigures& figures) {
        for (RestFigure& figure : figures)
            Rest(seconds, &figure);
    }
    // False when a step failed; the loop ends there.
    bool Run(e2e::E2eProgram& program) {
        QTimer::singleShot(0, [this] { Next(0); });
        program.Run();
        return m_done;
    }

private:
    struct Step {
        std::function<bool()> action;
        double seconds;
        RestFigure* figure;
    };

    void Next(std::size_t at) {
        if (at == m_steps.size()) {
            m_done = true;
            ::PostQuitMessage(0);
            return;
        }
        Step& step = m_steps[at];
        if (step.action) {
            if (!step.action()) {
                ::PostQuitMessage(0);
                return;
            }
            QTimer::singleShot(0, [this, at] { Next(at + 1); });
            return;
        }
        const double cpu = bench::ProcessCpuSeconds();
        const double wall = bench::WallSeconds();
        QTimer::singleShot(static_cast<int>(step.seconds * 1000), [this, at, cpu, wall] {
            if (RestFigure* figure = m_steps[at].figure)
                *figure = {100.0 * (bench::ProcessCpuSeconds() - cpu) / (bench::WallSeconds() - wall), LoadAverage()};
            Next(at + 1);
        });
    }

    std::vector<Step> m_steps;
    bool m_done = false;
};

std::string WriteWorkspace(const std::string& path, unsigned port) {
    return e2e::WriteOneDeviceWorkspace(path, "Anlage", port);
}

// "Aktualisieren alle Eigenschaften".
bool ReadOut(CMainFrame* frame) {
    ModalResponder responder;
    e2e::ChooseItem(frame, {"Ger\xC3\xA4t", "Aktualisieren alle Eigenschaften"});
    return e2e::CommandsRan();
}

void BM_AtRestConnected(benchmark::State& state) {
    // The unit is the devicesim program: its own processor time is not the program's.
    simtest::DevicesimProcess unit({"--port", "0", "--no-search"});
    const std::optional<unsigned> port = unit.ReadPort();
    if (!port) {
        state.SkipWithError("devicesim did not start");
        return;
    }
    apptest::TempFolder folder("tbq-connected-bench");
    e2e::E2eProgram program;
    {
        ModalResponder responder;
        if (!program.Start(responder)) {
            state.SkipWithError("the program did not start");
            return;
        }
    }
    CMainFrame* frame = program.Frame();
    const std::string workspace = WriteWorkspace(folder.Path("anlage.tbq"), *port);
    {
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::FileDialog,
                               [workspace](HWND h) { afxwin::testing::ChooseFile(h, workspace); });
        e2e::ChooseItem(frame, {"Datei", "\xC3\x96"
                                         "ffnen..."});
    }
    if (program.app.GetDocument()->GetWorkSpace() == nullptr ||
        !program.app.GetProjectTreeView()->SelectItemWithId("D-1")) {
        state.SkipWithError("the workspace did not open");
        return;
    }
    {
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::Dialog, [](HWND dialog) { ::SendMessage(dialog, WM_COMMAND, IDOK, 0); });
        e2e::ChooseItem(frame, {"Ger\xC3\xA4t", "Verbindung herstellen / beenden"});
    }
    if (!program.app.GetDocument()->IsDeviceConnected() || !ReadOut(frame)) {
        state.SkipWithError("the device did not connect and read out");
        return;
    }
    RestFigures connected, afterUse, disconnected, bareClip;
    double firstMb = 0, sessionMb = 0;
    for (auto _ : state) {
        SessionInProgramLoop session;
        session.Rest(2.0); // what the read-out left to do is done
        session.Do([&] {
            firstMb = ResidentMegabytes();
            return true;
        });
        session.Rests(kRestSeconds, connected);
        session.Do([&] {
            for (int readout = 0; readout < kSessionReadouts; ++readout)
                ReadOut(frame);
            return true;
        });
        session.Rest(2.0);
        session.Rests(kRestSeconds, afterUse);
        session.Do([&] {
            sessionMb = ResidentMegabytes();
            // Whether the programs read stay on the sheet: "Nein".
            ModalResponder responder;
            responder.Expect(ModalKind::Dialog, IDNO);
            e2e::ChooseItem(frame, {"Ger\xC3\xA4t", "Verbindung herstellen / beenden"});
            return !program.app.GetDocument()->IsDeviceConnected();
        });
        session.Rest(2.0);
        session.Rests(kFloorSeconds, disconnected);
        std::optional<BareClip> clip;
        session.Do([&] {
            clip.emplace();
            return true;
        });
        session.Rest(1.0);
        session.Rests(kFloorSeconds, bareClip);
        session.Do([&] {
            clip.reset();
            return true;
        });
        if (!session.Run(program)) {
            state.SkipWithError("the device did not disconnect");
            return;
        }
    }
    const auto mean = [](const RestFigures& rests) {
        double sum = 0;
        for (const RestFigure& rest : rests)
            sum += rest.percent;
        return sum / kRests;
    };
    state.counters["connected_pct"] = mean(connected);
    state.counters["after_use_pct"] = mean(afterUse);
    state.counters["disconnected_pct"] = mean(disconnected);
    state.counters["bare_clip_pct"] = mean(bareClip);
    state.counters["rss_first_MB"] = firstMb;
    state.counters["rss_session_MB"] = sessionMb;
    std::printf("\n   at rest, %% of a core, %d rests each:\n", kRests);
    PrintRests("connected", connected, true);
    char afterUseText[64];
    std::snprintf(afterUseText, sizeof afterUseText, "after %d read-outs", kSessionReadouts);
    PrintRests(afterUseText, afterUse, true);
    PrintRests("floor: disconnected", disconnected, false);
    PrintRests("floor: disconnected, a bare clip", bareClip, false);
    std::printf(
        "   resident set: after the first read-out %.1f MB, after the session %.1f MB: %.2fx (goal <= %.1f) %s\n",
        firstMb, sessionMb, sessionMb / firstMb, kGrowthGoal, sessionMb / firstMb <= kGrowthGoal ? "met" : "MISSED");
}
BENCHMARK(BM_AtRestConnected)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    const ProgramBenchApp environment(argc, argv);
    if (!environment.Ready())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
