// TBQ connected to a unit with nothing to do: the program started in this process as the user
// starts it (offscreen), a workspace with one device on the devicesim program's loopback port opened from
// "Datei" > "Öffnen...", the device chosen in the project tree, "Verbindung herstellen / beenden"
// and "Aktualisieren alle Eigenschaften" from the "Gerät" menu; then the program at rest while
// connected, after a session of further read-outs, and after the disconnection, in the program's
// own message loop with its idle passes: processor time of every thread of the program in
// percent of one core, and the resident set. Goals: at
// rest at most 0.3 % of a core connected and after use; the resident set after the session within
// 20 % of the one after the first read-out.
#include "BenchClocks.h"
#include "OneDeviceWorkspace.h"
#include "ProgramBenchApp.h"
#include "E2eProgram.h"
#include "UserHands.h"

#include "DevicesimProcess.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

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
constexpr double kRestSeconds = 20;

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
    void Rest(double seconds, double* percent = nullptr) { m_steps.push_back({nullptr, seconds, percent}); }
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
        double* percent;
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
            if (double* percent = m_steps[at].percent)
                *percent = 100.0 * (bench::ProcessCpuSeconds() - cpu) / (bench::WallSeconds() - wall);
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
    double connected = 0, afterUse = 0, disconnected = 0, firstMb = 0, sessionMb = 0;
    for (auto _ : state) {
        SessionInProgramLoop session;
        session.Rest(2.0); // what the read-out left to do is done
        session.Do([&] {
            firstMb = ResidentMegabytes();
            return true;
        });
        session.Rest(kRestSeconds, &connected);
        session.Do([&] {
            for (int readout = 0; readout < kSessionReadouts; ++readout)
                ReadOut(frame);
            return true;
        });
        session.Rest(2.0);
        session.Rest(kRestSeconds, &afterUse);
        session.Do([&] {
            sessionMb = ResidentMegabytes();
            // Whether the programs read stay on the sheet: "Nein".
            ModalResponder responder;
            responder.Expect(ModalKind::Dialog, IDNO);
            e2e::ChooseItem(frame, {"Ger\xC3\xA4t", "Verbindung herstellen / beenden"});
            return !program.app.GetDocument()->IsDeviceConnected();
        });
        session.Rest(2.0);
        session.Rest(kRestSeconds / 2, &disconnected);
        if (!session.Run(program)) {
            state.SkipWithError("the device did not disconnect");
            return;
        }
    }
    state.counters["connected_pct"] = connected;
    state.counters["after_use_pct"] = afterUse;
    state.counters["disconnected_pct"] = disconnected;
    state.counters["rss_first_MB"] = firstMb;
    state.counters["rss_session_MB"] = sessionMb;
    std::printf("\n   at rest, %% of a core (goal <= %.1f): connected %.3f %s, after %d read-outs %.3f %s, "
                "disconnected %.3f\n   resident set: after the first read-out %.1f MB, after the session %.1f MB: "
                "%.2fx (goal <= %.1f) %s\n",
                kIdleGoalPercent, connected, connected <= kIdleGoalPercent ? "met" : "MISSED", kSessionReadouts,
                afterUse, afterUse <= kIdleGoalPercent ? "met" : "MISSED", disconnected, firstMb, sessionMb,
                sessionMb / firstMb, kGrowthGoal, sessionMb / firstMb <= kGrowthGoal ? "met" : "MISSED");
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
