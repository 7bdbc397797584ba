// The chart view offscreen: ViewGraphic of one channel of 100,000 samples, the view range and
// scales computed again and the chart drawn at once into the view, in milliseconds (goal: within
// 50 ms).
#include "ProgramViewHost.h"

#include "AppTestSupport.h"
#include "afxwin/docview/CCreateContext.h"
#include "app/core/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOChannel.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kChartSamples = 100000;

// The document's workspace is the model's own.
class ChartBenchDoc : public CVARDOManagerDoc {
public:
    using CVARDOManagerDoc::m_pWorkSpace;
};

// The chart view in the program view's host frame over a workspace whose one device holds one
// channel of kChartSamples samples, shown in the chart.
class ChartBench {
public:
    ChartBench() {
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
        auto* series = new CVARDODataSimple;
        for (int sample = 0; sample < kChartSamples; ++sample)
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

private:
    apptest::ScopedConfigHome m_config;
    std::unique_ptr<CVARDOManagerApp> m_app;
    ChartBenchDoc m_doc;
    programviewtest::ViewHost m_host;
};

void BM_RedrawChartOf100000Samples(benchmark::State& state) {
    auto bench = std::make_unique<ChartBench>();
    for (auto _ : state)
        bench->chart->ViewGraphic();
    state.counters["samples"] = kChartSamples;
}
BENCHMARK(BM_RedrawChartOf100000Samples)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
