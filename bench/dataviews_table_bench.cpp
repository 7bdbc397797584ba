// The measured-data table offscreen: FillListCtrlWithValues of a program whose channel holds
// 100,000 samples with the table's repaint, in milliseconds (goal: within 100 ms), beside its
// floor, a bare Qt item model filled with the same three texts a row ("x_floor": the fill's time
// over the floor's).
#include "ProgramViewHost.h"

#include "AppTestSupport.h"
#include "afxwin/docview/CCreateContext.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"

#include <QApplication>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>
#include <chrono>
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

// Seconds for the floor above: the table's texts as it shows them, put into a bare model.
double BareModelSeconds(CListCtrl& shown) {
    std::vector<QString> texts;
    for (int row = 0; row < kSamples; ++row)
        for (int column = 0; column < 3; ++column)
            texts.push_back(QString::fromLatin1(static_cast<LPCSTR>(shown.GetItemText(row, column))));
    QStandardItemModel model;
    const auto start = std::chrono::steady_clock::now();
    model.setRowCount(kSamples);
    model.setColumnCount(3);
    for (int row = 0; row < kSamples; ++row)
        for (int column = 0; column < 3; ++column)
            model.setItem(row, column, new QStandardItem(texts[static_cast<std::size_t>(row * 3 + column)]));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FillTableWith100000Samples(benchmark::State& state) {
    auto bench = std::make_unique<TableBench>();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!bench->table->FillListCtrlWithValues())
            state.SkipWithError("the fill failed");
        QApplication::processEvents(); // the list lays out its rows and paints the ones shown
        bench->table->GetTable()->UpdateWindow();
    }
    const double fill = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
    state.counters["rows"] = bench->table->GetTable()->GetItemCount();
    state.counters["x_floor"] = fill / BareModelSeconds(*bench->table->GetTable());
}
BENCHMARK(BM_FillTableWith100000Samples)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
