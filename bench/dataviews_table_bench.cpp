// The measured-data table offscreen: FillListCtrlWithValues of a program whose channel holds
// 100,000 samples, in milliseconds (goal: within 200 ms; the layer's report list has no virtual
// mode and its own benchmark allows 10 us a row).
#include "ProgramViewHost.h"

#include "AppTestSupport.h"
#include "afxwin/docview/CCreateContext.h"
#include "app/core/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOChannel.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kSamples = 100000;

// The program view's host frame with the table view beside it, the connected device holding one
// program with one channel of kSamples samples, shown in the table.
class TableBench {
public:
    TableBench() {
        NYXVardoGlobalData::CreateInstance();
        m_app = std::make_unique<CVARDOManagerApp>();
        m_doc.m_bAutoDelete = FALSE;
        m_app->SetDocument(&m_doc);
        if (!m_host.Open(*m_app, m_doc, CSize(1000, 700), false))
            std::abort();
        NYXAutoRelease<CVARDOTroviBox> device(new CVARDOTroviBox);
        device->SetId("DEV1");
        auto* program = new CVARDOProgram;
        program->SetId("1");
        program->SetName("Programm 1");
        program->SetIndex("1");
        auto* channel = new CVARDOChannel;
        channel->SetId("DEV1::1");
        channel->SetName("Temperatur");
        auto* series = new CVARDODataSimple;
        for (int sample = 0; sample < kSamples; ++sample)
            series->AddData(45745.0 + sample / 1440.0, 20.0 + sample % 100 * 0.1);
        channel->SetData(series);
        program->AddChannel(channel);
        device->AddChannelsProgram(program);
        m_host.view->SetConnectedTroviBox(device);
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        table = new CVARDOTableFormView;
        if (!table->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), m_host.frame, 4711,
                           &context))
            std::abort();
        static_cast<CView*>(table)->OnInitialUpdate();
        table->CheckButtonsStatus();
        if (!table->ViewProgramWithId("1") || table->GetTable()->GetItemCount() != kSamples)
            std::abort();
    }
    ~TableBench() {
        table->DestroyWindow();
        m_host.view->SetConnectedTroviBox(NYXAutoRelease<CVARDOTroviBox>());
        m_host.Close(*m_app);
        m_app->SetDocument(nullptr);
        QApplication::processEvents();
        m_app.reset();
        NYXVardoGlobalData::ReleaseInstance();
    }

    CVARDOTableFormView* table = nullptr;

private:
    apptest::ScopedConfigHome m_config;
    std::unique_ptr<CVARDOManagerApp> m_app;
    CVARDOManagerDoc m_doc;
    programviewtest::ViewHost m_host;
};

void BM_FillTableWith100000Samples(benchmark::State& state) {
    auto bench = std::make_unique<TableBench>();
    for (auto _ : state)
        if (!bench->table->FillListCtrlWithValues())
            state.SkipWithError("the fill failed");
    state.counters["rows"] = bench->table->GetTable()->GetItemCount();
}
BENCHMARK(BM_FillTableWith100000Samples)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
