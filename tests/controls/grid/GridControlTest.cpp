// The grid control's properties and methods by dispatch identifier, seen through the recording
// list view: defaults and their effects when the window is made, engine styles, the read-only
// rule, rows and selection by display row, value arrays, refresh, refused calls, objects the grid
// has let go, events through the connection point, and the language switch.
#include "GridFixture.h"

#include "afx/AfxResource.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/ole/DispatchObject.h"
#include "com/Bstr.h"
#include "com/CComPtr.h"
#include "com/ConnectionInterfaces.h"
#include "com/SafeArray.h"
#include "com/ComApi.h"
#include "controls/grid/CTroviColumn.h"
#include "controls/grid/CTroviListXApp.h"
#include "controls/grid/Resource.h"

#include <QtTest/QTest>
#include <string>
#include <vector>

namespace gridtest {
namespace {

using V = ITroviListView;

TEST_F(GridFixture, PropertiesHaveTheirDefaultsAndApplyThemWhenTheWindowIsMade) {
    struct Case {
        DISPID dispid;
        long value;
    };
    const Case defaults[] = {
        {DISPID_TROVILISTX_GSTYPE, 0},        {DISPID_TROVILISTX_EDITROW, -1},
        {DISPID_TROVILISTX_HGRID, -1},        {DISPID_TROVILISTX_VGRID, -1},
        {DISPID_TROVILISTX_BUTTONBAR, -1},    {DISPID_TROVILISTX_SHOWSELALWAYS, -1},
        {DISPID_TROVILISTX_READONLY, 0},      {DISPID_TROVILISTX_SINGLESELECT, 0},
        {DISPID_TROVILISTX_NOHEADER, 0},      {DISPID_TROVILISTX_ALLOWCOLUMNREMOVAL, 0},
        {DISPID_TROVILISTX_BUTTONCOPY, 0},    {DISPID_TROVILISTX_BUTTONUP, -1},
        {DISPID_TROVILISTX_BUTTONNEW, -1},    {DISPID_TROVILISTX_BUTTONDOWN, -1},
        {DISPID_TROVILISTX_BUTTONDELETE, -1}, {DISPID_TROVILISTX_VSCROLLBAR, -1},
        {DISPID_TROVILISTX_HSCROLLBAR, -1},   {DISPID_TROVILISTX_COLUMNCOUNT, 0},
        {DISPID_TROVILISTX_ROWCOUNT, 0},      {DISPID_TROVILISTX_SELECTEDROWCOUNT, 0},
    };
    for (const Case& c : defaults)
        EXPECT_EQ(GetLong(Grid(), c.dispid), c.value) << "dispid " << c.dispid;
    EXPECT_EQ(Get(Grid(), DISPID_TROVILISTX_SELECTEDROWS).vt, VT_EMPTY);

    EXPECT_EQ(View().styles, V::Style_TemplateRow | V::Style_HGrid | V::Style_VGrid | V::Style_ShowSelAlways);
    EXPECT_EQ(View().gridStyle, 2); // solid
    EXPECT_TRUE(View().toolBarShown);
    EXPECT_TRUE(View().scrollBars[V::Bar_Vertical]);
    EXPECT_TRUE(View().scrollBars[V::Bar_Horizontal]);
    EXPECT_FALSE(View().readOnly);
    EXPECT_EQ(View().m_control, &Control());
}

TEST_F(GridFixture, StylePropertiesAddAndRemoveTheirEngineStyle) {
    struct Case {
        DISPID dispid;
        DWORD style;
    };
    const Case cases[] = {
        {DISPID_TROVILISTX_EDITROW, V::Style_TemplateRow},
        {DISPID_TROVILISTX_HGRID, V::Style_HGrid},
        {DISPID_TROVILISTX_VGRID, V::Style_VGrid},
        {DISPID_TROVILISTX_SHOWSELALWAYS, V::Style_ShowSelAlways},
        {DISPID_TROVILISTX_SINGLESELECT, V::Style_SingleSel},
        {DISPID_TROVILISTX_NOHEADER, V::Style_NoHeader},
        {DISPID_TROVILISTX_ALLOWCOLUMNREMOVAL, V::Style_DragHide},
    };
    for (const Case& c : cases) {
        for (bool on : {true, false, true}) {
            Control().SetModifiedFlag(FALSE);
            ASSERT_EQ(Put(Grid(), c.dispid, Bool(on)), S_OK);
            EXPECT_EQ((View().styles & c.style) != 0, on) << "dispid " << c.dispid;
            EXPECT_EQ(GetLong(Grid(), c.dispid), on ? -1 : 0);
            EXPECT_TRUE(Control().IsModified());
        }
    }
    // Grid-line kinds: 0 solid, 1 dotted, 2 dashed; others are kept but not applied.
    const std::pair<long, int> kinds[] = {{1, 0}, {2, 1}, {0, 2}, {7, 2}};
    for (const auto& [kind, engine] : kinds) {
        ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_GSTYPE, I4(kind)), S_OK);
        EXPECT_EQ(View().gridStyle, engine) << kind;
        EXPECT_EQ(GetLong(Grid(), DISPID_TROVILISTX_GSTYPE), kind);
    }
    ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_VSCROLLBAR, Bool(false)), S_OK);
    EXPECT_FALSE(View().scrollBars[V::Bar_Vertical]);
}

TEST_F(GridFixture, ReadOnlyHidesTheBarWhichComesBackOnlyWhenAskedFor) {
    ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_READONLY, Bool(true)), S_OK);
    EXPECT_TRUE(View().readOnly);
    EXPECT_FALSE(View().toolBarShown);
    EXPECT_EQ(GetLong(Grid(), DISPID_TROVILISTX_BUTTONBAR), 0);
    ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_READONLY, Bool(false)), S_OK);
    EXPECT_FALSE(View().readOnly);
    EXPECT_FALSE(View().toolBarShown);
    ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_BUTTONBAR, Bool(true)), S_OK);
    EXPECT_TRUE(View().toolBarShown);
}

// Before the control has a window, ReadOnly is only stored; the window's making hides the bar.
TEST(GridControl, ReadOnlyBeforeTheWindowIsStoredAndHidesTheBarWhenTheWindowIsMade) {
    TroviListXApp();
    CoInitialize(nullptr);
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_OVERLAPPEDWINDOW, 0, 0, 480, 320, nullptr, nullptr));
    CComObject<CTroviListXCtrl>* control = nullptr;
    ASSERT_EQ(CComObject<CTroviListXCtrl>::CreateInstance(&control), S_OK);
    control->AddRef();
    IDispatch* grid = static_cast<IDispatch*>(control);
    ASSERT_EQ(Put(grid, DISPID_TROVILISTX_READONLY, Bool(true)), S_OK);
    EXPECT_EQ(GetLong(grid, DISPID_TROVILISTX_BUTTONBAR), -1) << "no view yet: only stored";
    HWND window = nullptr;
    const RECT place{10, 10, 410, 260};
    ASSERT_EQ(control->CreateControlWindow(host.m_hWnd, &place, 2057, WS_CHILD | WS_VISIBLE, "", &window), S_OK);
    EXPECT_EQ(GetLong(grid, DISPID_TROVILISTX_BUTTONBAR), 0);
    control->DestroyWindow();
    control->Release();
    host.DestroyWindow();
    CoUninitialize();
}

TEST_P(BothViews, RefusedCallsAnswerAsAutomationDoes) {
    for (DISPID readOnly :
         {DISPID_TROVILISTX_COLUMNCOUNT, DISPID_TROVILISTX_ROWCOUNT, DISPID_TROVILISTX_SELECTEDROWCOUNT}) {
        Answer answer = Invoke(Grid(), readOnly, DISPATCH_PROPERTYPUT, {I4(3)});
        EXPECT_EQ(answer.hr, DISP_E_EXCEPTION) << readOnly;
        EXPECT_EQ(answer.exception.scode, CTL_E_SETNOTSUPPORTED) << readOnly;
    }
    EXPECT_EQ(Invoke(Grid(), 47, DISPATCH_METHOD, {}).hr, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Invoke(Grid(), DISPID_TROVILISTX_SORTCOLUMN, DISPATCH_METHOD, {I4(0)}).hr, DISP_E_BADPARAMCOUNT);
    // The dispatch interface's own identifier gives the dispatch interface.
    CComPtr<IDispatch> dispatch;
    ASSERT_EQ(Grid()->QueryInterface(IID__DTroviListX, reinterpret_cast<void**>(&dispatch)), S_OK);
    EXPECT_EQ(dispatch.p, Grid());
}

TEST_P(BothViews, AnR8ColumnWithUnitShowsItsDecimalsAndReadsBackTheNumber) {
    IDispatch* column = AddColumn("Energie", 80, DataType_R8);
    ASSERT_EQ(Put(column, DISPID_TROVICOLUMN_UNIT, CComVariant("kWh")), S_OK);
    IDispatch* row = AddRow(Values({CComVariant(3.14159)}));
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(CellText(0, 0), "3.14 kWh");
    CComVariant value = Get(row, DISPID_TROVIROW_VALUE, {I4(0)});
    ASSERT_EQ(value.vt, VT_R8);
    EXPECT_DOUBLE_EQ(value.dblVal, 3.14);

    ASSERT_EQ(Put(column, DISPID_TROVICOLUMN_DECIMALPLACE, I4(3)), S_OK);
    EXPECT_EQ(com::Cp1252FromBstr(Get(column, DISPID_TROVICOLUMN_FORMATSTRING).bstrVal), "%.3f");
    Call(Grid(), DISPID_TROVILISTX_REFRESH);
    EXPECT_STREQ(CellText(0, 0), "3.140 kWh");
}

TEST_P(BothViews, RefreshDoesNotAppendTheUnitOfATextColumnAgain) {
    IDispatch* column = AddColumn("Name", 80, DataType_BStr);
    ASSERT_EQ(Put(column, DISPID_TROVICOLUMN_UNIT, CComVariant("m")), S_OK);
    IDispatch* row = AddRow(Values({CComVariant("Zaehler")}));
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(CellText(0, 0), "Zaehler m");
    CComVariant value = Get(row, DISPID_TROVIROW_VALUE, {I4(0)});
    EXPECT_EQ(value.vt, VT_BSTR);
    Call(Grid(), DISPID_TROVILISTX_REFRESH);
    Call(Grid(), DISPID_TROVILISTX_REFRESH);
    EXPECT_STREQ(CellText(0, 0), "Zaehler m");
}

TEST_F(GridFixture, AddRowWithoutFlashKeepsTheSelectionAndStopsDrawingPastTheVisibleRows) {
    AddColumn("Nr", 40, DataType_I4);
    AddRow(Values({I4(0)}));
    ASSERT_EQ(View().selected, (std::set<int>{0}));
    View().visibleRows = 3;
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(AddRow(Values({I4(i)}), Bool(false)), nullptr);
        EXPECT_EQ(View().selected, (std::set<int>{0})) << i;
        // Drawing stops once the rows before this one fill the visible area.
        EXPECT_EQ(View().redraw, i <= 3 ? TRUE : FALSE) << i;
    }
    ASSERT_NE(AddRow(Values({I4(4)}), Bool(false)), nullptr);
    EXPECT_FALSE(View().redraw);
    EXPECT_EQ(GetLong(Grid(), DISPID_TROVILISTX_ROWCOUNT), 5);
    // The closing call with drawing on selects the new row alone.
    ASSERT_NE(AddRow(Values({I4(5)})), nullptr);
    EXPECT_TRUE(View().redraw);
    EXPECT_EQ(View().selected, (std::set<int>{5}));
}

TEST_P(BothViews, AWrongValueArrayGivesNullAndLeavesItsEmptyRow) {
    AddColumn("A", 40, DataType_I4);
    AddColumn("B", 40, DataType_BStr);
    EXPECT_EQ(AddRow(Values({I4(1)})), nullptr);
    EXPECT_EQ(AddRow(I4(1)), nullptr);
    EXPECT_EQ(GetLong(Grid(), DISPID_TROVILISTX_ROWCOUNT), 2);
    EXPECT_STREQ(CellText(0, 0), "");
    EXPECT_NE(AddRow(Missing()), nullptr);
    EXPECT_NE(AddRow(Values({I4(7), CComVariant("x")})), nullptr);
    EXPECT_STREQ(CellText(3, 1), "x");
    // No row without a column.
    Call(Grid(), DISPID_TROVILISTX_DELETECOLUMN, {I4(1)});
    Call(Grid(), DISPID_TROVILISTX_DELETECOLUMN, {I4(0)});
    EXPECT_EQ(AddRow(Missing()), nullptr);
}

TEST_F(GridFixture, RowsAreSelectedByDisplayRowAlsoAfterASort) {
    AddColumn("Nr", 40, DataType_I4, ColumnType_Sort);
    for (int value : {30, 10, 20})
        AddRow(Values({I4(value)}));
    Call(Grid(), DISPID_TROVILISTX_SORTCOLUMN, {I4(0), Bool(true)});
    ASSERT_STREQ(CellText(0, 0), "10");

    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_SETSELECTEDROW, {I4(0)}).boolVal, VARIANT_TRUE);
    EXPECT_EQ(View().selected, (std::set<int>{View().GetItemFromRow(0)}));
    CComVariant rows = Get(Grid(), DISPID_TROVILISTX_SELECTEDROWS);
    ASSERT_EQ(rows.vt, VT_ARRAY | VT_I4);
    LONG index = 0;
    LONG first = -1;
    SafeArrayGetElement(rows.parray, &index, &first);
    EXPECT_EQ(first, 0);

    // Written as display rows; a number equal to RowCount selects nothing and still clears.
    SAFEARRAY* wanted = SafeArrayCreateVector(VT_I4, 0, 2);
    LONG values[] = {2, 3};
    for (LONG i = 0; i < 2; ++i)
        SafeArrayPutElement(wanted, &i, &values[i]);
    CComVariant written;
    written.vt = VT_ARRAY | VT_I4;
    written.parray = wanted;
    ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_SELECTEDROWS, written), S_OK);
    EXPECT_EQ(View().selected, (std::set<int>{View().GetItemFromRow(2)}));
    ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_SELECTEDROWS, I4(3)), S_OK);
    EXPECT_TRUE(View().selected.empty());
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_SETSELECTEDROW, {I4(3)}).boolVal, VARIANT_FALSE);
    // The sort on a column out of range does nothing.
    Call(Grid(), DISPID_TROVILISTX_SORTCOLUMN, {I4(1), Bool(false)});
    EXPECT_STREQ(CellText(0, 0), "10");
}

TEST_P(BothViews, RowsFoundByIdAndPositionFollowDeletes) {
    AddColumn("Nr", 40, DataType_I4);
    for (const char* id : {"a", "b", "c"}) {
        IDispatch* row = AddRow(Missing());
        ASSERT_EQ(Put(row, DISPID_TROVIROW_ROWID, CComVariant(id)), S_OK);
    }
    CComVariant found = Call(Grid(), DISPID_TROVILISTX_GETROWWITHID, {CComVariant("b")});
    ASSERT_EQ(found.vt, VT_DISPATCH);
    EXPECT_EQ(GetLong(found.pdispVal, DISPID_TROVIROW_POSITION), 1);
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_GETROWWITHID, {CComVariant("B")}).pdispVal, nullptr);

    Call(Grid(), DISPID_TROVILISTX_DELETEROW, {I4(0)});
    CComVariant first = Call(Grid(), DISPID_TROVILISTX_GETROW, {I4(0)});
    ASSERT_NE(first.pdispVal, nullptr);
    EXPECT_EQ(com::Cp1252FromBstr(Get(first.pdispVal, DISPID_TROVIROW_ROWID).bstrVal), "b");
    EXPECT_EQ(GetLong(first.pdispVal, DISPID_TROVIROW_POSITION), 0);
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_GETROW, {I4(2)}).pdispVal, nullptr);
}

TEST_P(BothViews, ObjectsTheGridHasLetGoAnswerUnexpected) {
    IDispatch* column = AddColumn("Nr", 40, DataType_I4);
    IDispatch* row = AddRow(Values({I4(1)}));
    Call(Grid(), DISPID_TROVILISTX_DELETEALL);
    EXPECT_EQ(Invoke(row, DISPID_TROVIROW_VALUE, DISPATCH_PROPERTYGET, {I4(0)}).hr, E_UNEXPECTED);
    EXPECT_EQ(Invoke(row, DISPID_TROVIROW_MEMID, DISPATCH_PROPERTYPUT, {I4(0), CComVariant("x")}).hr, E_UNEXPECTED);
    Call(Grid(), DISPID_TROVILISTX_DELETECOLUMN, {I4(0)});
    EXPECT_EQ(Invoke(column, DISPID_TROVICOLUMN_WIDTH, DISPATCH_PROPERTYPUT, {I4(5)}).hr, E_UNEXPECTED);
    EXPECT_EQ(GetLong(Grid(), DISPID_TROVILISTX_COLUMNCOUNT), 0);
}

TEST_F(GridFixture, ColumnHeaderTextRenamesTheColumnsOwnHeaderItem) {
    AddColumn("A", 40, DataType_I4);
    IDispatch* second = AddColumn("B", 50, DataType_I4, ColumnType_Right);
    // The first column moves behind the second: header item 0 now shows column 1.
    View().HideSubItem(0);
    View().ShowSubItem(0, 1);
    ASSERT_EQ(Put(second, DISPID_TROVICOLUMN_HEADERTEXT, CComVariant("Zweite")), S_OK);
    EXPECT_STREQ(View().headerTexts[1], "Zweite");
    EXPECT_STREQ(View().headerTexts[0], "A");
    EXPECT_EQ(View().formats[1], V::Format_HeaderText | V::Format_NoDragOff | V::Format_Right);
    EXPECT_EQ(View().widths[1], 50);
}

TEST_P(BothViews, MemoryIdsGrowToThePositionAndRefuseANegativeOne) {
    AddColumn("Nr", 40, DataType_I4);
    IDispatch* row = AddRow(Missing());
    CComVariant empty = Get(row, DISPID_TROVIROW_MEMID, {I4(3)});
    ASSERT_EQ(empty.vt, VT_BSTR);
    ASSERT_EQ(Put(row, DISPID_TROVIROW_MEMID, CComVariant("m2"), {I4(2)}), S_OK);
    CComVariant text = Get(row, DISPID_TROVIROW_MEMID, {I4(2)});
    EXPECT_EQ(std::string(com::Cp1252FromBstr(text.bstrVal)), "m2");
    Answer negative = Invoke(row, DISPID_TROVIROW_MEMID, DISPATCH_PROPERTYGET, {I4(-1)});
    EXPECT_EQ(negative.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(negative.exception.scode, E_INVALIDARG);
}

// A host's sink: every event with its arguments as they arrive; a veto answers through pResult.
class RecordingSink : public afxwin::DispatchObject<IDispatch> {
public:
    bool Answers(REFIID iid) const override { return iid == IID__DTroviListXEvents; }
    STDMETHOD(Invoke)
    (DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
        events.push_back(dispid);
        types.clear();
        for (UINT i = 0; i < params->cArgs; ++i)
            types.push_back(params->rgvarg[i].vt);
        if (params->cArgs > 0 && params->rgvarg[0].vt == (VT_BOOL | VT_BYREF))
            *params->rgvarg[0].pboolVal = VARIANT_TRUE;
        if (params->cArgs == 2 && params->rgvarg[1].vt == VT_I4 && params->rgvarg[0].vt == VT_I4)
            values = {params->rgvarg[1].lVal, params->rgvarg[0].lVal};
        return S_OK;
    }
    std::vector<DISPID> events;
    std::vector<VARTYPE> types; // last argument first, as DISPPARAMS holds them
    std::vector<LONG> values;
};

TEST_P(BothViews, EventsReachTheSinkByIdentifierAndVetoesComeBack) {
    CComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(Grid()->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
    CComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(IID__DTroviListXEvents, &point), S_OK);
    auto* sink = new RecordingSink;
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(sink, &cookie), S_OK);

    // A help request in the control: the host hears of it and opens its own help.
    Control().SendMessage(WM_COMMAND, ID_HELP);
    ASSERT_EQ(sink->events, (std::vector<DISPID>{DISPID_TROVILISTXEV_HTMLHELP}));
    EXPECT_EQ(sink->values, (std::vector<LONG>{0, static_cast<LONG>(HELP_FINDER)}));
    // Context help waits for the window the user clicks, and asks help on its id then (the
    // grid's own frame; the recording variant hosts a plain one).
    if (!GetParam()) {
        CFrameWnd* frame = Control().GetHostedFrame();
        CWnd* view = Control().GetHostedView();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(view, nullptr);
        frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
        EXPECT_TRUE(frame->IsInHelpMode());
        EXPECT_EQ(sink->events.size(), 1u) << "nothing asked before the click";
        QTest::mouseClick(afxwin::testing::WidgetOf(view->m_hWnd), Qt::LeftButton);
        EXPECT_FALSE(frame->IsInHelpMode());
        ASSERT_EQ(sink->events.size(), 2u);
        EXPECT_EQ(sink->values,
                  (std::vector<LONG>{::GetDlgCtrlID(view->m_hWnd), static_cast<LONG>(HELP_CONTEXT)}));
        frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
        QTest::keyClick(afxwin::testing::WidgetOf(view->m_hWnd), Qt::Key_Escape);
        EXPECT_FALSE(frame->IsInHelpMode());
        EXPECT_EQ(sink->events.size(), 2u) << "Escape asks nothing";
    }

    BOOL veto = FALSE;
    Control().FireEvent(DISPID_TROVILISTXEV_ENTRYDELETE, reinterpret_cast<const BYTE*>(VTS_I4 VTS_PBOOL), LONG{2},
                        &veto);
    EXPECT_EQ(sink->events.back(), DISPID_TROVILISTXEV_ENTRYDELETE);
    EXPECT_EQ(sink->types, (std::vector<VARTYPE>{VT_BOOL | VT_BYREF, VT_I4}));
    EXPECT_TRUE(veto);
    point->Unadvise(cookie);
    sink->Release();
}

TEST_F(GridFixture, SetLocaleIdSwitchesTheGridsTextsOnly) {
    struct Case {
        long lcid;
        const char* empty;
        const char* sortTip;
    };
    const Case cases[] = {
        {0x0409, "No entries.", "Sorted by %s"},      {0x0407, "Keine Eintr\xE4ge.", "Sortiert nach %s"},
        {0x0809, "No entries.", "Sorted by %s"},      {0x040C, "Keine Eintr\xE4ge.", "Sortiert nach %s"},
        {0x0410, "Nessuna voce.", "Ordinato per %s"},
    };
    for (const Case& c : cases) {
        Call(Grid(), DISPID_TROVILISTX_SETLOCALEID, {I4(c.lcid)});
        EXPECT_STREQ(View().emptyText, c.empty) << c.lcid;
        EXPECT_STREQ(View().sortTipFormat, c.sortTip) << c.lcid;
        // The host's own texts stay German.
        CString host;
        host.LoadString(IDS_EMPTY_LIST);
        EXPECT_STREQ(host, "Keine Eintr\xE4ge.") << c.lcid;
    }
    Call(Grid(), DISPID_TROVILISTX_SETLOCALEID, {I4(0x0407)});
}

} // namespace
} // namespace gridtest
