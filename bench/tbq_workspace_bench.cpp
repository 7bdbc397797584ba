// TBQ with the workspaces of about 1.5, 15 and 150 MB (10, 100 and 1000 projects): the program
// started in this process as the user starts it (offscreen, the user-name prompt answered), the
// workspace opened from the File menu's recent list into its main window with both trees filled
// and the window painted, beside the floor, the document's read of the same file alone; then the
// program at rest with the workspace open, its processor time over a span of the event loop.
// Goals: the open within 1.5 times the floor at every size, and linear in the file (the table
// prints both costs per MB and how much faster than the floor's the open's grew from the size
// before), and at rest at most 0.3 % of a core
// (measured over 30 s at 150 MB, 10 s at the others). `--benchmark_filter=/10/` keeps to the
// smallest size.
//
// The open and its floor are measured alike, so that their ratio is the window's cost alone:
// both run in turns in the same process, each from the same state (no workspace in the window,
// the memory of the run before freed, the file in the cache), the same number of times, once the
// program's start is over (its splash picture gone). The table shows the least processor time of
// the runs for each (the machine's other load only ever adds to it), and as their ratio the median
// of the turns' own ratios, each open against the floor read right after it: a shared machine has
// spells of seconds in which the whole process runs up to 1.8 times slower, and the least open and
// the least floor may come from different spells, while an open and the read after it share one.
// The window's figure ends when the window has painted what the open left invalid, as the event
// loop paints it. The program has a runtime folder of its own, so that its named objects never
// meet those of another program of the desktop (which would take it for a second instance).
#include "BenchClocks.h"
#include "BenchStatistics.h"
#include "ProgramBenchApp.h"
#include "BenchWorkspace.h"

#include "AppTestSupport.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/ui/shell/CVARDOSplash.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "win/Registry.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kSettingsKey = "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings";
constexpr int kSizes[] = {10, 100, 1000};
constexpr double kOpenGoal = 1.5;
constexpr double kIdleGoalPercent = 0.3;
// Linear: the open's cost per MB grows from size to size no faster than the floor's, within 20 %.
constexpr double kGrowthGoal = 1.2;
// The open and its floor, each this many times in turns at a size: the least of the runs counts.
// The short opens take the most runs: a moment of the machine's other load is the larger part of
// a short run, and one high floor was enough to miss the growth goal at the next size. The longest
// take enough to outlast a burst of load that held all of five.
int TurnsAt(int projects) {
    return projects <= 10 ? 20 : projects <= 100 ? 10 : 7;
}

void SetSetting(const char* value, DWORD type, const void* data, DWORD size) {
    RegSetKeyValue(HKEY_CURRENT_USER, kSettingsKey, value, type, static_cast<const BYTE*>(data), size);
}

// Every event the program has posted handled, the idle pass included, and what is invalid
// painted, as the event loop paints it once the program waits. The frame's UpdateWindow alone is
// not that: it paints what is invalid at once, but handles none of what the open posted.
void Settle(CWnd* frame) {
    for (int pass = 0; pass < 4; ++pass)
        QApplication::processEvents(QEventLoop::AllEvents);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(afxwin::testing::WidgetOf(frame->GetSafeHwnd())->window(), &request);
    QApplication::processEvents(QEventLoop::AllEvents);
}

// The program's event loop for `seconds`.
void RunFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// The program's event loop for at most `seconds`, until `done` holds, asked every 10 ms; the
// longest the loop went without handling that timer, in ms.
double RunUntil(double seconds, const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    QTimer beat;
    double last = bench::WallSeconds();
    double longest = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const double now = bench::WallSeconds();
        longest = std::max(longest, now - last);
        last = now;
        if (done())
            loop.quit();
    });
    beat.start(10);
    loop.exec();
    return longest * 1000;
}

// The program, its settings and the workspace files in folders of the benchmark's own.
class Program {
public:
    Program() {
        const DWORD off = 0;
        SetSetting("AutoStartAppAssistant", REG_DWORD, &off, sizeof off);
        const std::string user = "Monteur";
        SetSetting("UserName", REG_SZ, user.c_str(), static_cast<DWORD>(user.size() + 1));
        SetSetting("SaveBackupDirectory", REG_SZ, m_backups.Path().c_str(),
                   static_cast<DWORD>(m_backups.Path().size() + 1));
        {
            CVARDOManagerAppCore writer;
            for (const int projects : kSizes)
                if (!bench::WriteWorkspaceFile(projects, PathOf(projects)))
                    std::abort();
        }
        m_app = std::make_unique<CVARDOManagerApp>();
        afxwin::testing::ModalResponder responder;
        responder.ExpectDriven(afxwin::ModalKind::Dialog,
                               [](HWND dialog) { ::SendMessage(dialog, WM_COMMAND, IDOK, 0); });
        m_started = m_app->InitInstance() != FALSE && Frame() != nullptr;
    }
    ~Program() {
        if (m_app->m_pMainWnd != nullptr && ::IsWindow(m_app->m_pMainWnd->GetSafeHwnd()))
            m_app->m_pMainWnd->DestroyWindow();
        m_app->ExitInstance();
    }

    bool Started() const { return m_started; }
    CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CVARDOManagerDoc* Document() const { return m_app->GetDocument(); }
    std::string PathOf(int projects) const {
        return m_folder.Path() + "/Liegenschaften-" + std::to_string(projects) + ".tbq";
    }
    double MegabytesOf(int projects) const {
        return static_cast<double>(std::filesystem::file_size(PathOf(projects))) / 1e6;
    }

    // The workspace of `projects` projects open in the window, as the recent list opens it.
    bool Open(int projects) {
        if (!Frame()->RecentFileOpen(PathOf(projects).c_str()))
            return false;
        Settle(Frame());
        const CVARDOWorkSpace* workspace = Document()->GetWorkSpace();
        return workspace != nullptr && workspace->GetCountProjects() == projects &&
               m_app->GetProjectTreeView()->GetTreeCtrl().GetCount() > static_cast<UINT>(projects);
    }
    void Close() {
        m_app->GetProjectTreeView()->CloseWorkspace();
        Settle(Frame());
    }
    std::string BackupPath() const { return m_backups.Path("WorkspaceBackup.TBQ"); }
    bool OpenedProjects(int projects) const {
        const CVARDOWorkSpace* workspace = Document()->GetWorkSpace();
        return workspace != nullptr && workspace->GetCountProjects() == projects;
    }

private:
    // Before anything of the program is made: its named objects are made under this folder.
    struct OwnRuntimeFolder {
        OwnRuntimeFolder() { setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1); }
        apptest::TempFolder folder{"tbq-workspace-bench-runtime"};
    } m_runtime;
    apptest::ScopedConfigHome m_config{apptest::ScopedConfigHome::BuildRegistrations};
    apptest::TempFolder m_folder{"tbq-workspace-bench"};
    apptest::TempFolder m_backups{"tbq-workspace-bench-backups"};
    std::unique_ptr<CVARDOManagerApp> m_app;
    bool m_started = false;
};

Program* gProgram = nullptr;

void Report(benchmark::State& state, int projects) {
    state.counters["file_MB"] = gProgram->MegabytesOf(projects);
}

void BM_OpenInMainWindow(benchmark::State& state) {
    const int projects = static_cast<int>(state.range(0));
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gProgram->Close();
        state.ResumeTiming();
        const double before = bench::ProcessCpuSeconds();
        if (!gProgram->Open(projects))
            state.SkipWithError("the workspace did not open in the window");
        cpu += bench::ProcessCpuSeconds() - before;
    }
    state.counters["cpu_ms"] = cpu * 1000 / static_cast<double>(state.iterations());
    Report(state, projects);
}

// The floor: the document reads the file into a workspace of its own, without any window, from
// the state the open starts from (the window's workspace closed).
void BM_DocumentOpenAlone(benchmark::State& state) {
    const int projects = static_cast<int>(state.range(0));
    const CString path = gProgram->PathOf(projects).c_str();
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gProgram->Close();
        state.ResumeTiming();
        const double before = bench::ProcessCpuSeconds();
        std::unique_ptr<CVARDOWorkSpace> read;
        if (!gProgram->Document()->ReadWorkSpaceFile(path, read) || read == nullptr ||
            read->GetCountProjects() != projects)
            state.SkipWithError("the document did not read the workspace");
        cpu += bench::ProcessCpuSeconds() - before;
        state.PauseTiming();
        read->RemoveAllProjects();
        read.reset();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu * 1000 / static_cast<double>(state.iterations());
    Report(state, projects);
}

// At rest with the workspace open: processor time of every thread over the span, in percent of
// one core. At 150 MB the span holds a tick of the backup timer (once a minute) after the first
// copy of the workspace was written; the longest stall of the window while that copy was
// written is reported beside it.
void BM_IdleWithWorkspace(benchmark::State& state) {
    const int projects = static_cast<int>(state.range(0));
    const bool withBackupTick = projects >= 1000;
    std::filesystem::remove(gProgram->BackupPath());
    gProgram->Close();
    if (!gProgram->Open(projects)) {
        state.SkipWithError("the workspace did not open in the window");
        return;
    }
    if (withBackupTick) {
        const double stall = RunUntil(75.0, [] { return std::filesystem::exists(gProgram->BackupPath()); });
        if (!std::filesystem::exists(gProgram->BackupPath())) {
            state.SkipWithError("no backup copy was written within 75 s");
            return;
        }
        state.counters["backup_stall_ms"] = stall;
        RunFor(45.0); // the next tick falls into the span
    } else {
        RunFor(2.0); // what the open left to do is done
    }
    const auto written = std::filesystem::exists(gProgram->BackupPath())
                             ? std::filesystem::last_write_time(gProgram->BackupPath())
                             : std::filesystem::file_time_type();
    double percent = 0;
    for (auto _ : state) {
        const double cpu = bench::ProcessCpuSeconds();
        const double wall = bench::WallSeconds();
        RunFor(withBackupTick ? 30.0 : 10.0);
        percent = 100.0 * (bench::ProcessCpuSeconds() - cpu) / (bench::WallSeconds() - wall);
    }
    state.counters["core_percent"] = percent;
    state.counters["copies_at_rest"] = std::filesystem::exists(gProgram->BackupPath()) &&
                                               std::filesystem::last_write_time(gProgram->BackupPath()) != written
                                           ? 1
                                           : 0;
    Report(state, projects);
}

// The console's report, then each size's open and floor in ms per MB with their ratio, the slope
// of the open's cost per MB against the size before, and the idle figure, each beside its goal.
class WorkspaceReporter : public benchmark::ConsoleReporter {
public:
    WorkspaceReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            Size& row = m_sizes[std::stoi(run.run_name.args)];
            row.megabytes = run.counters.at("file_MB").value;
            const auto idle = run.counters.find("core_percent");
            if (idle != run.counters.end())
                row.idlePercent = idle->second.value;
            else // processor time: the machine's other load leaves it as it is
                row.ms[run.run_name.function_name].push_back(run.counters.at("cpu_ms").value);
            if (run.run_name.function_name == "BM_OpenInMainWindow")
                row.ms[kMainThread].push_back(run.GetAdjustedCPUTime());
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << "\n   processor time of every thread, the least of " << TurnsAt(kSizes[0]) << ", " << TurnsAt(kSizes[1])
            << " and " << TurnsAt(kSizes[2])
            << " runs by size; open/floor: the median of the turns' ratios, each open against the floor read after "
               "it\n";
        out << "   file_MB  open ms  floor ms  open/floor (goal <= " << kOpenGoal
            << ")  open ms/MB  floor ms/MB  growth open/floor (goal <= " << kGrowthGoal
            << ")  idle % core (goal <= " << kIdleGoalPercent << ")\n";
        double previousRatio = std::nan("");
        for (const auto& [projects, row] : m_sizes) {
            const double open = Least(row, "BM_OpenInMainWindow") / row.megabytes;
            const double floor = Least(row, "BM_DocumentOpenAlone") / row.megabytes;
            const double ratio = TurnsRatio(row, "BM_OpenInMainWindow");
            // How much faster than the floor the open's cost per MB grew from the size before.
            const double growth = ratio / previousRatio;
            char line[260];
            std::snprintf(line, sizeof line, "%10.1f %8.1f %9.1f %9.2fx %-12s %10.2f %12.2f %8.2f %-22s %8.3f %s\n",
                          row.megabytes, open * row.megabytes, floor * row.megabytes, ratio,
                          Verdict(ratio <= kOpenGoal, ratio, ratio), open, floor, growth,
                          Verdict(growth <= kGrowthGoal, growth, growth), row.idlePercent,
                          Verdict(row.idlePercent <= kIdleGoalPercent, row.idlePercent, row.idlePercent));
            out << line;
            previousRatio = ratio;
        }
        // What of the open's processor time the main thread spent, which the user waits for;
        // the rest is the toolkit's helper threads that fill and blend large areas of a paint.
        out << "   file_MB  open ms on the main thread  /floor\n";
        for (const auto& [projects, row] : m_sizes) {
            char line[120];
            std::snprintf(line, sizeof line, "%10.1f %26.1f %7.2fx\n", row.megabytes, Least(row, kMainThread),
                          TurnsRatio(row, kMainThread));
            out << line;
        }
    }

private:
    struct Size {
        double megabytes = 0;
        double idlePercent = std::nan("");
        std::map<std::string, std::vector<double>> ms;
    };

    static double Least(const Size& row, const std::string& name) {
        const auto found = row.ms.find(name);
        if (found == row.ms.end() || found->second.empty())
            return std::nan("");
        return *std::min_element(found->second.begin(), found->second.end());
    }
    // The median of the turns' ratios of `name`'s runs to the floor's, each run against the floor
    // read right after it; not a number where the size has no such pairs.
    static double TurnsRatio(const Size& row, const std::string& name) {
        const auto runs = row.ms.find(name);
        const auto floors = row.ms.find("BM_DocumentOpenAlone");
        if (runs == row.ms.end() || floors == row.ms.end())
            return std::nan("");
        std::vector<double> ratios;
        for (std::size_t turn = 0; turn < std::min(runs->second.size(), floors->second.size()); ++turn)
            ratios.push_back(runs->second[turn] / floors->second[turn]);
        return bench::Median(std::move(ratios));
    }
    static const char* Verdict(bool met, double a, double b) {
        if (std::isnan(a) || std::isnan(b))
            return "-";
        return met ? "met" : "MISSED";
    }

    static constexpr const char* kMainThread = "main thread";
    std::map<int, Size> m_sizes;
};

} // namespace

int main(int argc, char** argv) {
    const ProgramBenchApp environment(argc, argv);
    if (!environment.Ready())
        return 1;
    Program program;
    if (!program.Started()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    // The start is over before anything is measured: the splash picture shows for its time
    // while the program already runs, and its frames would fall into the first opens.
    RunUntil(10.0, [] { return CVARDOSplash::ShownRect().IsRectEmpty() != FALSE; });
    if (!CVARDOSplash::ShownRect().IsRectEmpty()) {
        std::fprintf(stderr, "the splash picture did not go\n");
        return 1;
    }
    gProgram = &program;
    // Size by size: the open and its floor in turns, then the rest with that size open.
    for (const int projects : kSizes) {
        for (int turn = 0; turn < TurnsAt(projects); ++turn) {
            for (auto run : {&BM_OpenInMainWindow, &BM_DocumentOpenAlone}) {
                const char* name = run == &BM_OpenInMainWindow ? "BM_OpenInMainWindow" : "BM_DocumentOpenAlone";
                benchmark::RegisterBenchmark(name, run)->Arg(projects)->Unit(benchmark::kMillisecond)->Iterations(1);
            }
        }
        benchmark::RegisterBenchmark("BM_IdleWithWorkspace", &BM_IdleWithWorkspace)
            ->Arg(projects)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    WorkspaceReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    gProgram = nullptr;
    return 0;
}
