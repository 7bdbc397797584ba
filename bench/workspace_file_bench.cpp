// The workspace file at three sizes (about 1.5, 15 and 150 MB: 10, 100 and 1000 projects, each
// with two buildings of two devices with their settings, and on the first device the global
// time program of 100 lines), opened through the document and saved through it, beside a bare
// libxml2 SAX pass over the same file and a bare write of its bytes (temporary file, flush,
// rename, as the save replaces the file). Goals: open within 3 times the bare SAX pass and save
// within 2 times the bare write, at every size, so that both stay linear in the file's size.
// After the runs a table gives each size's cost per MB and the ratios beside the goals. Each
// size runs each case five times over, a case and its floor in turns (open, SAX pass, open, ...;
// the largest size one open a turn, the others as many as a third of a second takes), and the
// table takes the medians: this machine's speed, and its disk's flush, drift over the seconds
// that these runs take, and taken in turns a case and its floor see the same machine.
// `--benchmark_filter=/10/` keeps to the smallest size.
#include "BenchStatistics.h"
#include "BenchWorkspace.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOWorkSpace.h"
#include "win/ReplaceFileContent.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using bench::BenchDoc;
using bench::MakeWorkspace;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The program's settings in a folder of the benchmark's own; the workspace file of `projects`
// projects written once by the document itself.
struct Setup {
    explicit Setup(int projects) : projects(projects) {
        char pattern[] = "/tmp/workspace-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app = std::make_unique<CVARDOManagerAppCore>();
        doc = std::make_unique<BenchDoc>();
        path = folder + "/Liegenschaften.tbq";
        doc->Take(MakeWorkspace(projects));
        if (!doc->SaveAllInFile(path.c_str()))
            std::abort();
        bytes = ReadFile(path);
        app->SetWorkspaceFileName(path.c_str());
    }
    ~Setup() {
        doc.reset();
        app.reset();
        std::filesystem::remove_all(folder);
    }

    int projects;
    std::string folder;
    std::string path;
    std::string bytes;
    std::unique_ptr<CVARDOManagerAppCore> app;
    std::unique_ptr<BenchDoc> doc;
};

// One size at a time: the cases of a size run together, and the largest model is not kept
// beside the others.
Setup& Shared(int projects) {
    static std::unique_ptr<Setup> setup;
    if (setup == nullptr || setup->projects != projects) {
        setup.reset();
        setup = std::make_unique<Setup>(projects);
    }
    return *setup;
}

void Report(benchmark::State& state, const Setup& setup) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.bytes.size()));
    state.counters["file_MB"] = static_cast<double>(setup.bytes.size()) / 1e6;
}

void BM_OpenWorkspace(benchmark::State& state) {
    Setup& setup = Shared(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        setup.doc->Close();
        state.ResumeTiming();
        if (!setup.doc->Open() || setup.doc->WorkSpace() == nullptr ||
            setup.doc->WorkSpace()->GetCountProjects() != setup.projects)
            state.SkipWithError("the workspace did not open whole");
    }
    Report(state, setup);
}

// Counts what the parser hands over, so that the pass is not optimised away.
struct SaxCounts {
    long elements = 0;
    long textBytes = 0;
};

void BM_BareSaxPass(benchmark::State& state) {
    Setup& setup = Shared(static_cast<int>(state.range(0)));
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = [](void* counts, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int,
                                int, const xmlChar**) { ++static_cast<SaxCounts*>(counts)->elements; };
    handler.characters = [](void* counts, const xmlChar*, int length) {
        static_cast<SaxCounts*>(counts)->textBytes += length;
    };
    for (auto _ : state) {
        SaxCounts counts;
        if (xmlSAXUserParseFile(&handler, &counts, setup.path.c_str()) != 0 || counts.elements == 0)
            state.SkipWithError("the file did not parse");
        benchmark::DoNotOptimize(counts);
    }
    Report(state, setup);
}

void BM_SaveWorkspace(benchmark::State& state) {
    Setup& setup = Shared(static_cast<int>(state.range(0)));
    setup.doc->Close();
    if (!setup.doc->Open())
        state.SkipWithError("the workspace did not open");
    const std::string target = setup.folder + "/saved.tbq";
    for (auto _ : state) {
        if (!setup.doc->SaveAllInFile(target.c_str()))
            state.SkipWithError("the save failed");
    }
    Report(state, setup);
}

void BM_BareWrite(benchmark::State& state) {
    Setup& setup = Shared(static_cast<int>(state.range(0)));
    const std::string target = setup.folder + "/written.tbq";
    for (auto _ : state) {
        if (!win::ReplaceFileContent(target, setup.bytes, win::ReplaceMode::OwnerOnly))
            state.SkipWithError("the write failed");
    }
    Report(state, setup);
}

constexpr double kOpenGoal = 3.0;
constexpr double kSaveGoal = 2.0;
constexpr int kTurns = 5;

// The console's report, and after it each size's milliseconds per MB of the file for the four
// cases with the ratios of open to the SAX pass and of save to the bare write; a case that did
// not run shows as such.
class CostPerMegabyteReporter : public benchmark::ConsoleReporter {
public:
    CostPerMegabyteReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto size = run.counters.find("file_MB");
            if (run.error_occurred || run.run_type != Run::RT_Iteration || size == run.counters.end())
                continue;
            Size& row = m_sizes[std::stoi(run.run_name.args)];
            row.megabytes = size->second.value;
            row.msPerMegabyte[run.run_name.function_name].push_back(run.GetAdjustedRealTime() / size->second.value);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << "\n   file_MB  open ms/MB   SAX ms/MB  open/SAX (goal <= " << kOpenGoal
            << ")  save ms/MB  write ms/MB  save/write (goal <= " << kSaveGoal << ")\n";
        for (const auto& [projects, row] : m_sizes) {
            const double open = row.Median("BM_OpenWorkspace");
            const double sax = row.Median("BM_BareSaxPass");
            const double save = row.Median("BM_SaveWorkspace");
            const double write = row.Median("BM_BareWrite");
            char line[200];
            std::snprintf(line, sizeof line, "%10.1f %11.2f %11.2f %s %11.2f %12.2f %s\n", row.megabytes, open, sax,
                          Ratio(open, sax, kOpenGoal).c_str(), save, write, Ratio(save, write, kSaveGoal).c_str());
            out << line;
        }
        for (const auto& [projects, row] : m_sizes)
            if (row.Runs() > 1)
                out << "   the figures of " << row.megabytes << " MB are the medians of " << row.Runs()
                    << " runs, each case taken in turns with its floor\n";
    }

private:
    struct Size {
        double megabytes = 0;
        std::map<std::string, std::vector<double>> msPerMegabyte;

        // The median of a case's runs; NaN when it did not run.
        double Median(const std::string& name) const {
            const auto found = msPerMegabyte.find(name);
            return found == msPerMegabyte.end() ? std::nan("") : bench::Median(found->second);
        }
        std::size_t Runs() const {
            std::size_t most = 0;
            for (const auto& [name, runs] : msPerMegabyte)
                most = std::max(most, runs.size());
            return most;
        }
    };

    static std::string Ratio(double cost, double floor, double goal) {
        char text[40];
        if (std::isnan(cost) || std::isnan(floor))
            std::snprintf(text, sizeof text, "%10s %-12s", "-", "not run");
        else
            std::snprintf(text, sizeof text, "%9.2fx %-12s", cost / floor, cost / floor <= goal ? "met" : "MISSED");
        return text;
    }

    std::map<int, Size> m_sizes;
};

} // namespace

int main(int argc, char** argv) {
    // Size by size, so that each workspace is made once; each case five times over, in turns
    // with its floor, the largest once a turn.
    using Case = std::pair<const char*, void (*)(benchmark::State&)>;
    const std::pair<Case, Case> pairs[] = {
        {{"BM_OpenWorkspace", &BM_OpenWorkspace}, {"BM_BareSaxPass", &BM_BareSaxPass}},
        {{"BM_SaveWorkspace", &BM_SaveWorkspace}, {"BM_BareWrite", &BM_BareWrite}}};
    for (const int projects : {10, 100, 1000}) {
        for (const auto& [measured, floor] : pairs) {
            for (int turn = 0; turn < kTurns; ++turn) {
                for (const auto& [name, run] : {measured, floor}) {
                    benchmark::internal::Benchmark* bench =
                        benchmark::RegisterBenchmark(name, run)->Arg(projects)->Unit(benchmark::kMillisecond);
                    if (projects == 1000)
                        bench->Iterations(1);
                    else
                        bench->MinTime(0.3);
                }
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CostPerMegabyteReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
