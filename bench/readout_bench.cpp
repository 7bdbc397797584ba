// The whole read-out (ReadAllFromConnectedDevice) of a simulated device on loopback holding the
// known configuration of the read-out tests and a program of one command or one to five full sheets, into the program
// view in its frame offscreen, through the real device server. It counts the read-out's requests
// and measures an echo round trip on the same connection; goal: the read-out's wall time within
// 1.3 x requests x one echo round trip, that is no wait of its own between requests. Each size is
// read out once unmeasured first, then measured in five runs taken in turns with the other sizes
// (in random order), and the least read-out of them counts: the load of a shared machine only adds. Beside the
// processor time, the process's instructions per entry, which that load does not move: the goal of a cost per entry
// flat within 20 % is judged on them where they are counted, on the time where not. A processor counter counts them
// in the runs themselves; where the machine has none, the bench first runs itself again under
// valgrind --tool=callgrind for the read-outs (two of each size, about a minute) and takes callgrind's counts. A second
// figure reads five full sheets (520 entries: the most whole sheets of these entries within the 32,766 bytes a
// working table may have) through the device session while every answer of the unit comes 5 ms late, and takes the
// longest gap between the ticks of a 10 ms timer of the UI thread meanwhile (goal: no stall of the event loop above 50
// ms).
#include "BenchClocks.h"
#include "BenchInstructionCounter.h"
#include "KnownDevice.h"
#include "ProgramViewHost.h"

#include "ApiCoreHandlers.h"
#include "BuildRegistrations.h"
#include "DeviceHandlers.h"

#include "afxwin/docview/DocViewCodes.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/device/CVARDOConnectionProxy.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/frame/CVARDOProgramToolBar.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Registry.h"
#include "win/TimeZones.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <regex>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using programviewtest::HostFrame;
using programviewtest::SheetView;

constexpr int kFirmware = 2517;
constexpr int kCommandsPerProgram = 104;
constexpr int kEchoes = 200;
// A working table has at most 32,766 bytes: five full sheets of these entries, not 1,000 entries.
constexpr int kStallEntries = 5 * kCommandsPerProgram;
constexpr double kRoundTripMs = 5;
constexpr int kTickMs = 10;
constexpr double kStallGoalMs = 50;
constexpr double kRatioGoal = 1.3;
// The most entries a working table of these entries takes.
constexpr int kMostEntries = 585;
// The device's turn-around before its reply is read, in every exchange of the link.
constexpr double kTurnAroundMs = 5;
constexpr double kWorkGoal = 3.0;
constexpr double kPerEntryTolerance = 0.2;
constexpr int kRunsPerSize = 5;
// One command, one to five full sheets, and the most a working table takes.
constexpr std::int64_t kReadoutSizes[] = {1,
                                          kCommandsPerProgram,
                                          2 * kCommandsPerProgram,
                                          3 * kCommandsPerProgram,
                                          4 * kCommandsPerProgram,
                                          kStallEntries,
                                          kMostEntries};
constexpr int kReadoutsPerRun = 5;

// Under valgrind the instructions are callgrind's count, which two read-outs of a size give as well as 25, and the
// times are valgrind's own.
int RunsPerSize() {
    return bench::BenchInstructionCounter::UnderValgrind() ? 1 : kRunsPerSize;
}
int ReadoutsPerRun() {
    return bench::BenchInstructionCounter::UnderValgrind() ? 2 : kReadoutsPerRun;
}

class BenchFrame : public HostFrame {
protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override { return Initialize(); }
};

using BenchDoc = programviewtest::FixtureDoc;

// Why the instructions could not be counted (empty when they were), and whether the kernel's are
// in the count, for the report's table.
std::string g_counterProblem;
bool g_countsKernel = false;
// The least instructions of each size's read-outs, counted by this bench run again under callgrind where the machine
// has no processor counter; empty where they were counted in the runs themselves or not at all.
std::map<int, double> g_callgrindCounts;

void Require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(what);
}

// The application with its own profile folder and the build's server registrations, the view in
// its frame with the program tool bar, and the document connected to the filled simulator.
class ConnectedView {
public:
    // `commands` state inputs, sheet after sheet.
    explicit ConnectedView(int commands) {
        setenv("XDG_CONFIG_HOME", m_folder.path().toLocal8Bit().constData(), 1);
        Require(zuktest::CopyBuildRegistrations(m_folder.path().toStdString()), "server registrations");
        HKEY key = nullptr;
        if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, win::kTimeZonesKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                           nullptr, &key, nullptr) == ERROR_SUCCESS)
            RegCloseKey(key);
        NYXVardoGlobalData::CreateInstance();
        m_app = std::make_unique<CVARDOManagerApp>();
        m_doc.m_bAutoDelete = FALSE;
        m_app->SetDocument(&m_doc);
        m_frame = new BenchFrame;
        m_frame->Create(nullptr, "Programme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1280, 960));
        m_app->m_pMainWnd = m_frame;
        view = new SheetView;
        m_doc.AddView(view);
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 860), m_frame, AFX_IDW_PANE_FIRST);
        Require(m_toolBar.CreateEx(m_frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM) &&
                    m_toolBar.LoadToolBar(IDR_VARDO_PROGRAM_TOOLBAR) &&
                    m_toolBar.CreateFolderTabCtrl(0, ID_VARDO_FOLDER_TAB_PLACE),
                "program tool bar");
        m_frame->SetActiveView(view);
        m_frame->ShowWindow(SW_SHOW);
        m_frame->RecalcLayout();
        view->OnInitialUpdate();

        sim::InstallDeviceHandlers(device);
        sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711;RFLO");
        Require(device.Start(), "simulator");
        Require(SUCCEEDED(m_doc.m_pVardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER)), "server");
        Require(m_doc.ReadAllVardoUnits(), "units");
        CVARDOInstructionLookup::SetCurrent(&m_doc.m_lookup);
        m_doc.m_pWorkSpace = new CVARDOWorkSpace;
        m_doc.m_pMainFrame = m_frame;
        m_doc.m_pView = view;
        CComPtr<IVardoConnection> connection;
        Require(SUCCEEDED(m_doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())),
                                                    CComBSTR(""), &connection)) &&
                    connection,
                "connection");
        m_doc.m_pConnection = connection;
        m_doc.m_bConnected = true;
        m_model = NYXAutoRelease<CVARDOTroviBox>(new CVARDOTroviBox);
        m_model->SetElementName("DEVICE_ROUTER");
        view->SetConnectedTroviBox(m_model);
        view->ConnectedUnit().m_nFirmwareVersion = kFirmware;
        CComBSTR board, firmware, company, serial;
        CComVariant result;
        connection->get_FirmwareVersion(&board, &firmware, &company, &serial, &result);
        Require(devicereadout::WriteKnownConfiguration(device, m_doc).empty(), "known configuration");
        WritePrograms(commands);
    }
    ~ConnectedView() {
        view->SetConnectedTroviBox(NYXAutoRelease<CVARDOTroviBox>());
        CVARDOInstructionLookup::SetCurrent(nullptr);
        m_doc.m_pConnection.Release();
        m_doc.m_bConnected = false;
        m_doc.m_pMainFrame = nullptr;
        m_doc.RemoveAll();
        m_frame->DestroyWindow();
        m_app->m_pMainWnd = nullptr;
        m_app->SetDocument(nullptr);
        QApplication::processEvents();
        m_doc.m_pVardo.Release();
        device.Stop();
        m_app.reset();
        NYXVardoGlobalData::ReleaseInstance();
    }

    // The mean echo round trip on the read-out's connection, in seconds.
    double EchoRoundTrip() {
        const auto start = std::chrono::steady_clock::now();
        for (int echo = 0; echo < kEchoes; ++echo) {
            CComBSTR answer;
            m_doc.m_pConnection->Echo(CComBSTR("x"), &answer);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kEchoes;
    }

    // From here on the view's calls go through the document's device session, as in the program.
    void ThroughSession() {
        m_doc.m_pConnection = CVARDOConnectionProxy::Create(m_doc.m_pSession, m_doc.m_pConnection);
    }

    // Every request code the unit has seen is answered `ms` late from now on.
    void AnswerLate(unsigned ms) {
        std::set<std::uint16_t> codes;
        for (const sim::SimFrame& request : device.Requests())
            codes.insert(request.code);
        for (std::uint16_t code : codes)
            device.InjectFault(code, sim::Fault{sim::FaultKind::LateAnswer, -1, ms});
    }

    SheetView* view = nullptr;
    sim::DeviceSimulator device;

private:
    void WritePrograms(int commands) {
        CComPtr<IWorkingTableSet> set;
        Require(SUCCEEDED(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER)), "set");
        for (int index = 0; index < commands; ++index) {
            const int program = index / kCommandsPerProgram;
            const int cell = index % kCommandsPerProgram;
            CVARDOWorkTableEntry entry(3);
            CString text;
            text.Format("%i", 100 + program * kCommandsPerProgram + cell);
            entry.SetId(text);
            entry.SetName("Eingang " + text);
            entry.SetXPosition(cell % 8);
            entry.SetYPosition(cell / 8);
            entry.SetZPosition(program);
            entry.SetLCDPosition(1);
            entry.SetTypeCycle("DEF_MINUTES");
            entry.SetCycle("1");
            CComPtr<IWorkingTableEntry> server;
            Require(SUCCEEDED(set->Add(RUD_READSTATE, &server)), "entry");
            server->put_FirmwareVersion(CComVariant(kFirmware));
            Require(entry.FillWorkingTableEntry(server, kFirmware), "fill");
        }
        CComVariant written;
        Require(SUCCEEDED(m_doc.m_pConnection->SetWorkingTable(set, &written)) && written.vt == VT_I2 &&
                    written.iVal == 1,
                "the unit did not take the working table");
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CVARDOManagerApp> m_app;
    BenchDoc m_doc;
    HostFrame* m_frame = nullptr;
    CVARDOProgramToolBar m_toolBar;
    NYXAutoRelease<CVARDOTroviBox> m_model;
};

// The argument: the commands of the device program (one, one to five full sheets, and the most
// a working table takes). Beside the wall time against requests x echo round trip, the read-out's
// own work: the processor time of the thread that runs it (the program's and the server's side of
// every exchange; the unit's simulator and the link's waits are not in it), against the round
// trips without the device's turn-around pause, which is the link's and stays. The first read-out
// is not measured: a user reads out from a program that has started, whose windows have laid out
// their texts (the font database loaded) and whose server has loaded its modules, and each
// further read-out replaces the programs the one before showed, as the user's next read-out
// does. Beside the work, the instructions the whole process retires in the read-out (every
// thread: the unit's simulator and the server's as well), a figure the load of a shared machine
// does not move. The least read-out of the run counts, wall time, work and instructions alike.
void BM_ReadAllFromConnectedDevice(benchmark::State& state) {
    ConnectedView connected(static_cast<int>(state.range(0)));
    if (!connected.view->ReadAllFromConnectedDevice()) {
        state.SkipWithError("the read-out failed");
        return;
    }
    const double echo = connected.EchoRoundTrip();
    std::size_t requests = 0;
    double seconds = std::numeric_limits<double>::infinity();
    double work = std::numeric_limits<double>::infinity();
    double instructions = std::numeric_limits<double>::infinity();
    bench::BenchInstructionCounter counter;
    for (auto _ : state) {
        const std::size_t before = connected.device.Requests().size();
        const bool counting = counter.Start();
        const auto start = std::chrono::steady_clock::now();
        const double cpu = bench::ThreadCpuSeconds();
        if (!connected.view->ReadAllFromConnectedDevice()) {
            state.SkipWithError("the read-out failed");
            return;
        }
        work = std::min(work, bench::ThreadCpuSeconds() - cpu);
        const std::uint64_t counted = counter.Stop();
        if (counting)
            instructions = std::min(instructions, static_cast<double>(counted));
        seconds = std::min(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        requests = connected.device.Requests().size() - before;
    }
    const double pauses = static_cast<double>(requests) * kTurnAroundMs / 1e3;
    const double linkFloor = static_cast<double>(requests) * std::max(echo - kTurnAroundMs / 1e3, 1e-6);
    state.counters["requests"] = static_cast<double>(requests);
    state.counters["echo_us"] = echo * 1e6;
    state.counters["ratio"] = seconds / (static_cast<double>(requests) * echo);
    state.counters["goal"] = kRatioGoal;
    state.counters["work_ms"] = work * 1e3;
    state.counters["floor_ms"] = linkFloor * 1e3;
    state.counters["work_x_floor"] = work / linkFloor;
    state.counters["pause_share"] = pauses / seconds;
    g_counterProblem = counter.Problem();
    g_countsKernel = counter.CountsKernel();
    if (g_counterProblem.empty())
        state.counters["instructions"] = instructions;
}
BENCHMARK(BM_ReadAllFromConnectedDevice)
    ->ArgsProduct({{std::begin(kReadoutSizes), std::end(kReadoutSizes)}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(ReadoutsPerRun())
    ->Repetitions(RunsPerSize());

// The longest time the UI thread's event loop went without serving a 10 ms timer while `work`
// ran, in milliseconds.
template <typename Work> double LongestTickGap(Work&& work) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double longest = 0;
    const auto tick = [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    };
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(kTickMs);
    work();
    tick();
    timer.stop();
    return longest;
}

// The read-out of five full sheets through the device session with 5 ms round trips, three times,
// the longest gap of them taken; the first, unmeasured read-out finds the request codes that are
// then answered late enough for a 5 ms round trip.
void BM_ReadoutEventLoopStall(benchmark::State& state) {
    if (bench::BenchInstructionCounter::UnderValgrind()) {
        state.SkipWithError("not under valgrind: the event loop's gaps would be valgrind's");
        return;
    }
    ConnectedView connected(kStallEntries);
    connected.ThroughSession();
    if (!connected.view->ReadAllFromConnectedDevice()) {
        state.SkipWithError("the read-out failed");
        return;
    }
    // The loopback link has a round trip of its own; the unit's answers come late by the rest.
    const double ownMs = connected.EchoRoundTrip() * 1e3;
    connected.AnswerLate(static_cast<unsigned>(std::max(0.0, kRoundTripMs - ownMs) + 0.5));
    const double roundTripMs = connected.EchoRoundTrip() * 1e3;
    double worst = 0;
    bool read = true;
    for (auto _ : state)
        worst = std::max(worst, LongestTickGap([&] { read = connected.view->ReadAllFromConnectedDevice() && read; }));
    if (!read) {
        state.SkipWithError("the read-out failed");
        return;
    }
    state.counters["worst_gap_ms"] = worst;
    state.counters["goal_ms"] = kStallGoalMs;
    state.counters["round_trip_ms"] = roundTripMs;
}
BENCHMARK(BM_ReadoutEventLoopStall)->Unit(benchmark::kMillisecond)->Iterations(3);

// The console's report, then for each size of program the read-out's work beside the link's
// floor and the pause's share of the wall time, and the work and the instructions per entry above
// the one-entry read-out against those of the 104-entry one, each beside its goal.
class ReadoutReporter : public benchmark::ConsoleReporter {
public:
    // `whyNotCounted`: why the run under callgrind could not count the instructions, where one was tried.
    explicit ReadoutReporter(std::string whyNotCounted)
        : ConsoleReporter(OO_Tabular), m_whyNotCounted(std::move(whyNotCounted)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto work = run.counters.find("work_ms");
            if (run.error_occurred || run.run_type != Run::RT_Iteration || work == run.counters.end())
                continue;
            // The least of the size's runs, with the floor and the share of that run.
            Row& row = m_rows[std::stoi(run.run_name.args)];
            if (row.runs++ > 0 && work->second.value >= row.work)
                continue;
            row.work = work->second.value;
            row.floor = run.counters.at("floor_ms").value;
            row.pauseShare = run.counters.at("pause_share").value;
        }
        // The least count of the size's runs, whichever run had the least work.
        for (const Run& run : runs) {
            const auto instructions = run.counters.find("instructions");
            if (run.error_occurred || run.run_type != Run::RT_Iteration || instructions == run.counters.end())
                continue;
            Row& row = m_rows[std::stoi(run.run_name.args)];
            row.instructions = std::min(row.instructions, instructions->second.value);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        const bool byCallgrind = !g_callgrindCounts.empty();
        for (const auto& [entries, instructions] : g_callgrindCounts)
            if (const auto row = m_rows.find(entries); row != m_rows.end())
                row->second.instructions = instructions;
        const bool counted = g_counterProblem.empty() || byCallgrind;
        const bool valgrind = bench::BenchInstructionCounter::UnderValgrind();
        out << "\n   the least of " << RunsPerSize() * ReadoutsPerRun()
            << " read-outs per size; per entry: above the one-entry read-out, against " << kCommandsPerProgram
            << " entries (goal within " << kPerEntryTolerance * 100 << " %), judged on the "
            << (counted ? "instructions" : "work's time") << "\n";
        if (valgrind)
            out << "   under valgrind: the times are valgrind's, not the program's; the instructions are callgrind's\n";
        else if (byCallgrind)
            out << "   instructions: counted by this bench run again under callgrind, the processor having no counter "
                   "here\n";
        else if (!counted)
            out << "   instructions: " << g_counterProblem << (m_whyNotCounted.empty() ? "" : "; " + m_whyNotCounted)
                << "; the work's figures stand alone\n";
        out << "   entries  work ms  link floor ms  work/floor (goal <= " << kWorkGoal
            << ")  pause share  work us/entry  against      instructions/entry ("
            << (!counted                  ? "none"
                : valgrind || byCallgrind ? "user, callgrind"
                : g_countsKernel          ? "user and kernel"
                                          : "user")
            << ")  against\n";
        const double workReference = PerEntry(kCommandsPerProgram, &Row::work) * 1e3;
        const double countReference = PerEntry(kCommandsPerProgram, &Row::instructions);
        for (const auto& [entries, row] : m_rows) {
            const double each = PerEntry(entries, &Row::work) * 1e3;
            const double eachCount = PerEntry(entries, &Row::instructions);
            const char* workVerdict = row.work / row.floor <= kWorkGoal ? "met" : "MISSED";
            char line[320];
            std::snprintf(
                line, sizeof line, "%10d %8.1f %14.1f %9.2fx %-14s %10.0f %% %14.1f %8.2f %-6s %18.0f %8.2f %s\n",
                entries, row.work, row.floor, row.work / row.floor, valgrind ? "n/a" : workVerdict,
                row.pauseShare * 100, each, each / workReference, counted ? "-" : Verdict(each / workReference),
                eachCount, eachCount / countReference, counted ? Verdict(eachCount / countReference) : "n/a");
            out << line;
        }
    }

private:
    struct Row {
        int runs = 0;
        double work = 0;
        double floor = 0;
        double pauseShare = 0;
        double instructions = std::numeric_limits<double>::infinity();
    };

    // The figure's growth per entry from the one-entry read-out to `entries`; not a number where
    // either row or the figure is missing.
    double PerEntry(int entries, double Row::*figure) const {
        const auto one = m_rows.find(1);
        const auto row = m_rows.find(entries);
        if (one == m_rows.end() || row == m_rows.end() || entries <= 1)
            return std::nan("");
        const double grown = row->second.*figure - one->second.*figure;
        return std::isfinite(grown) ? grown / (entries - 1) : std::nan("");
    }

    static const char* Verdict(double against) {
        if (std::isnan(against))
            return "-";
        return std::abs(against - 1) <= kPerEntryTolerance ? "met" : "MISSED";
    }

    std::map<int, Row> m_rows;
    std::string m_whyNotCounted;
};

// The read-outs' size in a run's name ("BM_ReadAllFromConnectedDevice/104/iterations:2/repeats:1"), 0 for another.
int ReadoutSize(const QString& runName) {
    const QStringList parts = runName.split('/');
    return parts.size() > 1 && parts[0] == "BM_ReadAllFromConnectedDevice" ? parts[1].toInt() : 0;
}

// Runs this bench again under valgrind --tool=callgrind for the read-outs that `filter` selects, in a folder of its
// own for callgrind's files, and keeps the least count of each size; says why where it could not.
std::string CountUnderCallgrind(const std::string& filter) {
    const QString valgrind = QStandardPaths::findExecutable("valgrind");
    if (valgrind.isEmpty())
        return "valgrind, which counts them here, is not installed";
    QTemporaryDir folder;
    const QString counts = folder.filePath("counts.json");
    QProcess child;
    child.setWorkingDirectory(folder.path());
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    std::fprintf(stdout, "counting the read-outs' instructions under callgrind first (about a minute)\n");
    std::fflush(stdout);
    child.start(valgrind, {"--tool=callgrind", QCoreApplication::applicationFilePath(),
                           QString::fromStdString("--benchmark_filter=" + filter), "--benchmark_out=" + counts,
                           "--benchmark_out_format=json"});
    constexpr int kChildDeadlineMs = 20 * 60 * 1000;
    if (!child.waitForFinished(kChildDeadlineMs) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        child.kill();
        return "the run under callgrind did not end well";
    }
    QFile file(counts);
    if (!file.open(QIODevice::ReadOnly))
        return "the run under callgrind wrote no figures";
    for (const QJsonValue run : QJsonDocument::fromJson(file.readAll())["benchmarks"].toArray()) {
        const int size = ReadoutSize(run["run_name"].toString());
        if (size == 0 || run["error_occurred"].toBool() || !run["instructions"].isDouble())
            continue;
        const double counted = run["instructions"].toDouble();
        const auto [known, added] = g_callgrindCounts.emplace(size, counted);
        if (!added)
            known->second = std::min(known->second, counted);
    }
    return g_callgrindCounts.empty() ? "the run under callgrind counted none" : "";
}

// Whether the read-outs' instructions are to be counted under callgrind before the runs: the machine has no processor
// counter, the bench does not run under valgrind already, and the filter selects read-outs.
bool CountsUnderCallgrind(const std::string& filter) {
    if (bench::BenchInstructionCounter::UnderValgrind())
        return false;
    bench::BenchInstructionCounter probe;
    const bool counts = probe.Start();
    probe.Stop();
    if (counts || filter[0] == '-')
        return false;
    const std::regex selected(filter);
    for (int size : kReadoutSizes)
        if (std::regex_search("BM_ReadAllFromConnectedDevice/" + std::to_string(size), selected))
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    // The sizes' runs in turns, so that a spell of load on the machine falls on all of them; the
    // command line may still say otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "all" || filter == ".")
        filter = "ReadAll";
    std::string whyNotCounted;
    if (CountsUnderCallgrind(filter))
        whyNotCounted = CountUnderCallgrind(filter);
    ReadoutReporter reporter(whyNotCounted);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
