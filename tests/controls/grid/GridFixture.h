// A grid control made in the test process, in a host window, reached through its dispatch
// interface. It hosts the recording list view instead of its own where a test reads what the
// control asked of the view; BothViews runs a test against each.
#pragma once

#include "CRecordingListView.h"
#include "GridDispatch.h"

#include "afxwin/window/CWnd.h"
#include "com/CComObject.h"
#include "controls/grid/CTroviListXCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gridtest {

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    IDispatch* Grid() const { return m_grid; }
    CRecordingListView& View() const { return *m_view; }
    // The hosted list, recording or real.
    ITroviListView& List() const { return *m_control->GetListView(); }
    CTroviListXCtrl& Control() const { return *m_control; }

    // A column at the end (the caller's reference is released by the fixture).
    IDispatch* AddColumn(const char* name, long width, long dataType, long columnType = ColumnType_Left);
    // A row at the end from `values` (missing: an empty row); null when the grid refused it.
    IDispatch* AddRow(CComVariant values, CComVariant flash = Missing());
    // The text of the cell of display row `row`.
    CString CellText(int row, int column);

    // The control's own list view instead of the recording one.
    bool m_recording = true;

private:
    IDispatch* Keep(IDispatch* object);

    std::unique_ptr<CWnd> m_host;
    CComObject<CTroviListXCtrl>* m_control = nullptr;
    IDispatch* m_grid = nullptr;
    CRecordingListView* m_view = nullptr;
    std::vector<IDispatch*> m_kept;
};

// A fixture whose tests run against the recording view and against the control's own list.
template <class Fixture> class BothViewsOf : public Fixture, public ::testing::WithParamInterface<bool> {
public:
    BothViewsOf() { this->m_recording = this->GetParam(); }
};
using BothViews = BothViewsOf<GridFixture>;

// "Recording" or "Real", the name of a BothViews case.
std::string ViewName(const ::testing::TestParamInfo<bool>& info);

} // namespace gridtest
