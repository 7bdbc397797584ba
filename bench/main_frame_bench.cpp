// The program's main window: application object, document and main frame from the program's
// resources (menu, tool bar with zoom box and animations, status bar, splitters and tab panes),
// created, placed and painted once, offscreen (goal: the first frame within 0.5 s).
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/docview/CCreateContext.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

void FirstMainFrame(benchmark::State& state) {
    // A profile of its own: the frame opens at its default place every time.
    QTemporaryDir folder;
    setenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData(), 1);
    for (auto _ : state) {
        auto app = std::make_unique<CVARDOManagerApp>();
        auto doc = std::make_unique<CVARDOManagerDoc>();
        doc->m_bAutoDelete = FALSE;
        CCreateContext context;
        context.m_pCurrentDoc = doc.get();
        auto* frame = new CMainFrame; // goes with its window
        if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
            state.SkipWithError("the main frame did not open");
            return;
        }
        frame->ActivateFrame();
        frame->UpdateWindow(); // the first frame is painted
        QApplication::processEvents();
        state.PauseTiming();
        frame->DestroyWindow();
        QApplication::processEvents();
        doc.reset();
        app.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(FirstMainFrame)->Unit(benchmark::kMillisecond);

} // namespace
