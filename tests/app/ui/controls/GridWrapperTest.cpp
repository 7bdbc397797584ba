// The grid wrapper against the real grid control: created by class identifier through the
// registry store, from a template with init data and bound with DDX_Control, or by the wrapper's
// own Create; every property read and written by its dispatch identifier, the methods acting on
// the control, null results passed on and failures raised as the dispatch layer's exceptions;
// rows coloured by cell as the RSS page marks its tokens, and a cell button's press heard by the
// host's event sink, while the host's recorder shows that no message of the list leaks out.
#include "ControlHost.h"
#include "WrapperTestResource.h"

#include "app/ui/framework/CTroviListX.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/ole/COleDispatchException.h"
#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/ComApi.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "controls/grid/TroviListX_i.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Cell {
    LONG row;
    LONG column;
    bool operator==(const Cell&) const = default;
};

// The host as the program's dialogs are: it binds the grid and hears its cell buttons.
class CGridHostDlg : public controltest::Recording<CDialog> {
public:
    CGridHostDlg() : Recording<CDialog>(IDD_TEST_GRID_HOST) {}
    CTroviListX m_grid;
    std::vector<Cell> pressed;
    std::vector<Cell> queried;
    BOOL preventButtons = FALSE;

    void OnPreventButton(LONG row, LONG column, BOOL* prevent) {
        queried.push_back({row, column});
        *prevent = preventButtons;
    }
    void OnButtonPressed(LONG row, LONG column, BOOL*) { pressed.push_back({row, column}); }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_TEST_GRID, m_grid);
    }

    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(CGridHostDlg, controltest::Recording<CDialog>)
ON_EVENT(CGridHostDlg, IDC_TEST_GRID, DISPID_TROVILISTXEV_PREVENTBUTTON, OnPreventButton, VTS_I4 VTS_I4 VTS_PBOOL)
ON_EVENT(CGridHostDlg, IDC_TEST_GRID, DISPID_TROVILISTXEV_BUTTONPRESSED, OnButtonPressed, VTS_I4 VTS_I4 VTS_PBOOL)
END_EVENTSINK_MAP()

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

// A property of a row or column object, read or written as the hosts call them; a row's
// cell properties take the column as their index.
CComVariant ObjectProperty(IDispatch* object, DISPID dispid, std::optional<long> index = std::nullopt) {
    CComVariant argument(static_cast<int>(index.value_or(0)));
    DISPPARAMS params{&argument, nullptr, index ? 1u : 0u, 0};
    CComVariant value;
    EXPECT_EQ(object->Invoke(dispid, GUID_NULL, 0, DISPATCH_PROPERTYGET, &params, &value, nullptr, nullptr), S_OK);
    return value;
}

void PutObjectProperty(IDispatch* object, DISPID dispid, const CComVariant& value,
                       std::optional<long> index = std::nullopt) {
    VARIANTARG arguments[2]; // in reverse order: the new value first
    VariantInit(&arguments[0]);
    VariantCopy(&arguments[0], &value);
    VariantInit(&arguments[1]);
    arguments[1].vt = VT_I4;
    arguments[1].lVal = index.value_or(0);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{arguments, &named, index ? 2u : 1u, 1};
    EXPECT_EQ(object->Invoke(dispid, GUID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr), S_OK);
    VariantClear(&arguments[0]);
}

// The grid colours of the token marking with the RGB the text pane shows them in.
struct TokenColour {
    long grid;
    COLORREF rgb;
};

const TokenColour kTokenColours[] = {
    {Color_AQUAMARINE, RGB(127, 255, 212)}, {Color_BEIGE, RGB(245, 245, 220)},
    {Color_BURLYWOOD, RGB(222, 184, 135)},  {Color_BLANCHEDALMOND, RGB(255, 235, 205)},
    {Color_LAVENDER, RGB(230, 230, 250)},   {Color_DARKSEAGREEN, RGB(143, 188, 143)},
    {Color_PLUM, RGB(221, 160, 221)},       {Color_SKYBLUE, RGB(135, 206, 235)},
    {Color_YELLOWGREEN, RGB(154, 205, 50)}, {Color_GOLDENROD, RGB(218, 165, 32)},
};

// A token grid as the RSS page makes it: a button column of tokens and a unit column.
class TokenGridTest : public GridWrapperTest {
protected:
    void SetUp() override {
        GridWrapperTest::SetUp();
        if (!HasListView())
            GTEST_SKIP() << "the grid has no list view yet";
        CTroviListX& grid = m_dialog.m_grid;
        grid.SetReadOnly(FALSE);
        grid.SetLocaleID(0x0407);
        for (LPDISPATCH column :
             {grid.InsertColumn("Token", 0, 130, DataType_BStr, ColumnType_Button | ColumnType_Required),
              grid.InsertColumn("Einheit", 1, 65, DataType_BStr, ColumnType_Required)})
            if (column != nullptr)
                column->Release();
        for (const char* token : {"temp1", "temp2", "flow", "power"}) {
            CComVariant values;
            values.vt = VT_ARRAY | VT_VARIANT;
            values.parray = SafeArrayCreateVector(VT_VARIANT, 0, 2);
            CComVariant cells[] = {CComVariant(token), CComVariant("kWh")};
            for (LONG i = 0; i < 2; ++i)
                SafeArrayPutElement(values.parray, &i, &cells[i]);
            if (LPDISPATCH row = grid.AddRow(values, CComVariant(false)))
                row->Release();
        }
        ASSERT_EQ(grid.GetRowCount(), 4);
    }

    // Row i's token cell in the grid's colour entry i mod 10; the not-found row in red.
    void MarkTokens(long missing) {
        for (long i = 0; i < m_dialog.m_grid.GetRowCount(); ++i) {
            LPDISPATCH row = m_dialog.m_grid.GetRow(i);
            ASSERT_NE(row, nullptr) << i;
            PutObjectProperty(row, DISPID_TROVIROW_BKCOLOR,
                              CComVariant(static_cast<int>(i == missing ? Color_RED : kTokenColours[i % 10].grid)), 0);
            row->Release();
        }
    }

    QImage Picture() {
        controltest::Settle();
        return afxwin::testing::WidgetOf(m_dialog.m_grid.m_hWnd)->grab().toImage();
    }

    // The cell drawn in `rgb`, in the control's client coordinates; none when no pixel has it.
    static std::optional<QRect> CellOf(const QImage& picture, COLORREF rgb) {
        const QColor wanted(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
        QRect found;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == wanted)
                    found |= QRect(x, y, 1, 1);
        return found.isNull() ? std::nullopt : std::optional<QRect>(found);
    }

    // The mouse on the deepest window of the control at `at`, as the user moves and clicks it.
    void Mouse(QEvent::Type type, QPoint at) {
        QWidget* control = afxwin::testing::WidgetOf(m_dialog.m_grid.m_hWnd);
        QWidget* target = control->childAt(at);
        if (target == nullptr)
            target = control;
        const QPoint local = target->mapFrom(control, at);
        if (type == QEvent::MouseMove)
            QTest::mouseMove(target, local);
        else if (type == QEvent::MouseButtonPress)
            QTest::mousePress(target, Qt::LeftButton, {}, local);
        else
            QTest::mouseRelease(target, Qt::LeftButton, {}, local);
        controltest::Settle();
    }

    // Hovers over the cell and clicks the right end of it, where its button shows.
    void ClickCellButton(const QRect& cell) {
        Mouse(QEvent::MouseMove, cell.center());
        const QPoint button(cell.right() - 3, cell.center().y());
        Mouse(QEvent::MouseMove, button);
        Mouse(QEvent::MouseButtonPress, button);
        Mouse(QEvent::MouseButtonRelease, button);
    }
};

TEST_F(TokenGridTest, EachTokenCellTakesItsColourAndTheGridShowsItInThePagesRgb) {
    CTroviListX& grid = m_dialog.m_grid;
    // The page colours its text pane in RGB and the grid by palette entry: both must agree.
    for (const TokenColour& colour : kTokenColours)
        EXPECT_EQ(static_cast<COLORREF>(grid.GetPaletteAt(colour.grid)), colour.rgb) << "entry " << colour.grid;
    MarkTokens(2);
    for (long i = 0; i < 4; ++i) {
        LPDISPATCH row = grid.GetRow(i);
        ASSERT_NE(row, nullptr);
        const long expected = i == 2 ? Color_RED : kTokenColours[i].grid;
        EXPECT_EQ(ObjectProperty(row, DISPID_TROVIROW_BKCOLOR, 0).lVal, expected) << "row " << i;
        EXPECT_EQ(ObjectProperty(row, DISPID_TROVIROW_BKCOLOR, 1).lVal, -1) << "row " << i; // the unit keeps its own
        row->Release();
    }
    const QImage picture = Picture();
    afxwin::testing::SaveScreenshot(m_dialog.m_hWnd, "CTroviListX_tokens");
    std::vector<QRect> cells;
    for (long i : {0L, 1L, 3L}) {
        std::optional<QRect> cell = CellOf(picture, kTokenColours[i].rgb);
        ASSERT_TRUE(cell) << "row " << i << " is not drawn in its colour";
        cells.push_back(*cell);
    }
    std::optional<QRect> red = CellOf(picture, static_cast<COLORREF>(grid.GetPaletteAt(Color_RED)));
    ASSERT_TRUE(red);
    // One cell each, in row order down the token column.
    EXPECT_LT(cells[0].bottom(), cells[1].top());
    EXPECT_LT(cells[1].bottom(), red->top());
    EXPECT_LT(red->bottom(), cells[2].top());
    for (const QRect& cell : cells) {
        EXPECT_EQ(cell.left(), cells[0].left());
        EXPECT_EQ(cell.width(), cells[0].width());
        EXPECT_LT(cell.width(), 140); // the token column only, not the unit beside it
    }
    // A new marking replaces the old one: the red moves to the first row.
    MarkTokens(0);
    const QImage remarked = Picture();
    EXPECT_FALSE(CellOf(remarked, kTokenColours[0].rgb));
    EXPECT_TRUE(CellOf(remarked, kTokenColours[2].rgb));
}

TEST_F(TokenGridTest, ATokenCellsButtonReachesTheHostAsButtonPressedWithItsRowAndColumn) {
    MarkTokens(-1);
    const QImage picture = Picture();
    std::optional<QRect> second = CellOf(picture, kTokenColours[1].rgb);
    ASSERT_TRUE(second);
    m_dialog.received.clear();
    ClickCellButton(*second);
    EXPECT_EQ(m_dialog.pressed, (std::vector<Cell>{{1, 0}}));
    ASSERT_FALSE(m_dialog.queried.empty()); // the host was asked before the button showed
    EXPECT_EQ(m_dialog.queried.back(), (Cell{1, 0}));
    // The list speaks to its host by events only: nothing of its own reached the dialog.
    EXPECT_TRUE(m_dialog.received.empty());
    // A host that prevents the buttons hears no press.
    m_dialog.preventButtons = TRUE;
    m_dialog.pressed.clear();
    std::optional<QRect> fourth = CellOf(picture, kTokenColours[3].rgb);
    ASSERT_TRUE(fourth);
    ClickCellButton(*fourth);
    EXPECT_TRUE(m_dialog.pressed.empty());
    EXPECT_EQ(m_dialog.queried.back(), (Cell{3, 0}));
}

TEST_F(TokenGridTest, StoreProfileAndRestoreProfileCarryTheColumnWidthsThroughTheProfile) {
    CWinApp app("GridWrapperTest");
    CTroviListX& grid = m_dialog.m_grid;
    LPDISPATCH token = grid.GetColumn(0);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(ObjectProperty(token, DISPID_TROVICOLUMN_WIDTH).lVal, 130);
    grid.StoreProfile("RssTokens");
    PutObjectProperty(token, DISPID_TROVICOLUMN_WIDTH, CComVariant(200));
    EXPECT_EQ(ObjectProperty(token, DISPID_TROVICOLUMN_WIDTH).lVal, 200);
    grid.RestoreProfile("RssTokens");
    EXPECT_EQ(ObjectProperty(token, DISPID_TROVICOLUMN_WIDTH).lVal, 130);
    // A section never stored leaves the width as it is.
    PutObjectProperty(token, DISPID_TROVICOLUMN_WIDTH, CComVariant(90));
    grid.RestoreProfile("NeverStored");
    EXPECT_EQ(ObjectProperty(token, DISPID_TROVICOLUMN_WIDTH).lVal, 90);
    token->Release();
}

} // namespace
