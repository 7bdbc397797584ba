// A grid control made in the test process, in a host window, hosting the recording list view
// instead of the list view of its own, and reached through its dispatch interface.
#pragma once

#include "CRecordingListView.h"
#include "GridDispatch.h"

#include "afxwin/window/CWnd.h"
#include "com/CComObject.h"
#include "controls/grid/CTroviListXCtrl.h"

#include <gtest/gtest.h>

#include <memory>

namespace gridtest {

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    IDispatch* Grid() const { return m_grid; }
    CRecordingListView& View() const { return *m_view; }
    CTroviListXCtrl& Control() const { return *m_control; }

    // A column at the end (the caller's reference is released by the fixture).
    IDispatch* AddColumn(const char* name, long width, long dataType, long columnType = ColumnType_Left);
    // A row at the end from `values` (missing: an empty row); null when the grid refused it.
    IDispatch* AddRow(CComVariant values, CComVariant flash = Missing());
    // The text of the cell of display row `row`.
    CString CellText(int row, int column);

private:
    IDispatch* Keep(IDispatch* object);

    std::unique_ptr<CWnd> m_host;
    CComObject<CTroviListXCtrl>* m_control = nullptr;
    IDispatch* m_grid = nullptr;
    CRecordingListView* m_view = nullptr;
    std::vector<IDispatch*> m_kept;
};

} // namespace gridtest
