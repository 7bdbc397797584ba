// The grid wrapper against the real grid control: created by class identifier through the
// registry store, from a template with init data and bound with DDX_Control, or by the wrapper's
// own Create; every property read and written by its dispatch identifier, the methods acting on
// the control, null results passed on and failures raised as the dispatch layer's exceptions.
#include "WrapperTestResource.h"

#include "app/ui/controls/CTroviListX.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/ole/COleDispatchException.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/ComApi.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "controls/grid/TroviListX_i.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class CGridHostDlg : public CDialog {
public:
    CGridHostDlg() : CDialog(IDD_TEST_GRID_HOST) {}
    CTroviListX m_grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_TEST_GRID, m_grid);
    }
};

class GridWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoInitialize(nullptr);
        m_templates = LoadLibrary("VARDOUiWrapperTemplates");
        ASSERT_NE(m_templates, nullptr);
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(m_templates);
        ASSERT_TRUE(m_dialog.Create(IDD_TEST_GRID_HOST, nullptr));
        m_dialog.ShowWindow(SW_SHOW);
        ASSERT_NE(m_dialog.m_grid.m_hWnd, nullptr);
    }
    void TearDown() override {
        m_dialog.DestroyWindow();
        AfxSetResourceHandle(m_previous);
        FreeLibrary(m_templates);
        CoUninitialize();
    }

    // The control's list view comes with its report engine; a grid without one counts -1.
    bool HasListView() { return m_dialog.m_grid.GetColumnCount() >= 0; }

    CGridHostDlg m_dialog;
    HINSTANCE m_templates = nullptr;
    HINSTANCE m_previous = nullptr;
};

// Whether `call` raised the dispatch layer's exception, which is then freed.
bool RaisesDispatchException(const std::function<void()>& call) {
    try {
        call();
    } catch (COleDispatchException* e) {
        e->Delete();
        return true;
    }
    return false;
}

struct BoolProperty {
    const char* name;
    BOOL (CTroviListX::*get)();
    void (CTroviListX::*set)(BOOL);
    BOOL initial; // the control's default, or the template's init data
};

const BoolProperty kBoolProperties[] = {
    {"EditRow", &CTroviListX::GetEditRow, &CTroviListX::SetEditRow, TRUE},
    {"HGrid", &CTroviListX::GetHGrid, &CTroviListX::SetHGrid, TRUE},
    {"VGrid", &CTroviListX::GetVGrid, &CTroviListX::SetVGrid, TRUE},
    {"ButtonBar", &CTroviListX::GetButtonBar, &CTroviListX::SetButtonBar, FALSE},
    {"ShowSelAlways", &CTroviListX::GetShowSelAlways, &CTroviListX::SetShowSelAlways, TRUE},
    {"ReadOnly", &CTroviListX::GetReadOnly, &CTroviListX::SetReadOnly, TRUE},
    {"SingleSelect", &CTroviListX::GetSingleSelect, &CTroviListX::SetSingleSelect, FALSE},
    {"NoHeader", &CTroviListX::GetNoHeader, &CTroviListX::SetNoHeader, FALSE},
    {"AllowColumnRemoval", &CTroviListX::GetAllowColumnRemoval, &CTroviListX::SetAllowColumnRemoval, FALSE},
    {"ButtonCopy", &CTroviListX::GetButtonCopy, &CTroviListX::SetButtonCopy, FALSE},
    {"ButtonUp", &CTroviListX::GetButtonUp, &CTroviListX::SetButtonUp, TRUE},
    {"ButtonNew", &CTroviListX::GetButtonNew, &CTroviListX::SetButtonNew, TRUE},
    {"ButtonDown", &CTroviListX::GetButtonDown, &CTroviListX::SetButtonDown, TRUE},
    {"ButtonDelete", &CTroviListX::GetButtonDelete, &CTroviListX::SetButtonDelete, TRUE},
    {"VScrollBar", &CTroviListX::GetVScrollBar, &CTroviListX::SetVScrollBar, TRUE},
    {"HScrollBar", &CTroviListX::GetHScrollBar, &CTroviListX::SetHScrollBar, TRUE},
};

TEST_F(GridWrapperTest, EveryFlagIsReadByItsIdentifierAndWrittenBack) {
    CTroviListX& grid = m_dialog.m_grid;
    for (const BoolProperty& p : kBoolProperties) {
        EXPECT_EQ((grid.*p.get)(), p.initial) << p.name;
        (grid.*p.set)(!p.initial);
        EXPECT_EQ((grid.*p.get)(), !p.initial) << p.name;
    }
    // Each write reached its own property only: all now read inverted.
    for (const BoolProperty& p : kBoolProperties)
        EXPECT_EQ((grid.*p.get)(), !p.initial) << p.name;
    EXPECT_EQ(grid.GetGSType(), 0);
    grid.SetGSType(2);
    EXPECT_EQ(grid.GetGSType(), 2);
    afxwin::testing::SaveScreenshot(m_dialog.m_hWnd, "CTroviListX_host");
}

TEST_F(GridWrapperTest, TheCountsAreReadOnlyAndRefusingThemRaisesTheDispatchException) {
    CTroviListX& grid = m_dialog.m_grid;
    const long columns = grid.GetColumnCount();
    const long rows = grid.GetRowCount();
    EXPECT_EQ(grid.GetSelectedRowCount(), 0);
    EXPECT_TRUE(RaisesDispatchException([&] { grid.SetColumnCount(5); }));
    EXPECT_TRUE(RaisesDispatchException([&] { grid.SetRowCount(5); }));
    EXPECT_TRUE(RaisesDispatchException([&] { grid.SetSelectedRowCount(5); }));
    EXPECT_EQ(grid.GetColumnCount(), columns);
    EXPECT_EQ(grid.GetRowCount(), rows);
    // The selection is a variant both ways; nothing selected reads as no array.
    VARIANT selected = grid.GetSelectedRows();
    EXPECT_NE(selected.vt & VT_ARRAY, VT_ARRAY);
    VariantClear(&selected);
    VARIANT none;
    VariantInit(&none);
    EXPECT_FALSE(RaisesDispatchException([&] { grid.SetSelectedRows(none); }));
}

TEST_F(GridWrapperTest, AMissingRowOrColumnComesBackNull) {
    CTroviListX& grid = m_dialog.m_grid;
    EXPECT_EQ(grid.GetRow(0), nullptr);
    EXPECT_EQ(grid.GetRow(-1), nullptr);
    EXPECT_EQ(grid.GetColumn(7), nullptr);
    EXPECT_EQ(grid.GetRowWithId("4711"), nullptr);
    // Calls that find nothing to act on leave the control as it was.
    const long rows = grid.GetRowCount();
    grid.DeleteRow(3);
    grid.DeleteColumn(3);
    grid.SortColumn(9, TRUE);
    EXPECT_EQ(grid.GetRowCount(), rows);
}

TEST_F(GridWrapperTest, TheWrappersOwnCreateMakesTheControlByItsClassIdentifier) {
    CObject* made = RUNTIME_CLASS(CTroviListX)->CreateObject();
    ASSERT_NE(made, nullptr);
    auto* grid = dynamic_cast<CTroviListX*>(made);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(CTroviListX::GetClsid(), CLSID_TroviListX);
    ASSERT_TRUE(grid->Create(nullptr, "Liste", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &m_dialog, 4711));
    EXPECT_NE(grid->GetControlUnknown(), nullptr);
    EXPECT_EQ(::GetDlgCtrlID(grid->m_hWnd), 4711);
    // No persisted state: the control's defaults, not the template's init data.
    EXPECT_TRUE(grid->GetButtonBar());
    EXPECT_FALSE(grid->GetReadOnly());
    grid->SetLocaleID(0x0409);
    grid->DestroyWindow();
    delete grid;
}

// Columns and rows through the wrapper, where the control has its list view.
TEST_F(GridWrapperTest, ColumnsAndRowsActOnTheControl) {
    CTroviListX& grid = m_dialog.m_grid;
    if (!HasListView())
        GTEST_SKIP() << "the grid has no list view yet";
    grid.SetReadOnly(FALSE);
    LPDISPATCH second = grid.InsertColumn("Wert", 0, 80, DataType_I4, ColumnType_Right);
    LPDISPATCH first = grid.InsertColumn("Name", 0, 120, DataType_BStr, ColumnType_Left);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->Release();
    second->Release();
    EXPECT_EQ(grid.GetColumnCount(), 2);
    for (const auto& [name, value] : {std::pair{"Zaehler", 12}, std::pair{"Pumpe", 7}}) {
        CComVariant values;
        values.vt = VT_ARRAY | VT_VARIANT;
        values.parray = SafeArrayCreateVector(VT_VARIANT, 0, 2);
        CComVariant cells[] = {CComVariant(name), CComVariant(value)};
        for (LONG i = 0; i < 2; ++i)
            ASSERT_EQ(SafeArrayPutElement(values.parray, &i, &cells[i]), S_OK);
        LPDISPATCH row = grid.AddRow(values, CComVariant(false));
        ASSERT_NE(row, nullptr) << name;
        row->Release();
    }
    EXPECT_EQ(grid.GetRowCount(), 2);
    LPDISPATCH row = grid.GetRow(1);
    ASSERT_NE(row, nullptr);
    row->Release();
    EXPECT_EQ(grid.GetRow(2), nullptr);
    EXPECT_TRUE(grid.SetSelectedRow(1));
    EXPECT_EQ(grid.GetSelectedRowCount(), 1);
    EXPECT_FALSE(grid.SetSelectedRow(2));
    grid.StoreProfile("GridWrapperTest");
    grid.RestoreProfile("GridWrapperTest");
    EXPECT_EQ(grid.GetColumnCount(), 2);
    grid.DeleteRow(0);
    EXPECT_EQ(grid.GetRowCount(), 1);
    grid.DeleteAll();
    EXPECT_EQ(grid.GetRowCount(), 0);
}

} // namespace
