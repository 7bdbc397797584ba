// The workspace file: a workspace of 100 projects, each with two buildings of two devices with
// their settings, and on the first device the global time program of 100 lines, opened through
// the document and saved through it, beside a bare libxml2 SAX pass over the same file and a bare
// write of its bytes (temporary file, flush, rename, as the save replaces the file). Goal: open
// and save each within 1.5 times their bare pass. Run as
//   workspace_file_bench --benchmark_counters_tabular=true
// and compare BM_OpenWorkspace with BM_BareSaxPass and BM_SaveWorkspace with BM_BareWrite.
#include "app/core/CVARDOManagerAppCore.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"
#include "win/ReplaceFileContent.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kProjects = 100;
constexpr int kBuildings = 2;
constexpr int kDevices = 2;
constexpr int kProgramLines = 100;

// The document as the program has it after its start: initialised, with no frame to redraw.
class BenchDoc : public CVARDOManagerDoc {
public:
    BenchDoc() { m_bInitialized = TRUE; }
    CVARDOWorkSpace* WorkSpace() const { return m_pWorkSpace; }
    void Take(CVARDOWorkSpace* workspace) {
        Close();
        m_pWorkSpace = workspace;
    }
    void Close() {
        if (m_pWorkSpace == nullptr)
            return;
        m_pWorkSpace->RemoveAllProjects();
        delete m_pWorkSpace;
        m_pWorkSpace = nullptr;
    }
};

CString Text(const char* format, int number) {
    CString text;
    text.Format(format, number);
    return text;
}

void FillSettings(CVARDOTroviBox& device, int number) {
    CVARDOConfigurationCollection& configuration = *device.GetConfigurationCollection();
    NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration.GetTcpIp();
    tcpIp->SetHostName(device.GetName());
    tcpIp->SetMacAddress(Text("00:0A:14:1E:%02X:00", number % 256));
    tcpIp->SetDefaultIP(Text("10.0.%i.10", number % 256));
    tcpIp->SetDefaultNetmask("255.255.255.0");
    tcpIp->SetDefaultRouter("10.0.0.1");
    tcpIp->SetDomain("liegenschaften.example");
    CVARDOEmailTargets& email = *configuration.GetEmailTargets();
    email.SetLoginServer("mail.example");
    email.SetLoginName(Text("zentrale%i", number));
    email.SetLoginPassword("geheim");
    email.SetEmailFrom("zentrale@example");
    email.SetLanguage("Deutsch");
    CVARDOTime& time = *configuration.GetTime();
    time.SetTimeZone(60);
    time.SetDisplayTimeZone(12);
    time.SetSntp1("ntp1.example");
    time.SetUseSntp(TRUE);
    CVARDOErrorState& errors = *configuration.GetErrorState();
    errors.SetDurationRelay1("60");
    errors.SetSignalAtRelay1(TRUE);
    errors.SetCheckEmail1(TRUE);
}

void FillProgram(CVARDOTroviBox& device) {
    CVARDOGlobalTimer& timer = *device.GetConfigurationCollection()->GetGlobalTimer();
    for (int line = 1; line <= kProgramLines; ++line) {
        auto* entry = new CVARDOWeekTimerValueConfig();
        entry->Initialize();
        entry->SetIndex(Text("%i", line));
        entry->SetTimerId(65020 + line % 20);
        entry->SetName(Text("Heizkreis %i", line));
        entry->SetValue(Text("%i.5", line % 30));
        entry->SetDay(line % 7, true);
        entry->SetTimer(line % 6, true);
        timer.AddWeekValueConfig(entry);
    }
}

CVARDOWorkSpace* MakeWorkspace() {
    auto* workspace = new CVARDOWorkSpace();
    workspace->SetName("Liegenschaften");
    int devices = 0;
    for (int p = 0; p < kProjects; ++p) {
        auto* project = new CVARDOProject();
        project->SetName(Text("Schule %i", p));
        project->SetParentId(workspace->GetId());
        project->SetParentType("WORKSPACE");
        for (int b = 0; b < kBuildings; ++b) {
            auto* building = new CVARDOBuilding();
            building->SetName(Text("Haus %i", b));
            building->SetTown("Bern");
            building->SetStreet(Text("Schulweg %i", p));
            building->SetParentId(project->GetId());
            building->SetParentType("PROJECT");
            for (int d = 0; d < kDevices; ++d) {
                NYXAutoRelease<CVARDOTroviBox> device(new CVARDOTroviBox());
                device->SetElementName("DEVICE_ROUTER");
                device->SetName(Text("Davovizadeva_%i", ++devices));
                device->SetParentId(building->GetId());
                device->SetParentType("BUILDING");
                FillSettings(*device.get(), devices);
                if (b == 0 && d == 0)
                    FillProgram(*device.get());
                building->AddDevice(device);
            }
            project->AddBuilding(building);
        }
        workspace->AddProject(project);
    }
    return workspace;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The program's settings in a folder of the benchmark's own; the workspace file written once by
// the document itself.
struct Setup {
    Setup() {
        char pattern[] = "/tmp/workspace-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app = std::make_unique<CVARDOManagerAppCore>();
        doc = std::make_unique<BenchDoc>();
        path = folder + "/Liegenschaften.tbq";
        doc->Take(MakeWorkspace());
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

    std::string folder;
    std::string path;
    std::string bytes;
    std::unique_ptr<CVARDOManagerAppCore> app;
    std::unique_ptr<BenchDoc> doc;
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

void Report(benchmark::State& state, const Setup& setup) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.bytes.size()));
    state.counters["file_MB"] = static_cast<double>(setup.bytes.size()) / 1e6;
}

void BM_OpenWorkspace(benchmark::State& state) {
    Setup& setup = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        setup.doc->Close();
        state.ResumeTiming();
        if (!setup.doc->Open() || setup.doc->WorkSpace() == nullptr ||
            setup.doc->WorkSpace()->GetCountProjects() != kProjects)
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
    Setup& setup = Shared();
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = [](void* counts, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**,
                                int, int, const xmlChar**) { ++static_cast<SaxCounts*>(counts)->elements; };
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
    Setup& setup = Shared();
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
    Setup& setup = Shared();
    const std::string target = setup.folder + "/written.tbq";
    for (auto _ : state) {
        if (!win::ReplaceFileContent(target, setup.bytes, win::ReplaceMode::OwnerOnly))
            state.SkipWithError("the write failed");
    }
    Report(state, setup);
}

BENCHMARK(BM_OpenWorkspace)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareSaxPass)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveWorkspace)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
