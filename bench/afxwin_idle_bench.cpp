// Window layer: a frame with tool bar and status bar left idle for 2 s in the program's own loop,
// counting its idle passes, the paints after its first idle pass and the growth of its resident
// set after that pass (goal: no paint and no growth after the first pass).
#include "GalleryApp.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"

#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kIdleMs = 2000;

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The gallery's program, which notes where its first idle pass ended.
class IdleApp : public GalleryApp {
public:
    using GalleryApp::GalleryApp;
    BOOL OnIdle(LONG lCount) override {
        passes += lCount == 0 ? 1 : 0;
        const BOOL more = GalleryApp::OnIdle(lCount);
        if (!more && firstPassResident < 0) {
            firstPassResident = ResidentKilobytes();
            if (paints != nullptr)
                paints->Reset();
        }
        return more;
    }
    long passes = 0;
    long firstPassResident = -1;
    afxwin::testing::PaintCounter* paints = nullptr;
};

void IdleFrame(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string profile = (folder.path() + "/galerie.ini").toStdString();
    for (auto _ : state) {
        auto app = std::make_unique<IdleApp>(profile.c_str());
        if (!app->InitInstance()) {
            state.SkipWithError("the frame did not open");
            return;
        }
        afxwin::testing::PaintCounter paints(app->m_pMainWnd->m_hWnd);
        app->paints = &paints;
        QTimer::singleShot(kIdleMs, [] { PostQuitMessage(0); });
        app->Run();
        state.counters["idle passes"] = static_cast<double>(app->passes);
        state.counters["paints after first pass"] = paints.Count();
        state.counters["RSS growth KB"] = static_cast<double>(ResidentKilobytes() - app->firstPassResident);
        app->paints = nullptr;
        if (app->m_pMainWnd != nullptr)
            app->m_pMainWnd->DestroyWindow();
        app.reset();
    }
}

BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
