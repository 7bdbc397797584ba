// A top-level window that holds one report engine and answers its notifications as a host
// does: it records every code with its item and sub-item, and may veto by code and item.
#pragma once

#include "controls/grid/engine/CReportCtrl.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace grid_test {

struct Seen {
    UINT code;
    int item;
    int subItem;
    bool operator==(const Seen&) const = default;
};

class ReportHost : public CWnd {
public:
    static constexpr UINT kEngineId = 7;

    explicit ReportHost(DWORD engineStyle = RCS_SHOWSELALWAYS, CRect rect = CRect(0, 0, 420, 240));
    // The engine goes first: its last notifications still find the records.
    ~ReportHost() override { engine.DestroyWindow(); }

    CReportCtrl engine;
    std::vector<Seen> seen;
    // A nonzero answer for a notification, when set.
    std::function<LRESULT(NMHDR*)> answer;
    // Items whose RCN_SELECTIONCHANGING is refused.
    std::set<int> vetoSelection;

    // Adds `columns` shown columns "A", "B", … of width 80, and rows of the given texts of column 0.
    void AddColumns(int columns, UINT format = HDF_LEFT | HDF_STRING);
    void AddRows(const std::vector<const char*>& texts);
    std::vector<CString> ColumnTexts(int subItem);
    std::vector<UINT> Codes() const;
    int Count(UINT code) const;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// The item of the engine's rows, in row order.
std::vector<int> RowItems(CReportCtrl& engine);

} // namespace grid_test
