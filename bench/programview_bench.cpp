// The program view in its frame, offscreen: a sheet of 16 programs with 104 entries each
// repainted, a zoom step with its repaint, and a one-line scroll with its repaint, in
// milliseconds (goal: each within 16 ms).
#include "ProgramViewHost.h"

#include "AppTestSupport.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using programviewtest::SheetView;

// The application with its own profile folder, the document and the view in the frame the tests
// host it in, without the tab strip, with every cell of all 16 programs taken.
class ProgramSheet {
public:
    ProgramSheet() {
        NYXVardoGlobalData::CreateInstance();
        m_app = std::make_unique<CVARDOManagerApp>();
        // The profile in the registry store, as the program keeps it.
        m_app->SetRegistryKey(m_app->GetRegistryKey());
        m_doc.m_bAutoDelete = FALSE;
        m_app->SetDocument(&m_doc);
        if (!m_host.Open(*m_app, m_doc, CSize(1200, 900), false))
            std::abort();
        view = m_host.view;
        view->CreateTableForm();
        for (int program = 0; program < 16; ++program)
            for (int cell = 0; cell < 104; ++cell)
                programviewtest::AddEntryBox(m_doc, *view, cell, program, cell % 3 != 0, cell % 3 == 2);
        // The offscreen window paints once it has been exposed.
        afxwin::testing::PaintCounter paints(view->m_hWnd);
        afxwin::testing::RunUntil([&] { return paints.Count() > 0; }, 5000);
    }
    ~ProgramSheet() {
        m_doc.RemoveAll();
        m_host.Close(*m_app);
        m_app->SetDocument(nullptr);
        QApplication::processEvents();
        m_app.reset();
        NYXVardoGlobalData::ReleaseInstance();
    }
    void Repaint() { view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

    SheetView* view = nullptr;

private:
    apptest::ScopedConfigHome m_config;
    std::unique_ptr<CVARDOManagerApp> m_app;
    CVARDOManagerDoc m_doc;
    programviewtest::ViewHost m_host;
};

std::unique_ptr<ProgramSheet> g_sheet;

ProgramSheet& Sheet() {
    if (!g_sheet)
        g_sheet = std::make_unique<ProgramSheet>();
    return *g_sheet;
}

// A benchmark's sheet goes when it ends: its windows need the application, which is gone once
// main returns.
void CloseSheet(const benchmark::State&) {
    g_sheet.reset();
}

// At 100 % and 200 % (the zoom in per mille as the argument).
void BM_RepaintFullSheet(benchmark::State& state) {
    ProgramSheet& sheet = Sheet();
    sheet.view->OnZoom(static_cast<int>(state.range(0)));
    afxwin::testing::PaintCounter paints(sheet.view->m_hWnd);
    for (auto _ : state)
        sheet.Repaint();
    state.counters["paints"] = paints.Count();
    sheet.view->OnZoom(1000);
}
BENCHMARK(BM_RepaintFullSheet)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Teardown(CloseSheet);

// Beside its floor, the bare repaint of the sheet ("x_floor": the step's time over the repaint's):
// what a step costs more is its setting written and its scroll sizes set.
void BM_ZoomStep(benchmark::State& state) {
    ProgramSheet& sheet = Sheet();
    sheet.view->OnZoom(1000);
    constexpr int kFloorRepaints = 20;
    const auto floorStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kFloorRepaints; ++i)
        sheet.Repaint();
    const double floor =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - floorStart).count() / kFloorRepaints;
    afxwin::testing::PaintCounter paints(sheet.view->m_hWnd);
    bool in = true;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        sheet.view->OnZoom(in ? 1250 : 1000);
        sheet.view->UpdateWindow();
        in = !in;
    }
    const double step = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
    state.counters["paints"] = paints.Count();
    state.counters["x_floor"] = step / floor;
    sheet.view->OnZoom(1000);
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond)->Teardown(CloseSheet);

void BM_LineScroll(benchmark::State& state) {
    ProgramSheet& sheet = Sheet();
    sheet.view->OnZoom(2000); // larger than the window: it scrolls
    sheet.view->UpdateWindow();
    afxwin::testing::PaintCounter paints(sheet.view->m_hWnd);
    bool down = true;
    for (auto _ : state) {
        sheet.view->SendMessage(WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP, 0);
        sheet.view->UpdateWindow();
        down = !down;
    }
    state.counters["paints"] = paints.Count();
    sheet.view->OnZoom(1000);
}
BENCHMARK(BM_LineScroll)->Unit(benchmark::kMillisecond)->Teardown(CloseSheet);

} // namespace
