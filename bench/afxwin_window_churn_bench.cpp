// Window layer: the gallery's frame idle for 2 s in the program's own loop, with a 310 ms window
// timer ticking as the program's status clock does, after N dialogs were opened and closed in
// it (modal ones, modeless ones with a tooltip over a control, modeless ones closed in the idle
// time), beside a fresh frame (N = 0): the CPU time the idle program spends, its resident set and
// the windows and widgets still alive (goal: the same figures whatever N, and idle CPU within
// 0.3 % of a core).
#include "BenchClocks.h"
#include "GalleryApp.h"
#include "afxwin/controls/CToolTipCtrl.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/window/PeekMessage.h"
#include "afxwin/window/WindowTable.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <malloc.h>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kIdleCpuGoalPercent = 0.3;

constexpr int kIdleMs = 2000;
constexpr UINT kClockPeriodMs = 310;
constexpr UINT_PTR kClockTimer = 1;
constexpr std::size_t kPanelFields = 150;

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Ten rows of label and edit with OK and Cancel: the shape of the program's smaller dialogs.
std::vector<afxwin::DialogItemResource> TwentyTwoControls() {
    static std::vector<std::string> labels;
    std::vector<afxwin::DialogItemResource> items;
    for (int row = 0; row < 10; ++row) {
        labels.push_back("Feld " + std::to_string(row) + ":");
        const auto y = static_cast<short>(7 + row * 16);
        const auto id = static_cast<UINT>(1000 + row * 2);
        items.push_back(
            {"Static", labels.back().c_str(), id, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, y, 60, 8, nullptr, 0});
        items.push_back(
            {"Edit", "", id + 1, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 70, y, 100, 14, nullptr, 0});
    }
    items.push_back(
        {"Button", "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 66, 170, 50, 14, nullptr, 0});
    items.push_back(
        {"Button", "Abbrechen", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 120, 170, 50, 14, nullptr, 0});
    return items;
}

const afxwin::DialogResource& SettingsTemplate() {
    static const std::vector<afxwin::DialogItemResource> items = TwentyTwoControls();
    static const afxwin::DialogResource dialog{WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                               0,
                                               0,
                                               0,
                                               180,
                                               190,
                                               "Einstellungen",
                                               "MS Shell Dlg",
                                               8,
                                               400,
                                               0,
                                               items.data(),
                                               items.size()};
    return dialog;
}

// A modal dialog that closes itself as soon as it is up, so that a whole DoModal runs unattended.
class SettingsDialog : public CDialog {
public:
    explicit SettingsDialog(CWnd* owner) : CDialog(UINT(0), owner) {}

protected:
    const afxwin::DialogResource* FindTemplate() const override { return &SettingsTemplate(); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        EndDialog(IDOK);
        return TRUE;
    }
};

// A tooltip made over a control on demand, which frees itself when its window goes.
class OwnTip : public CToolTipCtrl {
protected:
    void PostNcDestroy() override { delete this; }
};

// The program's own loop, which closes the dialogs handed to it in its idle time.
class ChurnApp : public GalleryApp {
public:
    using GalleryApp::GalleryApp;
    BOOL OnIdle(LONG lCount) override {
        for (auto& dialog : closing)
            dialog->DestroyWindow();
        closing.clear();
        return GalleryApp::OnIdle(lCount);
    }
    std::vector<std::unique_ptr<CDialog>> closing;
};

std::unique_ptr<CDialog> OpenModeless(CWnd* frame) {
    auto dialog = std::make_unique<CDialog>();
    if (afxwin::DialogBuilder::Create(*dialog, SettingsTemplate(), frame, false))
        dialog->ShowWindow(SW_SHOW);
    QCoreApplication::processEvents();
    return dialog;
}

// Window `index` of `count`, then the next one after a round of the loop, its idle time
// included; `done` when all have been. In turn: a modal dialog, a modeless one with a tooltip
// over its first edit closed from a command, and a modeless one the idle time closes.
void OpenAndClose(ChurnApp& app, CWnd* frame, int index, int count, std::function<void()> done) {
    if (index == count) {
        done();
        return;
    }
    switch (index % 3) {
    case 0:
        SettingsDialog(frame).DoModal();
        break;
    case 1: {
        std::unique_ptr<CDialog> dialog = OpenModeless(frame);
        (new OwnTip)->Create(dialog->GetDlgItem(1001));
        dialog->DestroyWindow();
        break;
    }
    default:
        app.closing.push_back(OpenModeless(frame));
    }
    QTimer::singleShot(0, [&app, frame, index, count, done] { OpenAndClose(app, frame, index + 1, count, done); });
}

void IdleAfterWindows(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string profile = (folder.path() + "/galerie.ini").toStdString();
    for (auto _ : state) {
        auto app = std::make_unique<ChurnApp>(profile.c_str());
        if (!app->InitInstance()) {
            state.SkipWithError("the frame did not open");
            return;
        }
        CWnd* frame = app->m_pMainWnd;
        frame->SetTimer(kClockTimer, kClockPeriodMs, nullptr);
        CWnd panel; // the program's frame holds some hundred windows, which every idle pass visits
        panel.Create(nullptr, "Leiste", WS_CHILD, CRect(0, 0, 400, 300), frame, 0xE900);
        std::vector<std::unique_ptr<CWnd>> fields(kPanelFields);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i] = std::make_unique<CWnd>();
            fields[i]->Create("Static", "Feld", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 10), &panel,
                              static_cast<UINT>(2000 + i));
        }
        // The dialogs open and close from inside the program's loop, as a user's commands do.
        double cpuAtStart = 0;
        long residentAtStart = 0;
        QTimer::singleShot(0, [&] {
            OpenAndClose(*app, frame, 0, static_cast<int>(state.range(0)), [&] {
                QTimer::singleShot(kIdleMs / 4, [&] { // the last closing has settled
                    malloc_trim(0); // the heap's free memory goes back: the resident set counts what is used
                    residentAtStart = ResidentKilobytes();
                    cpuAtStart = bench::ProcessCpuSeconds();
                    QTimer::singleShot(kIdleMs, [] { PostQuitMessage(0); });
                });
            });
        });
        app->Run();
        const double cpu = bench::ProcessCpuSeconds() - cpuAtStart;
        state.counters["idle CPU %"] = 100.0 * cpu / (kIdleMs / 1000.0);
        state.counters["goal CPU %"] = kIdleCpuGoalPercent;
        state.counters["RSS KB"] = static_cast<double>(residentAtStart);
        state.counters["windows"] = static_cast<double>(afxwin::WindowTable::Instance().Count());
        state.counters["widgets"] = static_cast<double>(QApplication::allWidgets().size());
        if (app->m_pMainWnd != nullptr)
            app->m_pMainWnd->DestroyWindow();
        app.reset();
        MSG left{}; // the quit the main window's end posted is not the next case's
        while (PeekMessage(&left, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}

BENCHMARK(IdleAfterWindows)->Arg(0)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
