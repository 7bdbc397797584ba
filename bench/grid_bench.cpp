// The grid control with its own list: 10,000 rows of 10 columns filled through AddRow with one
// value array per row and drawing held back, then drawn once offscreen (goal: 100 ms); and those
// rows sorted by an R8 column through SortColumn, the list comparing the cells' values (goal:
// 50 ms).
#include "afx/AfxResource.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CClientDC.h"
#include "com/CComObject.h"
#include "com/CComVariant.h"
#include "com/ComApi.h"
#include "com/SafeArray.h"
#include "controls/grid/CTroviListXApp.h"
#include "controls/grid/CTroviListXCtrl.h"
#include "controls/grid/view/CTroviListView.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The grid's classes are linked into the benchmark, which is their module here.
AFX_DEFINE_MODULE_STATE()

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 10;
constexpr int kValueColumn = 3;

// A method call as a host makes it: arguments reversed, the result kept.
CComVariant Call(IDispatch* object, DISPID dispid, std::vector<CComVariant> args) {
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    CComVariant result;
    UINT argErr = 0;
    object->Invoke(dispid, GUID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, &argErr);
    return result;
}

CComVariant ValueArray(const std::vector<CComVariant>& values) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(values.size()));
    for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i)
        SafeArrayPutElement(array, &i, const_cast<CComVariant*>(&values[static_cast<size_t>(i)]));
    CComVariant result;
    result.vt = VT_ARRAY | VT_VARIANT;
    result.parray = array;
    return result;
}

// A host window with the grid and its columns: text, then R8 and I4 columns by turns.
class GridHost {
public:
    GridHost() {
        TroviListXApp();
        CoInitialize(nullptr);
        m_host.CreateEx(0, nullptr, "Liste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr);
        CComObject<CTroviListXCtrl>::CreateInstance(&m_control);
        m_control->AddRef();
        HWND window = nullptr;
        const RECT place{0, 0, 780, 560};
        m_control->CreateControlWindow(m_host.m_hWnd, &place, 1, WS_CHILD | WS_VISIBLE, "", &window);
        for (int column = 0; column < kColumns; ++column) {
            const long type = column == 0 ? DataType_BStr : column % 2 == 1 ? DataType_R8 : DataType_I4;
            Call(Grid(), DISPID_TROVILISTX_ADDCOLUMN,
                 {CComVariant(("Spalte " + std::to_string(column)).c_str()), CComVariant(70),
                  CComVariant(static_cast<INT>(type)), CComVariant(static_cast<INT>(ColumnType_Sort))});
        }
        std::srand(7);
        for (int row = 0; row < kRows; ++row) {
            std::vector<CComVariant> values;
            values.emplace_back(("Zeile " + std::to_string(row)).c_str());
            for (int column = 1; column < kColumns; ++column)
                if (column % 2 == 1)
                    values.emplace_back((std::rand() % 2000000) / 100.0 - 10000.0);
                else
                    values.emplace_back(static_cast<INT>(row));
            m_rows.push_back(ValueArray(values));
        }
    }
    ~GridHost() {
        m_control->DestroyWindow();
        m_control->Release();
        m_host.DestroyWindow();
        CoUninitialize();
    }

    IDispatch* Grid() const { return static_cast<IDispatch*>(m_control); }
    CReportCtrl& Engine() const { return dynamic_cast<CTroviListView*>(m_control->GetListView())->GetReportCtrl(); }
    void Clear() { Call(Grid(), DISPID_TROVILISTX_DELETEALL, {}); }
    void Fill() {
        for (const CComVariant& values : m_rows)
            Call(Grid(), DISPID_TROVILISTX_ADDROW, {values, CComVariant(false)});
    }
    // One picture of the engine into an offscreen bitmap.
    void Draw() {
        CRect client;
        Engine().GetClientRect(&client);
        CClientDC screen(&Engine());
        CDC memory;
        memory.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
        CBitmap* old = memory.SelectObject(&bitmap);
        Engine().Paint(&memory);
        memory.SelectObject(old);
    }

private:
    CWnd m_host;
    CComObject<CTroviListXCtrl>* m_control = nullptr;
    std::vector<CComVariant> m_rows;
};

void BM_GridFillAndDraw(benchmark::State& state) {
    GridHost host;
    for (auto _ : state) {
        state.PauseTiming();
        host.Clear();
        state.ResumeTiming();
        host.Fill();
        host.Draw();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GridFillAndDraw)->Unit(benchmark::kMillisecond);

void BM_GridSort(benchmark::State& state) {
    GridHost host;
    host.Fill();
    const std::vector<int> unsorted = host.Engine().GetRowOrder();
    for (auto _ : state) {
        Call(host.Grid(), DISPID_TROVILISTX_SORTCOLUMN,
             {CComVariant(static_cast<INT>(kValueColumn)), CComVariant(true)});
        state.PauseTiming();
        host.Engine().SetRowOrder(unsorted);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GridSort)->Unit(benchmark::kMillisecond);

} // namespace
