// The list's user interaction: the engine's notifications, the entry commands and the keys, each
// turned into the control's events with the host's veto where an event has one.
#include "controls/grid/view/CTroviListView.h"

#include "afx/AfxResource.h"
#include "afxwin/docview/CToolCmdUI.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/WaitCursor.h"
#include "controls/grid/CTroviColumn.h"
#include "controls/grid/CTroviListXCtrl.h"
#include "controls/grid/CTroviRow.h"
#include "controls/grid/Resource.h"
#include "controls/grid/engine/CReportComboCtrl.h"
#include "controls/grid/engine/CReportEditCtrl.h"
#include "zukcommon/Log.h"

#include <vector>

namespace {

// The comboboxes' lists open this far below the cell.
constexpr int kComboListHeight = 150;
// The edit types of the validating edit.
constexpr unsigned short kEditDigits = 1;
constexpr unsigned short kEditDecimal = 4;
constexpr unsigned short kEditSigned = 8;
constexpr unsigned short kEditDate = 16;
constexpr unsigned short kEditTime = 32;
// Each edit type above is a single bit, and this one sets all sixteen.
constexpr unsigned short kEditAny = 0xFFFF;

// Both option types are edited in a combobox. CreateComboEditor then tells them apart: the strict
// one takes a listed entry only, the other free text too.
bool IsOption(const CTroviColumn& column) {
    return column.GetDataType() == DataType_Option || column.GetDataType() == DataType_StrictOption;
}

// A value that can't be converted, such as a text without a number, counts as 0. The source is
// left untouched, and the local copy is cleared on both paths.
long AsLong(const VARIANT& value) {
    VARIANT converted;
    VariantInit(&converted);
    const long result = SUCCEEDED(VariantChangeType(&converted, &value, 0, VT_I4)) ? converted.lVal : 0;
    VariantClear(&converted);
    return result;
}

// Works like AsLong, with 0.0 for a value that can't be converted, so a real column's limits keep
// their fractions.
double AsDouble(const VARIANT& value) {
    VARIANT converted;
    VariantInit(&converted);
    const double result = SUCCEEDED(VariantChangeType(&converted, &value, 0, VT_R8)) ? converted.dblVal : 0.0;
    VariantClear(&converted);
    return result;
}

} // namespace

// Pairs a notification code with the method that answers it. OnWndMsg calls the method on the
// view, so each handler has to keep this signature.
struct CTroviListView::NotifyHandler {
    UINT code;
    LRESULT (CTroviListView::*handler)(NMHDR*);
};

// Some codes share a method, which then reads the code again to choose its event: a click and a
// double click both reach OnItemClick. A new notification needs a row here and a handler, with no
// change to OnWndMsg.
const CTroviListView::NotifyHandler CTroviListView::s_notifyHandlers[] = {
    {RCN_ITEMCLICK, &CTroviListView::OnItemClick},
    {RCN_ITEMDBLCLICK, &CTroviListView::OnItemClick},
    {RCN_ITEMRCLICK, &CTroviListView::OnItemRightClick},
    {RCN_BEGINEDIT, &CTroviListView::OnBeginEdit},
    {RCN_ENDEDIT, &CTroviListView::OnEndEdit},
    {RCN_KEYDOWN, &CTroviListView::OnKeyDown},
    {RCN_DRAWPREVIEW, &CTroviListView::OnDrawPreview},
    {RCN_HEADERCLICK, &CTroviListView::OnHeaderClick},
    {RCN_SELECTIONCHANGING, &CTroviListView::OnSelection},
    {RCN_SELECTIONCHANGED, &CTroviListView::OnSelection},
    {RCN_FOCUSCHANGED, &CTroviListView::OnFocusChanged},
    {RCN_BUTTONQUERY, &CTroviListView::OnCellButton},
    {RCN_BUTTONCLICK, &CTroviListView::OnCellButton},
    {RCN_VSCROLL, &CTroviListView::OnRvnVScroll},
    {RCN_HSCROLL, &CTroviListView::OnRvnHScroll},
    {RCN_SORTCHANGED, &CTroviListView::OnRvnEndsort},
};

BOOL CTroviListView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Strings and dialogs come from the grid's module, whichever module pumps the message.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (message == WM_NOTIFY && lParam != 0) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // Only the engine's own notifications are taken here. Those of other windows go on to the
        // base class and its usual routing.
        if (header->hwndFrom == GetReportCtrl().m_hWnd) {
            // A code without a row in the table is answered with 0.
            LRESULT answer = 0;
            for (const NotifyHandler& entry : s_notifyHandlers)
                if (entry.code == header->code)
                    answer = (this->*entry.handler)(header);
            if (pResult != nullptr)
                *pResult = answer;
            // The message ends here even when no handler matched, so an engine notification never
            // reaches the base class or the message map from this method.
            return TRUE;
        }
    }
    return CReportView::OnWndMsg(message, wParam, lParam, pResult);
}

// ---- events ---------------------------------------------------------------------------------

BOOL CTroviListView::FireRow(DISPID event, long row) {
    // Starts as FALSE, so without a control, or with a host that leaves the argument alone,
    // nothing is vetoed.
    BOOL veto = FALSE;
    if (m_pControl != nullptr)
        m_pControl->FireEvent(event, reinterpret_cast<const BYTE*>(VTS_I4 VTS_PBOOL), static_cast<LONG>(row), &veto);
    return veto;
}

// The type string tells FireEvent how to read its variable arguments, so the codes and the
// arguments must agree in number, order and width. Change both together.
BOOL CTroviListView::FireCell(DISPID event, long row, long column) {
    BOOL veto = FALSE;
    if (m_pControl != nullptr)
        m_pControl->FireEvent(event, reinterpret_cast<const BYTE*>(VTS_I4 VTS_I4 VTS_PBOOL), static_cast<LONG>(row),
                              static_cast<LONG>(column), &veto);
    return veto;
}

// The value is handed over by address and stays the caller's, who clears it after the event.
BOOL CTroviListView::FireValue(DISPID event, long row, long column, const VARIANT& value) {
    BOOL veto = FALSE;
    if (m_pControl != nullptr)
        m_pControl->FireEvent(event, reinterpret_cast<const BYTE*>(VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL),
                              static_cast<LONG>(row), static_cast<LONG>(column), &value, &veto);
    return veto;
}

// For events that only report something: there is no veto argument and so no answer.
void CTroviListView::FireLong(DISPID event, long value) {
    if (m_pControl != nullptr)
        m_pControl->FireEvent(event, reinterpret_cast<const BYTE*>(VTS_I4), static_cast<LONG>(value));
}

// ---- notifications --------------------------------------------------------------------------

LRESULT CTroviListView::OnItemClick(NMHDR* header) {
    const auto* item = reinterpret_cast<NMRCITEM*>(header);
    // A click beside the cells has a negative index and fires nothing. The event gets the row as
    // shown, converted from the engine's item, which can differ from it after sorting, together
    // with the subitem's index.
    if (item->iItem >= 0 && item->iSubItem >= 0)
        FireCell(header->code == RCN_ITEMCLICK ? DISPID_TROVILISTXEV_ITEMCLICK : DISPID_TROVILISTXEV_ITEMDBLCLICK,
                 GetRowFromItem(item->iItem), item->iSubItem);
    return 0; // the host's answer does not stop the engine
}

LRESULT CTroviListView::OnItemRightClick(NMHDR* header) {
    const auto* item = reinterpret_cast<NMRCITEM*>(header);
    CReportCtrl& engine = GetReportCtrl();
    // Both stay at -1 for a click beside the cells. Unlike the left click, that still fires the
    // event, so the host can offer a menu on the empty area.
    long row = -1;
    long column = -1;
    if (item->iItem >= 0 && item->iSubItem >= 0) {
        row = GetRowFromItem(item->iItem);
        // A click on an unselected row selects that row alone, while one inside a selection keeps
        // it, so a command from the host's menu can work on several rows.
        if (!(engine.GetRowState(static_cast<int>(row)) & RCIS_SELECTED))
            engine.SelectItem(item->iItem, FALSE);
        // This event carries the column's shown position, where the click events carry the
        // subitem. The two differ once columns are hidden or moved.
        column = engine.GetColumnOfSubItem(item->iSubItem);
        if (engine.GetFocusRow() != row || engine.GetFocusColumn() != column)
            engine.AdjustFocus(static_cast<int>(row), static_cast<int>(column));
    }
    BOOL veto = FALSE;
    if (m_pControl != nullptr)
        m_pControl->FireEvent(DISPID_TROVILISTXEV_ITEMRIGHTCLICK,
                              reinterpret_cast<const BYTE*>(VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_PBOOL),
                              static_cast<LONG>(row), static_cast<LONG>(column), static_cast<LONG>(item->point.x),
                              static_cast<LONG>(item->point.y), &veto);
    return veto;
}

// Asks the host first, then either toggles a check box or opens an editor that fits the column's
// type. Each path returns TRUE. The engine learns of an opened editor through hWndEditor, which
// the refusing paths leave as it was.
LRESULT CTroviListView::OnBeginEdit(NMHDR* header) {
    auto* edit = reinterpret_cast<NMRCEDIT*>(header);
    CTroviColumn* column = GetColumn(edit->iSubItem);
    if (column == nullptr)
        return TRUE;
    CString text = CellValueText(edit->iItem, edit->iSubItem, *column);
    if (!column->IsBoolColumn()) {
        text = edit->lpszText != nullptr ? edit->lpszText : "";
        // The placeholder is only shown, not a value. It is taken out of the notification as well
        // as the local text, since the editors are filled from lpszText and would otherwise offer
        // it as input.
        if (column->IsRequiredColumn() && text == LoadModuleText(IDS_REQUIRED_PLACEHOLDER)) {
            text.Empty();
            edit->lpszText = "";
        }
        text = column->StripUnit(text);
    }
    VARIANT value;
    VariantInit(&value);
    column->TextToValue(text, value);
    // Fired before the read-only test, so the host also hears of an attempt to edit a read-only
    // cell.
    const BOOL veto = FireValue(DISPID_TROVILISTXEV_ITEMEDITBEGIN, GetRowFromItem(edit->iItem), edit->iSubItem, value);
    VariantClear(&value);
    if (veto)
        return TRUE;
    // Item -1 is the template row. Its cells are input for a row still to be made, so a read-only
    // column can be filled in there.
    if (edit->iItem != -1 && column->IsReadOnly())
        return TRUE;
    // A check box needs no editor: the edit is over at once, and ToggleCheck fires the end event
    // itself, without passing through OnEndEdit.
    if (column->IsBoolColumn()) {
        ToggleCheck(*edit);
        return TRUE;
    }
    CWnd* editor = IsOption(*column) ? CreateComboEditor(*edit, *column) : CreateTextEditor(*edit, *column);
    if (editor != nullptr) {
        // From here until OnEndEdit the view counts as editing: OnEntryNew refuses to run and
        // PreTranslateViewMessage asks the editor first.
        m_pActiveEditor = editor;
        edit->hWndEditor = editor->m_hWnd;
    }
    return TRUE;
}

CWnd* CTroviListView::CreateComboEditor(NMRCEDIT& edit, const CTroviColumn& column) {
    CReportCtrl& engine = GetReportCtrl();
    CRect rect;
    if (!engine.GetItemRect(edit.iItem, edit.iSubItem, rect, RCIR_BOUNDS))
        return nullptr;
    // A combobox's window height includes its dropped list. A cell 20 pixels high gives a window
    // of 170, of which only the field shows while the list is closed.
    rect.bottom += kComboListHeight;
    auto* combo = new CReportComboCtrl(edit.iItem, edit.iSubItem);
    const DWORD kind = column.GetDataType() == DataType_StrictOption ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
    if (!combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | kind, rect, &engine, 0)) {
        delete combo;
        return nullptr;
    }
    combo->SetMinListWidth(static_cast<int>(column.GetMinListWidth()));
    column.FillComboBox(combo->m_hWnd);
    const CString text = edit.lpszText != nullptr ? edit.lpszText : "";
    // Selects the first entry that begins with the cell's text, ignoring case: "ap" finds "Apfel".
    // A text of length zero matches the first entry.
    for (int entry = 0; entry < combo->GetCount(); ++entry) {
        CString option;
        combo->GetLBText(entry, option);
        if (option.Left(text.GetLength()).CompareNoCase(text) == 0) {
            combo->SetCurSel(entry);
            break;
        }
    }
    combo->SetFont(engine.GetFont());
    // Selecting an entry above put its full text into the field. A column with free text gets the
    // cell's own text back, so this has to follow the selection. A strict column has no field to
    // write to.
    if (column.GetDataType() == DataType_Option)
        combo->SetWindowText(text);
    // Comes last, when list, selection and font are in place. The key that opened the edit is
    // passed on to the editor.
    combo->StartEdit(edit.nKey);
    return combo;
}

// The counterpart of CreateComboEditor for the other types. It covers the cell's text area only,
// and the column's type decides which characters and range the editor accepts. Null means that no
// window was made, and OnBeginEdit then records no editor.
CWnd* CTroviListView::CreateTextEditor(NMRCEDIT& edit, const CTroviColumn& column) {
    CReportCtrl& engine = GetReportCtrl();
    CRect rect;
    if (!engine.GetItemRect(edit.iItem, edit.iSubItem, rect, RCIR_TEXT))
        return nullptr;
    auto* editor = new CReportEditCtrl(edit.iItem, edit.iSubItem);
    if (!editor->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect, &engine, 0)) {
        delete editor;
        return nullptr;
    }
    editor->SetFont(engine.GetFont());
    switch (column.GetDataType()) {
    case DataType_I2:
    case DataType_I4:
        editor->SetEditType(kEditSigned, 0);
        editor->SetIntegerRange(AsLong(column.MinValue()), AsLong(column.MaxValue()));
        break;
    // Digits leave no way to type a sign, so the lower limit is fixed at 0 and only the upper one
    // comes from the column.
    case DataType_Number:
        editor->SetEditType(kEditDigits, 0);
        editor->SetIntegerRange(0, AsLong(column.MaxValue()));
        break;
    // Reals take their limits through AsDouble: a maximum of 99.5 would lose its fraction in
    // AsLong.
    case DataType_R4:
    case DataType_R8:
        editor->SetEditType(kEditDecimal, static_cast<int>(column.GetDecimalPlaces()));
        editor->SetRealRange(AsDouble(column.MinValue()), AsDouble(column.MaxValue()));
        break;
    case DataType_Date:
        editor->SetEditType(kEditDate, 0);
        break;
    case DataType_Time:
        editor->SetEditType(kEditTime, 0);
        break;
    default:
        editor->SetEditType(kEditAny, 0);
        // A length of 0 or less means that the column sets no limit.
        if (const long limit = column.GetMaxTextLength(); limit > 0)
            editor->LimitText(static_cast<int>(limit));
        break;
    }
    editor->SetTextValue(edit.lpszText != nullptr ? edit.lpszText : "");
    editor->StartEdit(edit.nKey);
    return editor;
}

void CTroviListView::ToggleCheck(const NMRCEDIT& edit) {
    CReportCtrl& engine = GetReportCtrl();
    // Only a positive state counts as checked: 1 becomes 0, while 0 and any negative answer become
    // 1.
    const int check = engine.GetItemCheck(edit.iItem, edit.iSubItem) > 0 ? 0 : 1;
    // Stored before the event, so a host that reads the cell in its handler finds the new state.
    engine.SetItemCheck(edit.iItem, edit.iSubItem, check);
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BOOL;
    value.boolVal = static_cast<VARIANT_BOOL>(check); // as the column's own conversion gives it
    FireValue(DISPID_TROVILISTXEV_ITEMEDITEND, GetRowFromItem(edit.iItem), edit.iSubItem, value);
}

// Offers the typed value to the host and stores it in the cell unless the host vetoes it or a
// required cell would be left empty. In both cases the cell keeps its old content.
LRESULT CTroviListView::OnEndEdit(NMHDR* header) {
    const auto* edit = reinterpret_cast<NMRCEDIT*>(header);
    // Cleared before anything can return, so no way out of this method leaves the view believing
    // that an editor is open.
    m_pActiveEditor = nullptr;
    CTroviColumn* column = GetColumn(edit->iSubItem);
    if (column == nullptr)
        return TRUE;
    CString text = column->IsBoolColumn() ? CellValueText(edit->iItem, edit->iSubItem, *column)
                                          : CString(edit->lpszText != nullptr ? edit->lpszText : "");
    VARIANT value;
    VariantInit(&value);
    column->TextToValue(text, value);
    const BOOL veto = FireValue(DISPID_TROVILISTXEV_ITEMEDITEND, GetRowFromItem(edit->iItem), edit->iSubItem, value);
    CString shown;
    // The text is written back from the converted value, so the cell shows the column's own format
    // and not the typing. If the column can't format the value, the typed text stays.
    if (column->ValueToText(value, shown))
        text = shown;
    VariantClear(&value);
    // The emptiness test uses the formatted text. The template row may stay incomplete here, since
    // FirstEmptyRequired checks it when Return asks for the row.
    if (veto || (edit->iItem != -1 && column->IsRequiredColumn() && text.IsEmpty()))
        return TRUE;
    if (column->GetColumnType() & ColumnType_Autowidth)
        FitColumnToText(edit->iSubItem, text);
    if (column->IsBoolColumn())
        GetReportCtrl().SetItemCheck(edit->iItem, edit->iSubItem, text.CompareNoCase("true") == 0 ? 1 : 0);
    else
        GetReportCtrl().SetItemText(edit->iItem, edit->iSubItem, text);
    return TRUE; // stored here, so the engine stores nothing
}

int CTroviListView::FirstEmptyRequired(int item) {
    // A new row shows the placeholder where a value is required: that cell is empty too.
    const CString placeholder = LoadModuleText(IDS_REQUIRED_PLACEHOLDER);
    for (int subItem = 0; subItem < GetColumnCount(); ++subItem) {
        const CTroviColumn& column = *GetColumn(subItem);
        const CString text = GetReportCtrl().GetItemText(item, subItem);
        // A check box has no empty state, so a required one never counts as missing. Item -1 tests
        // the template row in the same way.
        if (column.IsRequiredColumn() && !column.IsBoolColumn() && (text.IsEmpty() || text == placeholder))
            return subItem;
    }
    return -1;
}

// Takes a subitem but works by shown position, which is what both engine calls below expect. The
// focus moves first, so it already rests on the cell when the editor opens. The edit starts as if
// by the Return key.
void CTroviListView::EditCell(int row, int subItem) {
    CReportCtrl& engine = GetReportCtrl();
    const int column = engine.GetColumnOfSubItem(subItem);
    engine.AdjustFocus(row, column);
    engine.BeginEdit(row, column, VK_RETURN);
}

LRESULT CTroviListView::OnKeyDown(NMHDR* header) {
    const auto* key = reinterpret_cast<NMRCITEM*>(header);
    CReportCtrl& engine = GetReportCtrl();
    // Return in the template row turns its cells into a real row at the end of the list.
    if (key->nKeys == VK_RETURN && key->iItem == -1 && (engine.GetStyle() & RCS_TEMPLATEROW)) {
        // While a required cell is empty no row is made: the edit opens in that cell instead, and
        // the key counts as handled.
        if (const int empty = FirstEmptyRequired(-1); empty >= 0) {
            EditCell(-1, empty);
            return TRUE;
        }
        CTroviRow* row = InsertRow(GetItemCount(), TRUE);
        if (row == nullptr)
            return 0;
        for (int subItem = 0; subItem < GetColumnCount(); ++subItem) {
            const CTroviColumn& column = *GetColumn(subItem);
            VARIANT value;
            VariantInit(&value);
            if (column.IsBoolColumn()) {
                value.vt = VT_BOOL;
                value.boolVal = engine.GetItemCheck(-1, subItem) > 0 ? VARIANT_TRUE : VARIANT_FALSE;
            } else {
                // The unit is cut off because only the bare value can be converted. The
                // placeholder can't turn up here in a required column, since the check above has
                // already sent the user back to such a cell.
                column.TextToValue(column.StripUnit(engine.GetItemText(-1, subItem)), value);
            }
            row->SetValueEx(subItem, value, column.GetColumnType());
            VariantClear(&value);
        }
        // Fired after all cells are filled, so the host sees the complete row. With 5 rows before,
        // the new one is inserted at 5, the count becomes 6 and the event reports 5.
        FireRow(DISPID_TROVILISTXEV_ROWINSERTED, GetItemCount() - 1);
        return TRUE;
    }
    // An item of -1 is excluded, so Delete in the template row doesn't touch the selected rows.
    if (key->nKeys == VK_DELETE && key->iItem >= 0 && !m_bReadOnly)
        OnEntryDelete();
    return 0;
}

LRESULT CTroviListView::OnDrawPreview(NMHDR* header) {
    const auto* preview = reinterpret_cast<NMRCPREVIEW*>(header);
    CDC* dc = CDC::FromHandle(preview->hDC);
    CRect rect(preview->rcItem);
    rect.left += 40;
    rect.top += 2;
    rect.bottom -= 2;
    // The highlight's text colour is used only while the list has the focus. Otherwise the text
    // takes the highlight colour itself.
    const bool selected = (preview->nState & RCIS_SELECTED) != 0;
    dc->SetTextColor(GetSysColor(selected && GetReportCtrl().HasFocus() ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT));
    dc->DrawText("Preview", rect, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_END_ELLIPSIS);
    return 0;
}

LRESULT CTroviListView::OnHeaderClick(NMHDR* header) {
    const CTroviColumn* column = GetColumn(reinterpret_cast<NMRCCOLUMN*>(header)->iSubItem);
    // Nonzero for a column without the sort flag. A sortable column, or a header click for which
    // no column is found, gives 0.
    return column != nullptr && !(column->GetColumnType() & ColumnType_Sort);
}

// Serves the notification before the change and the one after it. The host's answer goes back to
// the engine in both cases.
LRESULT CTroviListView::OnSelection(NMHDR* header) {
    const auto* item = reinterpret_cast<NMRCITEM*>(header);
    return FireRow(header->code == RCN_SELECTIONCHANGING ? DISPID_TROVILISTXEV_SELECTIONCHANGING
                                                         : DISPID_TROVILISTXEV_SELECTIONCHANGED,
                   GetRowFromItem(item->iItem));
}

LRESULT CTroviListView::OnFocusChanged(NMHDR* header) {
    const auto* item = reinterpret_cast<NMRCITEM*>(header);
    // The host gets both scroll positions before the focus event, so a handler that places
    // something over the cell can work with current values.
    FireLong(DISPID_TROVILISTXEV_HSCROLL, GetReportCtrl().GetScrollPosEx(SB_HORZ));
    FireLong(DISPID_TROVILISTXEV_VSCROLL, GetReportCtrl().GetScrollPosEx(SB_VERT));
    // The engine reports the focus by its row already.
    return FireCell(DISPID_TROVILISTXEV_FOCUSCHANGED, item->iItem, item->iSubItem);
}

LRESULT CTroviListView::OnCellButton(NMHDR* header) {
    const auto* item = reinterpret_cast<NMRCITEM*>(header);
    return FireCell(header->code == RCN_BUTTONQUERY ? DISPID_TROVILISTXEV_PREVENTBUTTON
                                                    : DISPID_TROVILISTXEV_BUTTONPRESSED,
                    GetRowFromItem(item->iItem), item->iSubItem);
}

// The notification carries the scroll position in iItem, the same quantity OnFocusChanged reads
// from the engine. The answer is 0 whatever happens in the host's handler.
LRESULT CTroviListView::OnRvnVScroll(NMHDR* header) {
    zuk::Guarded("CTroviListView::OnRvnVScroll - unexpected error ",
                 [&] { FireLong(DISPID_TROVILISTXEV_VSCROLL, reinterpret_cast<NMRCITEM*>(header)->iItem); });
    return 0;
}

LRESULT CTroviListView::OnRvnHScroll(NMHDR* header) {
    zuk::Guarded("CTroviListView::OnRvnHScroll - unexpected error ",
                 [&] { FireLong(DISPID_TROVILISTXEV_HSCROLL, reinterpret_cast<NMRCITEM*>(header)->iItem); });
    return 0;
}

LRESULT CTroviListView::OnRvnEndsort(NMHDR* header) {
    zuk::Guarded("CTroviListView::OnRvnEndsort - unexpected error ", [&] {
        // Sorting changes the order, so the row objects get their new indices first. A host that
        // reads rows inside the event would otherwise meet the old ones.
        RenumberRows();
        FireLong(DISPID_TROVILISTXEV_SORTCHANGED, reinterpret_cast<NMRCITEM*>(header)->iItem);
    });
    return 0;
}

// ---- entry commands -------------------------------------------------------------------------

int CTroviListView::SelectedRow() const {
    auto& engine = const_cast<CTroviListView*>(this)->GetReportCtrl();
    // Gives -1 for no selection and for several rows alike, which is why moving up and down works
    // with exactly one selected row.
    return engine.GetSelectedList().size() == 1 ? engine.GetRowFromItem(engine.GetSelectedList().front()) : -1;
}

// Returns a subitem, not a shown position, so callers convert it before they move the focus. It is
// -1 when all columns are read-only.
int CTroviListView::FirstEditableColumn() {
    for (int subItem = 0; subItem < GetColumnCount(); ++subItem)
        if (!GetColumn(subItem)->IsReadOnly())
            return subItem;
    return -1;
}

void CTroviListView::OnEntryNew() {
    // No row exists yet, so the event reports -1. A veto here prevents the row.
    if (IsEditorOpen() || FireRow(DISPID_TROVILISTXEV_ENTRYNEW, -1))
        return;
    // The count before the insertion is the new row's position. A veto of the second event leaves
    // the row in the list and only skips the selection and the edit below.
    const int row = GetItemCount();
    if (InsertRow(row, TRUE) == nullptr || FireRow(DISPID_TROVILISTXEV_ROWINSERTED, row))
        return;
    CReportCtrl& engine = GetReportCtrl();
    const int item = GetItemFromRow(row);
    engine.SelectItem(item, FALSE);
    if (const int editable = FirstEditableColumn(); editable >= 0)
        engine.AdjustFocus(row, engine.GetColumnOfSubItem(editable));
    // Opens the editor at once where a value is still required. With no such cell the focus just
    // rests on the first editable column.
    if (const int empty = FirstEmptyRequired(item); empty >= 0)
        EditCell(row, empty);
}

void CTroviListView::OnEntryDelete() {
    zuk::Guarded("CTroviListView::OnEntryDelete - unknown exception caught", [&] {
        CReportCtrl& engine = GetReportCtrl();
        // The ids are collected before anything is deleted, because each deletion, and whatever
        // the host does in the events, shifts the items behind it.
        std::vector<long> ids;
        int lastItem = -1;
        for (int item = engine.GetFirstSelectedItem(); item >= 0; item = engine.GetNextSelectedItem(item)) {
            if (CTroviRow* row = RowOfItem(item); row != nullptr)
                ids.push_back(row->GetUniqueNumber());
            lastItem = item;
        }
        bool asked = false;
        for (long id : ids) {
            long row = -1;
            if (GetRowWithUniqueId(id, row) == nullptr || FireRow(DISPID_TROVILISTXEV_ENTRYDELETE, row))
                continue;
            // The question comes once, at the first row the host lets go, and covers all the rest.
            // If the host vetoes each row, the user isn't asked at all. Any answer but yes ends
            // the command.
            if (!asked) {
                asked = true;
                if (::MessageBox(m_hWnd, LoadModuleText(IDS_CONFIRM_DELETE), LoadModuleText(IDS_CONFIRM_CAPTION),
                                 MB_YESNO | MB_ICONQUESTION) != IDYES)
                    return;
                engine.ClearSelection();
            }
            // The host may have removed the row itself inside the event: the walk goes on.
            if (GetRowWithUniqueId(id, row) == nullptr)
                continue;
            if (!DeleteRowWithUniqueId(id, FALSE)) {
                zuk::LogLine(zuk::CMonitor::Error, "CTroviListView::OnEntryDelete - Failed to delete row");
                return;
            }
            // Reports the position the row had just before it was deleted, from the second lookup.
            FireRow(DISPID_TROVILISTXEV_ENTRYDELETEEND, row);
        }
        if (ids.empty())
            return;
        // Finds the item that moved up behind the deleted ones. Deleting 2, 4 and 5 gives 5 - 2 =
        // 3, where the former item 6 now is. Deleting the last two of 6 gives 4, past the
        // remaining 4 items, so it drops to 3. An emptied list ends at -1 and selects nothing.
        int next = lastItem - (static_cast<int>(ids.size()) - 1);
        if (next >= GetItemCount())
            --next;
        if (next >= 0) {
            engine.EnsureVisible(next, TRUE);
            engine.SelectItem(next, FALSE);
        }
    });
}

void CTroviListView::OnEntryCopy() {
    CReportCtrl& engine = GetReportCtrl();
    // By unique id, not by position: the host may add or remove rows inside the events.
    std::vector<long> ids;
    for (int item = engine.GetFirstSelectedItem(); item >= 0; item = engine.GetNextSelectedItem(item))
        if (CTroviRow* row = RowOfItem(item); row != nullptr)
            ids.push_back(row->GetUniqueNumber());
    for (long id : ids) {
        long row = -1;
        // The position is looked up anew for each id, since the copies made so far may have moved
        // it. A veto skips this row only.
        if (GetRowWithUniqueId(id, row) == nullptr || FireRow(DISPID_TROVILISTXEV_ENTRYCOPY, row))
            continue;
        if (const int copy = CopyRow(static_cast<int>(row)); copy >= 0)
            FireRow(DISPID_TROVILISTXEV_ENTRYCOPYEND, copy);
    }
}

void CTroviListView::OnEntryUp() {
    const int row = SelectedRow();
    // Less than 1 covers both the top row and the -1 for no single selection.
    if (row < 1 || FireRow(DISPID_TROVILISTXEV_ENTRYUP, row))
        return;
    GetReportCtrl().MoveRowUp(row);
    GetReportCtrl().EnsureVisible(GetItemFromRow(row - 1), TRUE);
    // The end event repeats the old position: a row moved from 3 to 2 is reported as 3 in both
    // events.
    FireRow(DISPID_TROVILISTXEV_ENTRYUPEND, row);
}

void CTroviListView::OnEntryDown() {
    const int row = SelectedRow();
    // The last row can't move down: with 5 rows, row 4 stops here. As in OnEntryUp, the end event
    // later names the old position.
    if (row < 0 || row >= GetItemCount() - 1 || FireRow(DISPID_TROVILISTXEV_ENTRYDOWN, row))
        return;
    GetReportCtrl().MoveRowDown(row);
    GetReportCtrl().EnsureVisible(GetItemFromRow(row + 1), TRUE);
    FireRow(DISPID_TROVILISTXEV_ENTRYDOWNEND, row);
}

void CTroviListView::OnUpdateEntryNew(CCmdUI* pCmdUI) {
    // The same condition that OnEntryNew tests, so the button is disabled while the command would
    // do nothing.
    pCmdUI->Enable(!IsEditorOpen());
}

void CTroviListView::OnUpdateEntryDelete(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetSelectedCount() > 0);
}

void CTroviListView::OnUpdateEntryUp(CCmdUI* pCmdUI) {
    // False for the top row and for the -1 of a missing or multiple selection, matching the test
    // in OnEntryUp.
    pCmdUI->Enable(SelectedRow() > 0);
}

void CTroviListView::OnUpdateEntryDown(CCmdUI* pCmdUI) {
    const int row = SelectedRow();
    pCmdUI->Enable(row >= 0 && row < GetItemCount() - 1);
}

// ---- keys -----------------------------------------------------------------------------------

BOOL CTroviListView::HandleTab() {
    CReportCtrl& engine = GetReportCtrl();
    int row = 0;
    int column = 0;
    engine.GetFocusCell(row, column);
    // Walks the shown columns to the right of the focus, so hidden ones are never entered and
    // read-only ones are passed over.
    for (int next = column + 1; next < engine.GetShownSubItemCount(); ++next) {
        CTroviColumn* object = GetColumn(engine.GetSubItemAtColumn(next));
        if (object != nullptr && !object->IsReadOnly()) {
            engine.AdjustFocus(row, next);
            return TRUE;
        }
    }
    // Past the last editable cell of the last row, Tab adds a row if the control has its button
    // bar. The count is tested again afterwards because the host may have vetoed the row. The key
    // is then used up and the focus stays.
    if (row + 1 >= GetItemCount() && m_pControl != nullptr && m_pControl->GetButtonBarFlag()) {
        OnEntryNew();
        if (row + 1 >= GetItemCount())
            return TRUE;
    }
    // Without the bar, FALSE hands the key back, so Tab gets its normal handling at the end of the
    // list.
    if (row + 1 >= GetItemCount())
        return FALSE;
    const int editable = FirstEditableColumn();
    if (editable < 0)
        return TRUE;
    // From the template row, at -1, this leads to row 0. AdjustFocus wants the shown row and
    // column, while SelectItem below wants the engine's item, hence the conversions.
    engine.AdjustFocus(row + 1, engine.GetColumnOfSubItem(editable));
    engine.SelectItem(GetItemFromRow(row + 1), FALSE);
    return TRUE;
}

BOOL CTroviListView::PreTranslateViewMessage(MSG* message) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (m_pActiveEditor != nullptr && !m_pActiveEditor->PreTranslateMessage(message))
        return FALSE;
    if (message->message != WM_KEYDOWN)
        return FALSE;
    const bool control = GetAsyncKeyState(VK_CONTROL) != 0;
    const auto key = static_cast<UINT>(message->wParam);
    using Command = void (CTroviListView::*)();
    // The virtual-key codes of letters equal their capitals, so these match with or without Shift.
    static const std::pair<UINT, Command> kControlKeys[] = {{'E', &CTroviListView::OnEntryNew},
                                                            {'L', &CTroviListView::OnEntryDelete},
                                                            {'O', &CTroviListView::OnEntryUp},
                                                            {'U', &CTroviListView::OnEntryDown}};
    if (key == VK_TAB)
        return HandleTab();
    if (control) {
        for (const auto& [letter, command] : kControlKeys)
            if (key == letter) {
                (this->*command)();
                // The key is used up even if the host vetoed the command, and isn't dispatched as
                // ordinary input.
                return TRUE;
            }
        if (key == 'X') {
            // Lives until the return below, so the wait cursor shows for the whole export.
            CWaitCursor wait;
            if (m_pControl != nullptr)
                m_pControl->ExportExcel(TRUE, FALSE, "Tabelle", "");
            return TRUE;
        }
    }
    if (key == VK_F2) {
        int row = 0;
        int column = 0;
        GetReportCtrl().GetFocusCell(row, column);
        // F2 opens the focused cell with the same key code that EditCell passes. The focus is
        // already given in shown positions, so nothing is converted.
        GetReportCtrl().BeginEdit(row, column, VK_RETURN);
        return TRUE;
    }
    return FALSE;
}
