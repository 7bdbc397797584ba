// Window layer: creating and showing a dialog of 60 controls from a template (goal: 20 ms).
#include "afxwin/resource/DialogBuilder.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Twenty rows of label, edit and check box: the shape of the system's larger setting pages.
std::vector<afxwin::DialogItemResource> SixtyControls() {
    static std::vector<std::string> labels;
    std::vector<afxwin::DialogItemResource> items;
    for (int row = 0; row < 20; ++row) {
        labels.push_back("Feld " + std::to_string(row) + ":");
        // The last row starts at 7 + 19 * 16 = 311 and its edit ends at 325, within the dialog's
        // height of 330.
        const auto y = static_cast<short>(7 + row * 16);
        // Three ids per row: row 2 has 1006, 1007 and 1008, and the last is 1059.
        const auto id = static_cast<UINT>(1000 + row * 3);
        items.push_back(
            {"Static", labels.back().c_str(), id, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, y, 60, 8, nullptr, 0});
        items.push_back(
            {"Edit", "", id + 1, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 70, y, 100, 14, nullptr, 0});
        items.push_back({"Button", "Aktiv", id + 2, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 180, y, 50,
                         10, nullptr, 0});
    }
    return items;
}

void CreateAndShowDialog(benchmark::State& state) {
    // Built on the first call and kept, outside the timed loop; the template below only points to
    // these items, so they must outlive it.
    static const std::vector<afxwin::DialogItemResource> items = SixtyControls();
    const afxwin::DialogResource dialog{WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                        0,
                                        0,
                                        0,
                                        240,
                                        330,
                                        "Einstellungen",
                                        "MS Shell Dlg",
                                        8,
                                        400,
                                        0,
                                        items.data(),
                                        items.size()};
    for (auto _ : state) {
        CWnd window;
        afxwin::DialogBuilder::Create(window, dialog, nullptr);
        QCoreApplication::processEvents(); // the first frame
        // Destroying the window is still timed; only the deferred deletions below are left out.
        window.DestroyWindow();
        state.PauseTiming();
        // processEvents leaves deferred deletions pending while no event loop runs, so they are
        // sent by hand; otherwise deleted widgets could pile up from one iteration to the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(CreateAndShowDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform when made; the 0 keeps a value
    // already set outside.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
