// The chart view offscreen: ViewGraphic of one channel of 100,000 and of 1,000,000 samples, the
// view range and scales computed again and the chart drawn at once into the view, in milliseconds
// (goal: within 50 ms for the million), beside its floor, one bare pass over the samples that
// reads each date and value ("x_floor": the redraw's time over the pass's).
#include "ProgramViewHost.h"

#include "AppTestSupport.h"
#include "afxwin/docview/CCreateContext.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOBuilding.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

// The document's workspace is the model's own.
class ChartBenchDoc : public CVARDOManagerDoc {
public:
    using CVARDOManagerDoc::m_pWorkSpace;
};

// The chart view in the program view's host frame over a workspace whose one device holds one
// channel of `samples` samples, shown in the chart.
class ChartBench {
public:
    explicit ChartBench(int samples) {
        NYXVardoGlobalData::CreateInstance();
        m_app = std::make_unique<CVARDOManagerApp>();
        m_doc.m_bAutoDelete = FALSE;
        m_app->SetDocument(&m_doc);
        if (!m_host.Open(*m_app, m_doc, CSize(1000, 700), false))
            std::abort();
        m_doc.m_pWorkSpace = new CVARDOWorkSpace();
        auto* project = new CVARDOProject;
        m_doc.m_pWorkSpace->AddProject(project);
        auto* building = new CVARDOBuilding;
        project->AddBuilding(building);
        NYXAutoRelease<CVARDOTroviBox> device(new CVARDOTroviBox);
        device->SetId("DEV1");
        building->AddDevice(device);
        auto* program = new CVARDOProgram;
        program->SetId("1");
        program->SetIndex("1");
        auto* channel = new CVARDOChannel;
        channel->SetId("DEV1::1");
        channel->SetName("Temperatur");
        channel->SetType("DEF_READ_TEMP");
        series = new CVARDODataSimple;
        for (int sample = 0; sample < samples; ++sample)
            series->AddData(45745.0 + sample / 1440.0, 20.0 + sample % 100 * 0.1);
        channel->SetData(series);
        program->AddChannel(channel);
        device->AddChannelsProgram(program);
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        chart = new CVARDOGraphicFormView;
        if (!chart->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), m_host.frame, 4712,
                           &context))
            std::abort();
        static_cast<CView*>(chart)->OnInitialUpdate();
        chart->AddChannel("DEV1::1");
        if (chart->GetChannelList()->GetItemCount() != 1)
            std::abort();
    }
    ~ChartBench() {
        chart->DestroyWindow();
        m_host.Close(*m_app);
        m_app->SetDocument(nullptr);
        QApplication::processEvents();
        m_app.reset();
        NYXVardoGlobalData::ReleaseInstance();
    }

    CVARDOGraphicFormView* chart = nullptr;
    CVARDODataSimple* series = nullptr; // the channel's

private:
    apptest::ScopedConfigHome m_config;
    std::unique_ptr<CVARDOManagerApp> m_app;
    ChartBenchDoc m_doc;
    programviewtest::ViewHost m_host;
};

// One pass over the series reading what the chart reads of each sample.
double BarePassSeconds(const CVARDODataSimple& series) {
    const auto start = std::chrono::steady_clock::now();
    double sum = 0;
    for (int i = 0; i < series.GetCount(); ++i)
        sum += series.GetDateAt(static_cast<unsigned>(i)) + series.GetRawValueAt(static_cast<unsigned>(i));
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RedrawChart(benchmark::State& state) {
    const int samples = static_cast<int>(state.range(0));
    auto bench = std::make_unique<ChartBench>(samples);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        bench->chart->ViewGraphic();
    const double redraw = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                          static_cast<double>(state.iterations());
    state.counters["samples"] = samples;
    state.counters["x_floor"] = redraw / BarePassSeconds(*bench->series);
}
BENCHMARK(BM_RedrawChart)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
