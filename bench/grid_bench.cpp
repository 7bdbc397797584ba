// The grid's report engine: 10,000 rows of 10 columns sorted by a numeric column as the list view
// sorts an R8 column, comparing the cells' values (goal: 50 ms). BM_GridFillAndDraw, filling
// through the control's AddRow and drawing once, joins when the hosted list view stands.
#include "controls/grid/engine/CReportCtrl.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 10;
constexpr int kValueColumn = 3;

CReportCtrl* g_engine = nullptr;

// The comparison of two cells' numbers, as the view compares R8 values.
int CompareValues(int subItem, int item1, int item2) {
    char text1[64];
    char text2[64];
    g_engine->GetItemText(item1, subItem, text1, sizeof text1);
    g_engine->GetItemText(item2, subItem, text2, sizeof text2);
    const double value1 = std::strtod(text1, nullptr);
    const double value2 = std::strtod(text2, nullptr);
    return (value1 > value2) - (value1 < value2);
}

void BM_GridSort(benchmark::State& state) {
    CWnd parent;
    parent.CreateEx(0, nullptr, "Liste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr);
    CReportCtrl engine;
    engine.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 620, 460), &parent, 1);
    g_engine = &engine;
    for (int column = 0; column < kColumns; ++column) {
        const std::string text = "Spalte " + std::to_string(column);
        RCSUBITEM definition;
        definition.nFormat = HDF_LEFT | HDF_STRING;
        definition.iWidth = 60;
        definition.lpszText = text.c_str();
        engine.InsertSubItem(column, &definition);
        engine.ShowSubItem(column, column);
    }
    engine.SetRedraw(FALSE);
    std::srand(7);
    for (int row = 0; row < kRows; ++row) {
        const std::string number = std::to_string(row);
        engine.AddItem(number.c_str());
        for (int column = 1; column < kColumns; ++column) {
            const std::string value =
                column == kValueColumn ? std::to_string((std::rand() % 2000000) / 100.0 - 10000.0) : number;
            engine.SetItemText(row, column, value.c_str());
        }
    }
    engine.SetCompareCallback(CompareValues);
    const std::vector<int> unsorted = engine.GetRowOrder();
    for (auto _ : state) {
        engine.SortItems(kValueColumn, TRUE);
        state.PauseTiming();
        engine.SetRowOrder(unsorted);
        state.ResumeTiming();
    }
    g_engine = nullptr;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GridSort)->Unit(benchmark::kMillisecond);

} // namespace
