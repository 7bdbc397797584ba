// The program view in its frame, offscreen: a sheet of 16 programs with 104 entries each
// repainted, a zoom step with its repaint, and a one-line scroll with its repaint, in
// milliseconds (goal: each within 16 ms).
#include "ProgramViewHost.h"

#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/core/CVARDOManagerApp.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"
#include "win/Registry.h"
#include "win/TimeZones.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

using programviewtest::HostFrame;
using programviewtest::SheetView;

// The main frame makes its client from a creation context, which a frame made without its
// document template has not: the bench's frame takes the main frame's setup without the client.
class BenchFrame : public HostFrame {
protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override { return Initialize(); }
};

// The application with its own profile folder, the document and the view in its frame, with
// every cell of all 16 programs taken.
class ProgramSheet {
public:
    ProgramSheet() {
        setenv("XDG_CONFIG_HOME", m_folder.path().toLocal8Bit().constData(), 1);
        HKEY key = nullptr;
        // An empty time-zone list: the application does not read the system's.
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
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 900), m_frame, AFX_IDW_PANE_FIRST);
        m_frame->SetActiveView(view);
        m_frame->ShowWindow(SW_SHOW);
        m_frame->RecalcLayout();
        view->OnInitialUpdate();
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
        m_frame->DestroyWindow();
        m_app->m_pMainWnd = nullptr;
        m_app->SetDocument(nullptr);
        QApplication::processEvents();
        m_app.reset();
        NYXVardoGlobalData::ReleaseInstance();
    }
    void Repaint() { view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

    SheetView* view = nullptr;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<CVARDOManagerApp> m_app;
    CVARDOManagerDoc m_doc;
    HostFrame* m_frame = nullptr;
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

void BM_ZoomStep(benchmark::State& state) {
    ProgramSheet& sheet = Sheet();
    afxwin::testing::PaintCounter paints(sheet.view->m_hWnd);
    bool in = true;
    for (auto _ : state) {
        sheet.view->OnZoom(in ? 1250 : 1000);
        sheet.view->UpdateWindow();
        in = !in;
    }
    state.counters["paints"] = paints.Count();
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
