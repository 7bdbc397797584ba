// The grid with its own list view, driven as a user and a host drive it: typed columns filled
// through AddRow, header clicks that sort, selection with the host's veto, in-place editing by
// data type, the edit row, the entry commands with their bar and the delete question, the
// header's menu, the wheel, divider and column drags, the column chooser beside the grid, and the
// picture of the filled grid.
#include "GridFixture.h"

#include "afx/AfxResource.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CToolBar.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/InputState.h"
#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/ConnectionInterfaces.h"
#include "controls/grid/CTroviRow.h"
#include "controls/grid/Resource.h"
#include "controls/grid/engine/CReportComboCtrl.h"
#include "controls/grid/engine/CReportEditCtrl.h"
#include "controls/grid/engine/CReportSubItemListCtrl.h"
#include "controls/grid/view/CTroviListFrame.h"
#include "controls/grid/view/CTroviListView.h"
#include "afxwin/ole/DispatchObject.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace gridtest {
namespace {

using afxwin::ModalKind;
using afxwin::testing::RunUntil;

// The host's event sink: every event with its arguments in call order, and a veto by rule.
class EventSink : public afxwin::DispatchObject<IDispatch> {
public:
    struct Fired {
        DISPID event;
        std::vector<CComVariant> args; // the result argument left out
    };
    bool Answers(REFIID iid) const override { return iid == IID__DTroviListXEvents; }
    STDMETHOD(Invoke)
    (DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
        Fired fired{dispid, {}};
        VARIANT_BOOL* result = nullptr;
        for (UINT i = params->cArgs; i-- > 0;) {
            const VARIANT& arg = params->rgvarg[i];
            if (arg.vt == (VT_BOOL | VT_BYREF))
                result = arg.pboolVal;
            else
                fired.args.emplace_back(arg);
        }
        events.push_back(fired);
        if (result != nullptr && veto && veto(fired))
            *result = VARIANT_TRUE;
        return S_OK;
    }
    // The events of one kind, in order.
    std::vector<Fired> Of(DISPID event) const {
        std::vector<Fired> found;
        for (const Fired& fired : events)
            if (fired.event == event)
                found.push_back(fired);
        return found;
    }
    std::vector<Fired> events;
    std::function<bool(const Fired&)> veto;
};

// The control's own list with its engine, and a sink advised on the control.
class ListViewTest : public GridFixture {
protected:
    ListViewTest() { m_recording = false; }
    void SetUp() override {
        GridFixture::SetUp();
        CComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(Grid()->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
        ASSERT_EQ(container->FindConnectionPoint(IID__DTroviListXEvents, &m_point), S_OK);
        m_sink = new EventSink;
        ASSERT_EQ(m_point->Advise(m_sink, &m_cookie), S_OK);
    }
    void TearDown() override {
        if (m_point)
            m_point->Unadvise(m_cookie);
        m_point.Release();
        if (m_sink != nullptr)
            m_sink->Release();
        GridFixture::TearDown();
    }

    CTroviListView& ListView() const { return *dynamic_cast<CTroviListView*>(&List()); }
    CReportCtrl& Engine() const { return ListView().GetReportCtrl(); }
    EventSink& Sink() const { return *m_sink; }

    // The typed columns of a form: a sortable name, an R8 of 2 places in kWh, an I4 of -10 to 10,
    // a Bool, a strict option with its list, a required text.
    void AddTypedColumns() {
        AddColumn("Name", 90, DataType_BStr, ColumnType_Sort);
        IDispatch* energy = AddColumn("Energie", 90, DataType_R8, ColumnType_Sort | ColumnType_Right);
        ASSERT_EQ(Put(energy, DISPID_TROVICOLUMN_UNIT, CComVariant("kWh")), S_OK);
        IDispatch* level = AddColumn("Stufe", 50, DataType_I4);
        ASSERT_EQ(Put(level, DISPID_TROVICOLUMN_MINVALUE, I4(-10)), S_OK);
        ASSERT_EQ(Put(level, DISPID_TROVICOLUMN_MAXVALUE, I4(10)), S_OK);
        AddColumn("Aktiv", 45, DataType_Bool);
        IDispatch* kind = AddColumn("Art", 70, DataType_StrictOption);
        ASSERT_EQ(Put(kind, DISPID_TROVICOLUMN_COMBOLIST,
                      Values({CComVariant("Strom"), CComVariant("Gas"), CComVariant("W\xE4rme")})),
                  S_OK);
        ASSERT_EQ(Put(kind, DISPID_TROVICOLUMN_MINLISTWIDTH, I4(160)), S_OK);
        AddColumn("Ort", 70, DataType_BStr, ColumnType_Required);
    }
    void AddTypedRows() {
        const struct {
            const char* name;
            double energy;
            long level;
            bool active;
            const char* kind;
            const char* place;
        } rows[] = {{"b", 1.5, 3, true, "Gas", "Keller"},
                    {"B", 12.25, -4, false, "Strom", ""},
                    {"a", 0.5, 10, true, "W\xE4rme", "Dach"}};
        for (const auto& row : rows)
            ASSERT_NE(AddRow(Values({CComVariant(row.name), CComVariant(row.energy), I4(row.level), Bool(row.active),
                                     CComVariant(row.kind), CComVariant(row.place)}),
                             Bool(false)),
                      nullptr);
    }
    std::vector<CString> Column(int column) {
        std::vector<CString> texts;
        for (int row = 0; row < Engine().GetItemCount(); ++row)
            texts.push_back(CellText(row, column));
        return texts;
    }
    void ClickHeader(int column) {
        CFlatHeaderCtrl& header = *Engine().GetHeaderCtrl();
        CRect rect;
        header.GetItemRect(header.OrderToIndex(column), &rect);
        const LPARAM at = MAKELONG(rect.CenterPoint().x, rect.CenterPoint().y);
        header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        header.SendMessage(WM_LBUTTONUP, 0, at);
    }
    void ClickCell(int row, int column, UINT keys = 0) {
        CRect rect;
        ASSERT_TRUE(Engine().GetCellRect(row, column, rect));
        const LPARAM at = MAKELONG(rect.CenterPoint().x, rect.CenterPoint().y);
        Engine().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
        Engine().SendMessage(WM_LBUTTONUP, keys, at);
    }
    // A key as the host's message loop hands it on: the control's translation first.
    void Key(UINT key) {
        MSG message{Engine().GetEditWindow() != nullptr ? Engine().GetEditWindow() : Engine().m_hWnd,
                    WM_KEYDOWN,
                    key,
                    1,
                    0,
                    {}};
        if (!Control().PreTranslateMessage(&message))
            ::SendMessage(message.hwnd, WM_KEYDOWN, key, 1);
    }
    CReportEditCtrl* TextEditor() const {
        return dynamic_cast<CReportEditCtrl*>(CWnd::FromHandlePermanent(Engine().GetEditWindow()));
    }
    // Opens the editor of a cell with F2, types `text` and ends with Return.
    void EditCell(int row, int column, const char* text) {
        ASSERT_TRUE(Engine().AdjustFocus(row, column));
        Key(VK_F2);
        CReportEditCtrl* editor = TextEditor();
        ASSERT_NE(editor, nullptr);
        editor->SetWindowText("");
        for (const char* c = text; *c != '\0'; ++c)
            editor->TypeCharacter(static_cast<unsigned char>(*c));
        Key(VK_RETURN);
        ASSERT_TRUE(RunUntil([&] { return !Engine().IsEditing(); }, 5000));
    }
    std::vector<int> SelectedRows() {
        std::vector<int> rows;
        for (int item = Engine().GetFirstSelectedItem(); item >= 0; item = Engine().GetNextSelectedItem(item))
            rows.push_back(Engine().GetRowFromItem(item));
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void IdleUpdate() { Control().SendMessage(WM_TIMER, 1); }
    // A header item dragged by the mouse, from its centre, or from its divider with `divider`.
    void DragHeader(int column, CPoint to, bool divider = false) {
        CFlatHeaderCtrl& header = *Engine().GetHeaderCtrl();
        CRect rect;
        header.GetItemRect(header.OrderToIndex(column), &rect);
        const CPoint from(divider ? rect.right : rect.CenterPoint().x, rect.CenterPoint().y);
        header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(from.x, from.y));
        header.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(from.x + 10, from.y));
        header.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(to.x, to.y));
        header.SendMessage(WM_LBUTTONUP, 0, MAKELONG(to.x, to.y));
    }
    long ColumnWidth(int column) {
        IDispatch* object = Object(Call(Grid(), DISPID_TROVILISTX_GETCOLUMN, {I4(column)}));
        const long width = GetLong(object, DISPID_TROVICOLUMN_WIDTH);
        object->Release();
        return width;
    }
    // A button of the bar: its command goes to the frame, which hands it to the list.
    void Command(UINT command) { Control().GetHostedFrame()->SendMessage(WM_COMMAND, command); }

private:
    CComPtr<IConnectionPoint> m_point;
    EventSink* m_sink = nullptr;
    DWORD m_cookie = 0;
};

TEST_F(ListViewTest, NewRowsShowPlaceholdersAndUncheckedBoxesAndTheFilledGridIsDrawn) {
    EXPECT_EQ(AddRow(Missing()), nullptr) << "no row without columns";
    EXPECT_EQ(Engine().GetItemCount(), 0);
    AddTypedColumns();
    // Numbers outside the columns delete nothing and answer the host normally.
    for (long wrong : {-1L, 6L})
        Call(Grid(), DISPID_TROVILISTX_DELETECOLUMN, {I4(wrong)});
    EXPECT_EQ(GetLong(Grid(), DISPID_TROVILISTX_COLUMNCOUNT), 6);
    ASSERT_NE(AddRow(Missing()), nullptr);
    // The first column stays empty, a required text column shows the placeholder, a Bool column
    // an unchecked box.
    EXPECT_EQ(CellText(0, 0), CString(""));
    EXPECT_EQ(CellText(0, 5), CString("<!>"));
    EXPECT_EQ(Engine().GetItemCheck(0, 3), 0);
    Call(Grid(), DISPID_TROVILISTX_DELETEALL);
    AddTypedRows();
    EXPECT_EQ(Column(1), (std::vector<CString>{"1.50 kWh", "12.25 kWh", "0.50 kWh"}));
    IDispatch* row = Object(Call(Grid(), DISPID_TROVILISTX_GETROW, {I4(0)}));
    ASSERT_EQ(Put(row, DISPID_TROVIROW_BKCOLOR, I4(Color_YELLOW), {I4(2)}), S_OK);
    row->Release();
    ASSERT_NE(AddRow(Missing(), Bool(false)), nullptr); // its required cell waits for a value
    ClickHeader(0);
    Engine().SetFocus();
    Engine().AdjustFocus(1, 1);
    IdleUpdate();
    afxwin::testing::SaveScreenshot(Control().m_hWnd, "grid_list_filled");
}

TEST_F(ListViewTest, HeaderClicksSortTheSortableColumnsAndTheHostHearsOfIt) {
    AddTypedColumns();
    AddTypedRows();
    ClickHeader(0);
    EXPECT_EQ(Column(0), (std::vector<CString>{"B", "a", "b"}));
    ClickHeader(0);
    EXPECT_EQ(Column(0), (std::vector<CString>{"b", "a", "B"}));
    ASSERT_EQ(Sink().Of(DISPID_TROVILISTXEV_SORTCHANGED).size(), 2u);
    EXPECT_EQ(Sink().Of(DISPID_TROVILISTXEV_SORTCHANGED)[0].args[0].lVal, 0);
    // After a sort every row object knows its item again, and is found by its number.
    for (int row = 0; row < 3; ++row) {
        CTroviRow* object = List().GetRow(row);
        EXPECT_EQ(object->GetItemNumber(), List().GetItemFromRow(row));
        long found = -1;
        EXPECT_EQ(ListView().GetRowWithUniqueId(object->GetUniqueNumber(), found), object);
        EXPECT_EQ(found, row);
    }
    // The clipboard takes the rows as shown.
    ASSERT_EQ(Call(Grid(), DISPID_TROVILISTX_COPYTOCLIPBOARD, {Bool(false)}).boolVal, VARIANT_TRUE);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT))),
                 "Name\tEnergie\tStufe\tAktiv\tArt\tOrt\r\n"
                 "b\t1,50 kWh\t3\t1\tGas\tKeller\r\n"
                 "a\t0,50 kWh\t10\t1\tW\xE4rme\tDach\r\n"
                 "B\t12,25 kWh\t-4\t0\tStrom\t\r\n");
    GlobalUnlock(GetClipboardData(CF_TEXT));
    CloseClipboard();
    // Deleting a row with select-next selects the row now shown in its place, found by its item.
    List().DeleteRow(0, TRUE);
    EXPECT_EQ(Column(0), (std::vector<CString>{"a", "B"}));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0}));
    ClickHeader(0);
    // A column without the sort type stays as it is.
    const std::vector<CString> levels = Column(2);
    ClickHeader(2);
    EXPECT_EQ(Column(2), levels);
    EXPECT_EQ(Sink().Of(DISPID_TROVILISTXEV_SORTCHANGED).size(), 3u);
}

TEST_F(ListViewTest, ShiftAndControlClicksSelectRangesWhileTheHostVetoesOneRow) {
    AddTypedColumns();
    for (int i = 0; i < 6; ++i)
        AddRow(Values({CComVariant("r"), CComVariant(1.0), I4(0), Bool(false), CComVariant("Gas"), CComVariant("x")}),
               Bool(false));
    Sink().veto = [](const EventSink::Fired& fired) {
        return fired.event == DISPID_TROVILISTXEV_SELECTIONCHANGING && fired.args[0].lVal == 3;
    };
    ClickCell(1, 0);
    ClickCell(4, 0, MK_SHIFT);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2, 4}));
    ClickCell(5, 0, MK_CONTROL);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_FALSE(Sink().Of(DISPID_TROVILISTXEV_SELECTIONCHANGED).empty());
    // The arrows move the focus cell and tell the host.
    Engine().AdjustFocus(2, 1);
    Engine().SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    Engine().SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(Engine().GetFocusRow(), 3);
    EXPECT_EQ(Engine().GetFocusColumn(), 2);
    // The focus is told when its rectangle is painted, the scroll positions before it.
    Control().GetParent()->ShowWindow(SW_SHOW);
    Engine().Invalidate();
    ASSERT_TRUE(RunUntil([&] { return !Sink().Of(DISPID_TROVILISTXEV_FOCUSCHANGED).empty(); }, 5000));
    const auto& last = Sink().events;
    ASSERT_GE(last.size(), 3u);
    EXPECT_EQ(last[last.size() - 3].event, DISPID_TROVILISTXEV_HSCROLL);
    EXPECT_EQ(last[last.size() - 2].event, DISPID_TROVILISTXEV_VSCROLL);
    EXPECT_EQ(Sink().Of(DISPID_TROVILISTXEV_FOCUSCHANGED).back().args[0].lVal, 3);
}

TEST_F(ListViewTest, EditorsFollowTheDataTypeAndTheHostsAnswers) {
    AddTypedColumns();
    AddTypedRows();
    Engine().SetFocus();

    // A decimal comma, and a formula, in the R8 cell.
    EditCell(0, 1, "2,5");
    const auto ends = Sink().Of(DISPID_TROVILISTXEV_ITEMEDITEND);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].args[2].vt, VT_R8);
    EXPECT_DOUBLE_EQ(ends[0].args[2].dblVal, 2.5);
    EXPECT_EQ(CellText(0, 1), CString("2.50 kWh"));
    EditCell(0, 1, "=3*4");
    EXPECT_EQ(CellText(0, 1), CString("12.00 kWh"));

    // The I4 cell takes no letter and nothing outside -10 to 10.
    ASSERT_TRUE(Engine().AdjustFocus(0, 2));
    Key(VK_F2);
    CReportEditCtrl* editor = TextEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText("");
    editor->TypeCharacter('x');
    CString typed;
    editor->GetWindowText(typed);
    EXPECT_EQ(typed, CString(""));
    for (char c : std::string("-11"))
        editor->TypeCharacter(static_cast<unsigned char>(c));
    editor->GetWindowText(typed);
    EXPECT_NE(typed, CString("-11"));
    Key(VK_ESCAPE);
    ASSERT_TRUE(RunUntil([&] { return !Engine().IsEditing(); }, 5000));

    // A veto at the end keeps the old text.
    Sink().veto = [](const EventSink::Fired& fired) { return fired.event == DISPID_TROVILISTXEV_ITEMEDITEND; };
    EditCell(0, 0, "neu");
    EXPECT_EQ(CellText(0, 0), CString("b"));
    Sink().veto = nullptr;

    // The option cell opens a combo with the column's list, its entry selected.
    ASSERT_TRUE(Engine().AdjustFocus(0, 4));
    Key(VK_F2);
    auto* combo = dynamic_cast<CReportComboCtrl*>(CWnd::FromHandlePermanent(Engine().GetEditWindow()));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->GetCount(), 3);
    CString option;
    combo->GetLBText(combo->GetCurSel(), option);
    EXPECT_EQ(option, CString("Gas"));
    EXPECT_EQ(combo->GetDroppedWidth(), 160) << "the column's least list width, wider than its 70 px";
    Key(VK_ESCAPE);
    ASSERT_TRUE(RunUntil([&] { return !Engine().IsEditing(); }, 5000));

    // A Bool cell toggles: begin with the old state, end with the new one, no editor.
    Sink().events.clear();
    ASSERT_TRUE(Engine().BeginEdit(0, 3, VK_SPACE) == FALSE);
    EXPECT_EQ(Engine().GetItemCheck(0, 3), 0);
    const auto began = Sink().Of(DISPID_TROVILISTXEV_ITEMEDITBEGIN);
    const auto ended = Sink().Of(DISPID_TROVILISTXEV_ITEMEDITEND);
    ASSERT_EQ(began.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NE(began[0].args[2].boolVal, 0);
    EXPECT_EQ(ended[0].args[2].vt, VT_BOOL);
    EXPECT_EQ(ended[0].args[2].boolVal, 0);
}

TEST_F(ListViewTest, ReturnInTheEditRowEditsTheEmptyRequiredCellOrAppendsTheRow) {
    AddTypedColumns();
    Engine().SetFocus();
    Engine().SetItemText(-1, 0, "neu");
    Engine().SetItemCheck(-1, 3, 1);
    ASSERT_TRUE(Engine().AdjustFocus(-1, 0));
    Engine().SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(Engine().GetItemCount(), 0);
    ASSERT_TRUE(Engine().IsEditing()) << "the empty required cell is edited";
    EXPECT_EQ(Engine().GetFocusColumn(), 5);
    Key(VK_ESCAPE);
    ASSERT_TRUE(RunUntil([&] { return !Engine().IsEditing(); }, 5000));

    Engine().SetItemText(-1, 5, "Hof");
    ASSERT_TRUE(Engine().AdjustFocus(-1, 0));
    Engine().SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_EQ(Engine().GetItemCount(), 1);
    EXPECT_EQ(CellText(0, 0), CString("neu"));
    EXPECT_EQ(CellText(0, 5), CString("Hof"));
    EXPECT_EQ(Engine().GetItemCheck(0, 3), 1) << "the edit row's check box comes along";
    const auto inserted = Sink().Of(DISPID_TROVILISTXEV_ROWINSERTED);
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted[0].args[0].lVal, 0);
}

TEST_F(ListViewTest, KeysRunTheEntryCommandsAndTabWalksTheEditableCells) {
    AddTypedColumns();
    AddTypedRows();
    Engine().SetFocus();
    afxwin::InputState::Instance().SetModifiers(Qt::ControlModifier);
    Key('E');
    afxwin::InputState::Instance().SetModifiers(Qt::NoModifier);
    ASSERT_EQ(Engine().GetItemCount(), 4);
    ASSERT_EQ(Sink().Of(DISPID_TROVILISTXEV_ROWINSERTED).size(), 1u);
    EXPECT_EQ(Sink().Of(DISPID_TROVILISTXEV_ROWINSERTED)[0].args[0].lVal, 3);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{3}));
    ASSERT_TRUE(Engine().IsEditing()) << "the required cell of the new row is edited";
    EXPECT_EQ(Engine().GetFocusColumn(), 5);
    // While the editor is open, New does nothing.
    afxwin::InputState::Instance().SetModifiers(Qt::ControlModifier);
    Key('E');
    afxwin::InputState::Instance().SetModifiers(Qt::NoModifier);
    EXPECT_EQ(Engine().GetItemCount(), 4);
    Key(VK_ESCAPE);
    ASSERT_TRUE(RunUntil([&] { return !Engine().IsEditing(); }, 5000));
    // Without Control the letter is no command.
    Key('E');
    EXPECT_EQ(Engine().GetItemCount(), 4);

    // Tab goes to the next column, at the row's end to the next row's first column.
    ASSERT_TRUE(Engine().AdjustFocus(0, 4));
    Key(VK_TAB);
    EXPECT_EQ(Engine().GetFocusColumn(), 5);
    Key(VK_TAB);
    EXPECT_EQ(Engine().GetFocusRow(), 1);
    EXPECT_EQ(Engine().GetFocusColumn(), 0);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
}

TEST_F(ListViewTest, EntryButtonsFollowTheSelectionAndDeleteAsksOnce) {
    AddTypedColumns();
    AddTypedRows();
    AddRow(Values({CComVariant("c"), CComVariant(2.0), I4(1), Bool(false), CComVariant("Gas"), CComVariant("x")}),
           Bool(false));
    CToolBar* bar = List().GetToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsButtonHidden(ID_ENTRY_COPY)) << "ButtonCopy is off by default";
    EXPECT_EQ(bar->GetButtonTip(bar->CommandToIndex(ID_ENTRY_COPY)), CString("Eintrag Kopieren"));
    const auto enabled = [&] {
        IdleUpdate();
        std::vector<bool> state;
        for (UINT command : {ID_ENTRY_NEW, ID_ENTRY_DELETE, ID_ENTRY_UP, ID_ENTRY_DOWN})
            state.push_back(bar->IsButtonEnabled(command) != FALSE);
        return state;
    };
    Engine().ClearSelection();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false}));
    Engine().SelectItem(0, FALSE);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, true}));
    Engine().SelectItem(3, FALSE);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false}));
    Engine().SelectItem(1, TRUE);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false}));

    // Three rows selected, the host vetoes the second: one question, two rows go.
    Engine().SelectItem(0, TRUE);
    Engine().SelectItem(2, TRUE);
    Engine().SelectItem(3, FALSE);
    Engine().SelectItem(0, TRUE);
    Engine().SelectItem(1, TRUE);
    ASSERT_EQ(SelectedRows(), (std::vector<int>{0, 1, 3}));
    int asked = 0;
    Sink().veto = [&](const EventSink::Fired& fired) {
        return fired.event == DISPID_TROVILISTXEV_ENTRYDELETE && ++asked == 2;
    };
    {
        afxwin::testing::ModalResponder responder;
        responder.ExpectMessageBox(IDYES, "Sind Sie sich sicher?");
        Command(ID_ENTRY_DELETE);
    }
    EXPECT_EQ(Column(0), (std::vector<CString>{"B", "a"}));
    EXPECT_EQ(Sink().Of(DISPID_TROVILISTXEV_ENTRYDELETE).size(), 3u);
    EXPECT_EQ(Sink().Of(DISPID_TROVILISTXEV_ENTRYDELETEEND).size(), 2u);

    // No on the question deletes nothing.
    Sink().veto = nullptr;
    Engine().SelectItem(0, FALSE);
    {
        afxwin::testing::ModalResponder responder;
        responder.ExpectMessageBox(IDNO);
        Command(ID_ENTRY_DELETE);
    }
    EXPECT_EQ(Engine().GetItemCount(), 2);

    // Up on the first row fires nothing; Down moves it and tells the row from before the move.
    Sink().events.clear();
    Command(ID_ENTRY_UP);
    EXPECT_TRUE(Sink().events.empty());
    Command(ID_ENTRY_DOWN);
    EXPECT_EQ(Column(0), (std::vector<CString>{"a", "B"}));
    ASSERT_EQ(Sink().Of(DISPID_TROVILISTXEV_ENTRYDOWNEND).size(), 1u);
    EXPECT_EQ(Sink().Of(DISPID_TROVILISTXEV_ENTRYDOWNEND)[0].args[0].lVal, 0);
    afxwin::testing::SaveScreenshot(Control().m_hWnd, "grid_list_after_entries");
}

// Hosts remove rows from inside the entry events: the walks go on over the rows still there.
TEST_F(ListViewTest, DeleteAndCopyWalkOnWhenTheHostRemovesRowsInsideTheEvents) {
    AddTypedColumns();
    AddTypedRows();
    const auto select = [&](std::initializer_list<int> rows) {
        Engine().ClearSelection();
        for (int row : rows)
            Engine().SelectItem(Engine().GetItemFromRow(row), TRUE);
    };
    // Each copy's end removes the first row, so positions taken before the walk would be stale.
    select({0, 2});
    bool removed = false;
    Sink().veto = [&](const EventSink::Fired& fired) {
        if (fired.event == DISPID_TROVILISTXEV_ENTRYCOPYEND && !removed) {
            removed = true;
            ListView().DeleteRow(0, FALSE);
        }
        return false;
    };
    Command(ID_ENTRY_COPY);
    EXPECT_EQ(Column(0), (std::vector<CString>{"B", "a", "b", "a"})) << "the second copy is of \"a\", not of row 2";

    // The host deletes every row it is told of itself and lets the grid go on.
    select({0, 1, 2});
    Sink().veto = [&](const EventSink::Fired& fired) {
        if (fired.event == DISPID_TROVILISTXEV_ENTRYDELETE)
            ListView().DeleteRow(static_cast<int>(fired.args[0].lVal), FALSE);
        return false;
    };
    Sink().events.clear();
    {
        afxwin::testing::ModalResponder responder;
        responder.ExpectMessageBox(IDYES);
        Command(ID_ENTRY_DELETE);
    }
    EXPECT_EQ(Sink().Of(DISPID_TROVILISTXEV_ENTRYDELETE).size(), 3u);
    EXPECT_EQ(Column(0), (std::vector<CString>{"a"}));
}

TEST_F(ListViewTest, TheHeadersMenuTogglesAColumnAndTellsTheHost) {
    AddTypedColumns();
    AddTypedRows();
    {
        afxwin::testing::ModalResponder responder;
        responder.Expect(ModalKind::PopupMenu, ID_HEADER_COLUMN + 2);
        CFlatHeaderCtrl& header = *Engine().GetHeaderCtrl();
        header.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELONG(10, 5));
    }
    EXPECT_EQ(Engine().GetColumnOfSubItem(2), -1);
    const auto popups = Sink().Of(DISPID_TROVILISTXEV_POPUPSELECTED);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].args[0].lVal, 2);
    // "Alle aktivieren" shows it again.
    {
        afxwin::testing::ModalResponder responder;
        responder.Expect(ModalKind::PopupMenu, ID_HEADER_SHOWALL);
        Engine().GetHeaderCtrl()->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELONG(10, 5));
    }
    EXPECT_GE(Engine().GetColumnOfSubItem(2), 0);
}

TEST_F(ListViewTest, AWheelNotchScrollsThreeRows) {
    AddTypedColumns();
    for (int i = 0; i < 40; ++i)
        AddRow(Values({CComVariant("r"), CComVariant(1.0), I4(0), Bool(false), CComVariant("Gas"), CComVariant("x")}),
               Bool(false));
    Control().GetParent()->ShowWindow(SW_SHOW);
    QWidget* widget = afxwin::testing::WidgetOf(Engine().m_hWnd);
    auto turn = [&](int delta) {
        const QPointF at(40, 60);
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    };
    turn(-120); // towards the user: down
    EXPECT_TRUE(RunUntil([&] { return Engine().GetScrollPosEx(SB_VERT) == 3; }, 3000));
    turn(-240);
    EXPECT_TRUE(RunUntil([&] { return Engine().GetScrollPosEx(SB_VERT) == 9; }, 3000));
    turn(120);
    EXPECT_TRUE(RunUntil([&] { return Engine().GetScrollPosEx(SB_VERT) == 6; }, 3000));
    EXPECT_FALSE(Sink().Of(DISPID_TROVILISTXEV_VSCROLL).empty());
}

TEST_F(ListViewTest, DividerDragsStayWithinTheLimitsAndAMovedColumnKeepsTheFocus) {
    AddTypedColumns();
    AddTypedRows();
    AddColumn("Fest", 60, DataType_BStr, ColumnType_Fixedwidth);
    CFlatHeaderCtrl& header = *Engine().GetHeaderCtrl();
    CRect level;
    header.GetItemRect(header.OrderToIndex(2), &level);
    DragHeader(2, CPoint(level.left + 75, 8), true);
    EXPECT_EQ(ColumnWidth(2), 75);
    DragHeader(2, CPoint(level.left - 40, 8), true); // past its left edge: no width below nothing
    EXPECT_EQ(ColumnWidth(2), 0);
    CRect fixed;
    header.GetItemRect(header.OrderToIndex(6), &fixed);
    DragHeader(6, CPoint(fixed.right + 50, 8), true);
    EXPECT_EQ(ColumnWidth(6), 60) << "a fixed width stays";
    DragHeader(2, CPoint(level.left + 50, 8), true);

    // The focus cell on the energy column; the column dragged to the front takes the focus along.
    ASSERT_TRUE(Engine().AdjustFocus(1, 1));
    CRect name;
    header.GetItemRect(header.OrderToIndex(0), &name);
    DragHeader(1, CPoint(name.left + 5, 8));
    EXPECT_EQ(Engine().GetColumnOfSubItem(1), 0);
    EXPECT_EQ(Engine().GetFocusColumn(), 0);
    EXPECT_EQ(Engine().GetSubItemAtColumn(Engine().GetFocusColumn()), 1);
    EXPECT_EQ(Engine().GetFocusRow(), 1);
}

TEST_F(ListViewTest, TheFrameKeepsOneBarWhichAReadOnlyListHides) {
    auto* frame = dynamic_cast<CTroviListFrame*>(Control().GetHostedFrame());
    ASSERT_NE(frame, nullptr);
    CToolBar* bar = frame->GetToolBar();
    ASSERT_NE(bar, nullptr);
    frame->ShowToolBar(TRUE);
    EXPECT_EQ(frame->GetToolBar(), bar);
    frame->ShowToolBar(FALSE);
    frame->ShowToolBar(FALSE);
    EXPECT_EQ(frame->GetToolBar(), nullptr);
    frame->ShowToolBar(TRUE);
    ASSERT_NE(frame->GetToolBar(), nullptr);

    ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_READONLY, Bool(true)), S_OK);
    EXPECT_EQ(frame->GetToolBar(), nullptr);
    EXPECT_FALSE(GetLong(Grid(), DISPID_TROVILISTX_BUTTONBAR));
    ListView().ShowButtonBar(TRUE);
    EXPECT_EQ(frame->GetToolBar(), nullptr) << "a read-only list keeps its bar hidden";
    ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_READONLY, Bool(false)), S_OK);
    ListView().ShowButtonBar(TRUE);
    EXPECT_NE(frame->GetToolBar(), nullptr);

    // Help reaches the host once the control is known, and not before.
    frame->SetControl(nullptr);
    frame->SendMessage(WM_COMMAND, ID_HELP_FINDER);
    EXPECT_TRUE(Sink().Of(DISPID_TROVILISTXEV_HTMLHELP).empty());
    frame->SetControl(&Control());
    frame->SendMessage(WM_COMMAND, ID_HELP_FINDER);
    ASSERT_EQ(Sink().Of(DISPID_TROVILISTXEV_HTMLHELP).size(), 1u);
    EXPECT_EQ(Sink().Of(DISPID_TROVILISTXEV_HTMLHELP)[0].args[1].lVal, static_cast<LONG>(HELP_FINDER));
}

TEST_F(ListViewTest, DeletingTheLastRowSelectsTheNewLastAndPaletteIndexesStayInRange) {
    AddTypedColumns();
    AddTypedRows();
    List().DeleteRow(2, TRUE);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
    List().DeleteRow(0, TRUE);
    List().DeleteRow(0, TRUE);
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_GETPALETTEAT, {I4(256)}).lVal, 0);
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_GETPALETTEAT, {I4(-1)}).lVal, 0);
    ASSERT_EQ(Call(Grid(), DISPID_TROVILISTX_CHANGECOLOR, {I4(0), I4(1), I4(2), I4(3)}).boolVal, VARIANT_TRUE);
    EXPECT_EQ(Engine().GetColor(4), RGB(1, 2, 3));
}

TEST_F(ListViewTest, DeleteAllTakesEveryRowWithItsObjectAndLeavesTheDrawingAsTheHostSetIt) {
    AddTypedColumns();
    QWidget* engine = afxwin::testing::WidgetOf(Engine().m_hWnd);
    // The drawing switched through the view, or on the engine itself, which the view must not overrule.
    const std::pair<BOOL, bool> cases[] = {{TRUE, false}, {FALSE, false}, {FALSE, true}};
    for (const auto& [drawing, onEngine] : cases) {
        SCOPED_TRACE(std::string(drawing ? "drawing" : "not drawing") + (onEngine ? " on the engine" : ""));
        AddTypedRows();
        std::vector<IDispatch*> rows;
        for (long i = 0; i < 3; ++i)
            rows.push_back(Object(Call(Grid(), DISPID_TROVILISTX_GETROW, {I4(i)})));
        if (onEngine)
            Engine().SetRedraw(drawing);
        else
            ListView().SetEngineRedraw(drawing);
        Call(Grid(), DISPID_TROVILISTX_DELETEALL);
        EXPECT_EQ(Engine().GetItemCount(), 0);
        EXPECT_EQ(GetLong(Grid(), DISPID_TROVILISTX_ROWCOUNT), 0);
        EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_GETROW, {I4(0)}).pdispVal, nullptr);
        for (IDispatch* row : rows) {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(Invoke(row, DISPID_TROVIROW_VALUE, DISPATCH_PROPERTYGET, {I4(0)}).hr, E_UNEXPECTED);
            row->Release();
        }
        EXPECT_EQ(engine->updatesEnabled(), drawing != FALSE);
        ListView().SetEngineRedraw(TRUE);
    }
    AddTypedRows();
    EXPECT_EQ(Column(0), (std::vector<CString>{"b", "B", "a"})) << "new rows after the old ones went";
}

// The column chooser bound to the list's engine beside the grid: a column hidden through the
// header's menu is listed there; dragged onto the header it shows at the divider under the drop,
// dropped off the header it stays hidden. The grid's own columns cannot be dragged off the header
// onto it.
TEST_F(ListViewTest, TheChooserShowsAHiddenColumnWhereItIsDroppedOnTheHeader) {
    AddColumn("Name", 90, DataType_BStr);
    AddColumn("Einheit", 70, DataType_BStr);
    AddColumn("Wert", 70, DataType_R8);
    for (const char* name : {"Vorlauf", "Ruecklauf"})
        ASSERT_NE(AddRow(Values({CComVariant(name), CComVariant("K"), CComVariant(45.5)})), nullptr);
    CWnd& host = *Control().GetParent();
    host.SetWindowPos(nullptr, 0, 0, 640, 320, SWP_NOMOVE | SWP_NOZORDER);
    CReportSubItemListCtrl chooser;
    ASSERT_TRUE(chooser.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                               CRect(420, 10, 620, 200), &host, 12));
    // The engine refills the chooser while it lives: unbound before the chooser goes.
    struct Binding {
        CReportCtrl& engine;
        ~Binding() { engine.SetSubItemChooser(nullptr); }
    } binding{Engine()};
    ASSERT_TRUE(Engine().SetSubItemChooser(&chooser));
    EXPECT_EQ(chooser.GetCount(), 0) << "every column is shown";
    {
        afxwin::testing::ModalResponder responder;
        responder.Expect(ModalKind::PopupMenu, ID_HEADER_COLUMN + 1);
        Engine().GetHeaderCtrl()->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELONG(10, 5));
    }
    ASSERT_EQ(chooser.GetCount(), 1);
    CString listed;
    chooser.GetText(0, listed);
    EXPECT_EQ(listed, CString("Einheit"));
    EXPECT_EQ(chooser.GetItemData(0), 1u);
    afxwin::testing::SaveScreenshot(host.m_hWnd, "grid_list_chooser");

    QWidget* list = afxwin::testing::WidgetOf(chooser.m_hWnd);
    QWidget* viewport = static_cast<QAbstractItemView*>(list)->viewport();
    CRect line;
    chooser.GetItemRect(0, &line);
    const QPoint press = viewport->mapFrom(list, QPoint(20, line.CenterPoint().y));
    CFlatHeaderCtrl& header = *Engine().GetHeaderCtrl();
    QWidget* headerWidget = afxwin::testing::WidgetOf(header.m_hWnd);
    const auto onHeader = [&](int x) { return viewport->mapFromGlobal(headerWidget->mapToGlobal(QPoint(x, 8))); };
    const auto dragTo = [&](QPoint drop) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, press);
        QTest::mouseMove(viewport, press + QPoint(0, 12));
        QTest::mouseMove(viewport, drop);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, drop);
    };

    // Off the header, below the grid: nothing is shown.
    dragTo(viewport->mapFromGlobal(afxwin::testing::WidgetOf(host.m_hWnd)->mapToGlobal(QPoint(200, 300))));
    EXPECT_FALSE(Engine().IsSubItemShown(1));
    EXPECT_EQ(Engine().GetShownSubItemCount(), 2);
    EXPECT_EQ(chooser.GetCount(), 1);

    // On the left half of the first column: the divider before it, so it shows at the front.
    CRect first;
    header.GetItemRect(0, &first);
    dragTo(onHeader(first.left + 10));
    EXPECT_EQ(Engine().GetColumnOfSubItem(1), 0);
    EXPECT_EQ(Engine().GetColumnOfSubItem(0), 1);
    EXPECT_EQ(chooser.GetCount(), 0);
    afxwin::testing::SaveScreenshot(host.m_hWnd, "grid_list_chooser_dropped");

    // The grid's columns never leave the header by a drag, column removal or not: "Wert" dropped
    // on the chooser stays shown.
    ASSERT_EQ(Put(Grid(), DISPID_TROVILISTX_ALLOWCOLUMNREMOVAL, Bool(true)), S_OK);
    CRect item;
    header.GetItemRect(header.OrderToIndex(Engine().GetColumnOfSubItem(2)), &item);
    const QPoint from(item.CenterPoint().x, item.CenterPoint().y);
    const QPoint overChooser = headerWidget->mapFromGlobal(list->mapToGlobal(QPoint(50, 50)));
    QTest::mousePress(headerWidget, Qt::LeftButton, {}, from);
    QTest::mouseMove(headerWidget, from + QPoint(12, 0));
    QTest::mouseMove(headerWidget, overChooser);
    EXPECT_EQ(header.GetDropResult(), 2);
    QTest::mouseRelease(headerWidget, Qt::LeftButton, {}, overChooser);
    EXPECT_TRUE(Engine().IsSubItemShown(2));
    EXPECT_EQ(chooser.GetCount(), 0);
}

} // namespace
// The three line kinds of GSType reach the engine as solid, dotted and dashed lines: a vertical
// grid line between two rows is whole only when solid.
TEST_F(ListViewTest, GridLineKindsDrawSolidDottedAndDashedLines) {
    AddColumn("A", 80, DataType_BStr);
    AddColumn("B", 80, DataType_BStr);
    for (int row = 0; row < 4; ++row)
        AddRow(Missing());
    const COLORREF grid = GetSysColor(COLOR_BTNFACE);
    const auto gaps = [&](long kind) {
        EXPECT_EQ(Put(Grid(), DISPID_TROVILISTX_GSTYPE, I4(kind)), S_OK);
        Engine().Invalidate();
        Engine().UpdateWindow();
        const QImage image = afxwin::testing::WidgetOf(Engine().m_hWnd)->grab().toImage();
        CRect first;
        CRect last;
        EXPECT_TRUE(Engine().GetItemRect(0, 0, first, RCIR_BOUNDS));
        EXPECT_TRUE(Engine().GetItemRect(3, 0, last, RCIR_BOUNDS));
        int missing = 0;
        for (int y = first.top; y < last.bottom - 2; ++y) {
            const QColor pixel = image.pixelColor(first.right - 1, y);
            missing += RGB(pixel.red(), pixel.green(), pixel.blue()) != grid;
        }
        return missing;
    };
    EXPECT_EQ(gaps(0), 0) << "solid";
    EXPECT_GT(gaps(1), 0) << "dotted";
    EXPECT_GT(gaps(2), 0) << "dashed";
}

} // namespace gridtest
