// Window layer: a single-document program's first frame — application, template, document,
// frame with menu, tool bar, status bar, splitter and tab window from the gallery's resource
// script — created and painted once (goal: within 0.5 s of start).
#include "GalleryApp.h"
#include "afxwin/window/CWnd.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void FirstFrame(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string profile = (folder.path() + "/galerie.ini").toStdString();
    for (auto _ : state) {
        auto app = std::make_unique<GalleryApp>(profile.c_str());
        if (!app->InitInstance()) {
            state.SkipWithError("the frame did not open");
            return;
        }
        CWnd* frame = app->m_pMainWnd;
        frame->UpdateWindow(); // the first frame is painted
        QApplication::processEvents();
        state.PauseTiming();
        frame->DestroyWindow();
        QApplication::processEvents();
        app->ExitInstance();
        app.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
