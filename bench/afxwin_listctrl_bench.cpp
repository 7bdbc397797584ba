// Window layer: a shown report list of four columns filled with 10,000 rows (goal: 100 ms).
#include "afxwin/controls/CListCtrl.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int kRows = 10000;

// The window, list and columns are made once, untimed; an iteration measures only filling the rows
// and painting them.
void FillReportList(benchmark::State& state) {
    CWnd parent;
    parent.CreateEx(0, nullptr, "Liste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr);
    CListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 620, 460), &parent, 1);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // E4 is the single byte for a-umlaut in the Western code page; the escape ends at the h, which
    // is no hexadecimal digit.
    const char* headings[] = {"Nr.", "Z\xE4hler", "Wert", "Einheit"};
    for (int column = 0; column < 4; ++column)
        list.InsertColumn(column, headings[column], LVCFMT_LEFT, 120);
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            const std::string number = std::to_string(row);
            // The row equals the current item count, so each insert appends.
            list.InsertItem(row, number.c_str());
            list.SetItemText(row, 1, "W\xE4rmez\xE4hler");
            list.SetItemText(row, 2, number.c_str());
            list.SetItemText(row, 3, "kWh");
            list.SetItemData(row, static_cast<DWORD_PTR>(row));
        }
        QCoreApplication::processEvents(); // the first frame of the filled list
        state.PauseTiming();
        // Emptied outside the timing, so the next iteration starts again at row 0.
        list.DeleteAllItems();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // Lets the library report rows per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(FillReportList)->Unit(benchmark::kMillisecond);

} // namespace
