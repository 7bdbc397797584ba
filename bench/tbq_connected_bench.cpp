// TBQ connected to a unit with nothing to do: the program started in this process as the user
// starts it (offscreen), a workspace with one device on the devicesim program's loopback port opened from
// "Datei" > "Öffnen...", the device chosen in the project tree, "Verbindung herstellen / beenden"
// and "Aktualisieren alle Eigenschaften" from the "Gerät" menu; then the program at rest while
// connected, after a session of further read-outs, and after the disconnection: processor time of
// every thread of the program in percent of one core, and the resident set. Goals: at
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
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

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

// The program's event loop for `seconds`; the processor time of every thread meanwhile, in
// percent of one core.
double RestPercent(double seconds) {
    const double cpu = bench::ProcessCpuSeconds();
    const double wall = bench::WallSeconds();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (bench::ProcessCpuSeconds() - cpu) / (bench::WallSeconds() - wall);
}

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
        RestPercent(2.0); // what the read-out left to do is done
        firstMb = ResidentMegabytes();
        connected = RestPercent(kRestSeconds);
        for (int readout = 0; readout < kSessionReadouts; ++readout)
            ReadOut(frame);
        RestPercent(2.0);
        afterUse = RestPercent(kRestSeconds);
        sessionMb = ResidentMegabytes();
        {
            // Whether the programs read stay on the sheet: "Nein".
            ModalResponder responder;
            responder.Expect(ModalKind::Dialog, IDNO);
            e2e::ChooseItem(frame, {"Ger\xC3\xA4t", "Verbindung herstellen / beenden"});
        }
        if (program.app.GetDocument()->IsDeviceConnected()) {
            state.SkipWithError("the device did not disconnect");
            return;
        }
        RestPercent(2.0);
        disconnected = RestPercent(kRestSeconds / 2);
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
