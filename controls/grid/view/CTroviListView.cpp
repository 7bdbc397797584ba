#include "controls/grid/view/CTroviListView.h"

#include "afx/AfxResource.h"
#include "afxwin/gdi/CClientDC.h"
#include "controls/grid/CExportCfgDlg.h"
#include "controls/grid/CTroviColumn.h"
#include "controls/grid/CTroviListXCtrl.h"
#include "controls/grid/CTroviRow.h"
#include "controls/grid/CZukPalette.h"
#include "controls/grid/Resource.h"
#include "controls/grid/view/CTroviListFrame.h"
#include "zukcommon/Log.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTroviListView, CReportView)

BEGIN_MESSAGE_MAP(CTroviListView, CReportView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_COMMAND(ID_ENTRY_NEW, OnEntryNew)
ON_COMMAND(ID_ENTRY_DELETE, OnEntryDelete)
ON_COMMAND(ID_ENTRY_COPY, OnEntryCopy)
ON_COMMAND(ID_ENTRY_UP, OnEntryUp)
ON_COMMAND(ID_ENTRY_DOWN, OnEntryDown)
ON_UPDATE_COMMAND_UI(ID_ENTRY_NEW, OnUpdateEntryNew)
ON_UPDATE_COMMAND_UI(ID_ENTRY_DELETE, OnUpdateEntryDelete)
ON_UPDATE_COMMAND_UI(ID_ENTRY_COPY, OnUpdateEntryDelete)
ON_UPDATE_COMMAND_UI(ID_ENTRY_UP, OnUpdateEntryUp)
ON_UPDATE_COMMAND_UI(ID_ENTRY_DOWN, OnUpdateEntryDown)
END_MESSAGE_MAP()

namespace {

// The engine's colour table starts with four colours of its own; palette colours follow.
constexpr int kPaletteOffset = 4;
constexpr int kTextBuffer = 256;
// Engine styles of a fresh list: selection always shown, both grids, the edit row, cell focus
// and cell tips.
constexpr DWORD kListStyles =
    RCS_SHOWSELALWAYS | RCS_HGRID | RCS_VGRID | RCS_TEMPLATEROW | RCS_CELLFOCUS | RCS_CELLTIPS;

} // namespace

CTroviListView::CTroviListView() = default;

CString CTroviListView::LoadModuleText(UINT nID) {
    CString text;
    text.LoadString(nID);
    return text;
}

CTroviListView::~CTroviListView() {
    ReleaseAll();
}

int CTroviListView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CReportView::OnCreate(lpCreateStruct) == -1)
        return -1;
    GetReportCtrl().SetOwnerView(this);
    return 0;
}

void CTroviListView::OnDestroy() {
    ReleaseAll();
    CReportView::OnDestroy();
}

void CTroviListView::SetControl(CTroviListXCtrl* control) {
    m_pControl = control;
    if (auto* frame = dynamic_cast<CTroviListFrame*>(GetParentFrame()); frame != nullptr)
        frame->SetControl(control);
}

void CTroviListView::OnInitialUpdate() {
    const BOOL first = GetReportCtrl().m_hWnd == nullptr;
    CReportView::OnInitialUpdate();
    if (!first)
        return;
    CReportCtrl& engine = GetReportCtrl();
    if (m_imageList.Create(IDB_LIST_IMAGES, 16, 1, RGB(255, 0, 255)))
        engine.SetImageList(&m_imageList);
    engine.GetHeaderCtrl()->SetProperty(FH_PROPERTY_DONTDROPCURSOR, IDC_LIST_DRAGOFF);
    engine.GetHeaderCtrl()->SetProperty(FH_PROPERTY_ENABLETOOLTIPS, TRUE);
    engine.ModifyStyle(0, kListStyles);
}

BOOL CTroviListView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The bar's commands, too, load the grid's own strings.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CReportView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- columns --------------------------------------------------------------------------------

CTroviColumn* CTroviListView::GetColumn(int position) {
    return position >= 0 && position < GetColumnCount() ? m_columns[static_cast<size_t>(position)] : nullptr;
}

CTroviColumn* CTroviListView::InsertColumn(int position, const CString& name, long width, long dataType,
                                           long columnType) {
    position = std::clamp(position, 0, GetColumnCount());
    auto* column = new CTroviColumn(this, name, position, dataType, columnType, width);
    m_columns.insert(m_columns.begin() + position, column);
    for (int later = position + 1; later < GetColumnCount(); ++later)
        m_columns[static_cast<size_t>(later)]->SetPosition(later);
    RCSUBITEM definition;
    definition.nFormat = column->GetHeaderFormat();
    definition.iWidth = static_cast<int>(std::abs(width));
    definition.iMinWidth = 0;
    definition.iMaxWidth = -1;
    definition.iImage = 0;
    definition.lpszText = name;
    CReportCtrl& engine = GetReportCtrl();
    engine.InsertSubItem(position, &definition);
    if (width >= 0)
        engine.ShowSubItem(position, position);
    if (column->IsBoolColumn())
        engine.SetItemCheck(-1, position, 0);
    else
        engine.SetItemText(-1, position, "");
    return column;
}

BOOL CTroviListView::DeleteColumn(int position) {
    // Refused outside the columns, a negative number too: a host's wrong number must not throw
    // through its call.
    CTroviColumn* column = GetColumn(position);
    if (column == nullptr)
        return FALSE;
    column->Detach();
    column->Release();
    GetReportCtrl().DeleteSubItem(position);
    m_columns.erase(m_columns.begin() + position);
    for (int later = position; later < GetColumnCount(); ++later)
        m_columns[static_cast<size_t>(later)]->SetPosition(later);
    return TRUE;
}

CTroviColumn* CTroviListView::GetFocusedColumn() {
    int row = 0;
    int column = 0;
    GetReportCtrl().GetFocusCell(row, column);
    return GetColumn(column);
}

BOOL CTroviListView::SetFocusedColumn(int position) {
    if (GetColumn(position) == nullptr)
        return FALSE;
    GetReportCtrl().AdjustFocus(GetReportCtrl().GetFocusRow(), position);
    return TRUE;
}

void CTroviListView::FitColumnToText(int position, const CString& text) {
    CClientDC dc(this);
    const int needed = dc.GetTextExtent(text).cx + 4;
    if (GetReportCtrl().GetSubItemWidth(position) < needed)
        GetReportCtrl().SetSubItemWidth(position, needed);
}

void CTroviListView::SetSubItem(int subItem, UINT format, int width, const CString& text) {
    RCSUBITEM definition;
    if (!GetReportCtrl().GetSubItem(subItem, &definition))
        return;
    definition.nFormat = format;
    definition.iWidth = width;
    definition.lpszText = text;
    GetReportCtrl().SetSubItem(subItem, &definition);
}

void CTroviListView::SetHeaderText(int subItem, const CString& text) {
    RCSUBITEM definition;
    if (GetReportCtrl().GetSubItem(subItem, &definition)) {
        definition.lpszText = text;
        GetReportCtrl().SetSubItem(subItem, &definition);
    }
}

// ---- rows -----------------------------------------------------------------------------------

CTroviRow* CTroviListView::RowOfItem(int item) {
    if (item < 0 || item >= GetItemCount())
        return nullptr;
    const auto found = m_rowsById.find(GetReportCtrl().GetItemData(item));
    return found != m_rowsById.end() ? found->second : nullptr;
}

void CTroviListView::ReleaseRow(CTroviRow* row) {
    // Detached first: a host that still holds the row gets E_UNEXPECTED, not a freed grid.
    m_rowsById.erase(static_cast<DWORD>(row->GetUniqueNumber()));
    row->Detach();
    row->Release();
}

CTroviRow* CTroviListView::GetRow(int row) {
    return row >= 0 && row < GetItemCount() ? RowOfItem(GetItemFromRow(row)) : nullptr;
}

CTroviRow* CTroviListView::InsertRow(int row, BOOL selectNew) {
    if (m_columns.empty())
        return nullptr;
    CReportCtrl& engine = GetReportCtrl();
    row = std::clamp(row, 0, GetItemCount());
    auto* object = new CTroviRow(this, m_nNextUniqueId++);
    const auto id = static_cast<DWORD>(object->GetUniqueNumber());
    RCITEM record;
    record.nMask = RCIF_TEXT | RCIF_LPARAM;
    record.iItem = row;
    record.iSubItem = 0;
    char empty[1] = "";
    record.lpszText = empty;
    record.lParam = id;
    m_rowsById[id] = object;
    const int item = engine.InsertItem(&record);
    if (item < 0) {
        ReleaseRow(object);
        return nullptr;
    }
    object->SetItemNumber(item);
    // The items after a row put in between moved one place on.
    if (item + 1 < GetItemCount())
        m_nRenumberFrom = std::min(m_nRenumberFrom, item + 1);
    // A new item's cells are empty already: only placeholders, check boxes and colours are set.
    // The placeholder is read from the resources only for a list that has a required column.
    CString placeholder;
    for (int subItem = 0; subItem < GetColumnCount(); ++subItem) {
        const CTroviColumn& column = *m_columns[static_cast<size_t>(subItem)];
        if (subItem > 0 && column.IsBoolColumn()) {
            engine.SetItemCheck(item, subItem, 0);
        } else if (subItem > 0 && column.IsRequiredColumn()) {
            if (placeholder.IsEmpty())
                placeholder = LoadModuleText(IDS_REQUIRED_PLACEHOLDER);
            engine.SetItemText(item, subItem, placeholder);
        }
        ApplyColumnColors(item, subItem, column);
    }
    if (selectNew) {
        engine.SelectItem(item, FALSE);
        engine.EnsureVisible(item, TRUE);
    }
    return object;
}

void CTroviListView::ApplyColumnColors(int item, int subItem, const CTroviColumn& column) {
    RCITEM record;
    record.iItem = item;
    record.iSubItem = subItem;
    if (column.GetBkColor() != -1) {
        record.nMask |= RCIF_BKCOLOR;
        record.iBkColor = static_cast<int>(column.GetBkColor()) + kPaletteOffset;
    }
    if (column.GetTextColor() != -1) {
        record.nMask |= RCIF_TEXTCOLOR;
        record.iTextColor = static_cast<int>(column.GetTextColor()) + kPaletteOffset;
    }
    if (record.nMask != 0)
        GetReportCtrl().SetItem(&record);
}

BOOL CTroviListView::DeleteRow(int row, BOOL selectNext) {
    CTroviRow* object = GetRow(row);
    if (object == nullptr)
        return FALSE;
    CReportCtrl& engine = GetReportCtrl();
    const int item = GetItemFromRow(row);
    if (item != object->GetItemNumber())
        zuk::LogFormat(zuk::CMonitor::Warning, "CTroviListView::DeleteRow - items numbers different: %d - %d", item,
                       object->GetItemNumber());
    ReleaseRow(object);
    engine.DeleteItem(item);
    for (auto& [id, other] : m_rowsById)
        if (other->GetItemNumber() > item)
            other->SetItemNumber(other->GetItemNumber() - 1);
    if (selectNext) {
        // The row now shown at the deleted row's place, or the new last row; its item is
        // selected, so a sorted list selects the right entry.
        const int next = row >= GetItemCount() ? GetItemCount() - 1 : row;
        if (next >= 0) {
            const int nextItem = GetItemFromRow(next);
            engine.EnsureVisible(nextItem, TRUE);
            engine.SelectItem(nextItem, FALSE);
        }
    }
    return TRUE;
}

void CTroviListView::SetEngineRedraw(BOOL redraw) {
    GetReportCtrl().SetRedraw(redraw);
}

BOOL CTroviListView::DeleteAll() {
    // The list is drawn once when it is empty, not once for every row that forgets its object.
    const BOOL drawing = GetReportCtrl().GetRedraw();
    SetEngineRedraw(FALSE);
    BOOL deleted = TRUE;
    for (int row = GetItemCount() - 1; row >= 0; --row) {
        CTroviRow* object = GetRow(row);
        if (object == nullptr) {
            deleted = FALSE;
            break;
        }
        // The item forgets its object with it, so a later stop leaves no freed object behind.
        GetReportCtrl().SetItemData(GetItemFromRow(row), static_cast<DWORD>(-1));
        ReleaseRow(object);
    }
    if (deleted)
        GetReportCtrl().DeleteAllItems();
    SetEngineRedraw(drawing);
    return deleted;
}

void CTroviListView::ReleaseAll() {
    for (auto& [id, row] : m_rowsById) {
        row->Detach();
        row->Release();
    }
    m_rowsById.clear();
    if (GetReportCtrl().m_hWnd != nullptr)
        GetReportCtrl().DeleteAllItems();
    for (CTroviColumn* column : m_columns) {
        column->Detach();
        column->Release();
    }
    m_columns.clear();
}

int CTroviListView::CopyRow(int row) {
    CTroviRow* source = GetRow(row);
    if (source == nullptr)
        return -1;
    CTroviRow* copy = InsertRow(GetItemCount(), TRUE);
    if (copy == nullptr)
        return -1;
    for (int column = 0; column < GetColumnCount(); ++column) {
        VARIANT value;
        VariantInit(&value);
        source->GetValue(column, value);
        copy->SetValueEx(column, value, m_columns[static_cast<size_t>(column)]->GetColumnType());
        VariantClear(&value);
    }
    const int item = static_cast<int>(copy->GetItemNumber());
    GetReportCtrl().EnsureVisible(item, TRUE);
    GetReportCtrl().SelectItem(item, TRUE);
    return GetRowFromItem(item);
}

void CTroviListView::RenumberRows() {
    // Only items from the first one whose index changed: rows added at the end move nothing.
    for (int item = m_nRenumberFrom; item < GetItemCount(); ++item)
        if (CTroviRow* row = RowOfItem(item); row != nullptr)
            row->SetItemNumber(item);
    m_nRenumberFrom = INT_MAX;
}

CTroviRow* CTroviListView::GetRowWithUniqueId(long id, long& row) {
    return zuk::Guarded("CTroviListView::GetRowWithUniqueId - unexpected error ", static_cast<CTroviRow*>(nullptr),
                        [&]() -> CTroviRow* {
                            const auto found = m_rowsById.find(static_cast<DWORD>(id));
                            if (found == m_rowsById.end())
                                return nullptr;
                            row = GetRowFromItem(static_cast<int>(found->second->GetItemNumber()));
                            return found->second;
                        });
}

BOOL CTroviListView::DeleteRowWithUniqueId(long id, BOOL selectNext) {
    return zuk::Guarded("CTroviListView::DeleteRowWithUniqueId - unexpected error ", FALSE, [&] {
        long row = -1;
        return GetRowWithUniqueId(id, row) != nullptr ? DeleteRow(static_cast<int>(row), selectNext) : FALSE;
    });
}

BOOL CTroviListView::GetItem(int item, int subItem, TroviCellItem& cell) {
    char text[kTextBuffer]{};
    RCITEM record = TextRecord(item, subItem, text, kTextBuffer,
                               RCIF_TEXT | RCIF_CHECK | RCIF_ALIGN | RCIF_BKCOLOR | RCIF_TEXTCOLOR);
    if (item < -1 || item >= GetItemCount() || !GetReportCtrl().GetItem(&record))
        return FALSE;
    cell.text = text;
    cell.check = std::max(record.iCheck, 0);
    cell.align = record.nAlign;
    cell.bkColor = record.iBkColor;
    cell.textColor = record.iTextColor;
    return TRUE;
}

BOOL CTroviListView::SetItem(int item, int subItem, const TroviCellItem& cell) {
    // The engine keeps every cell whole, so the text is handed as it stands.
    CString text = cell.text;
    RCITEM record;
    record.iItem = item;
    record.iSubItem = subItem;
    const std::pair<UINT, UINT> masks[] = {{TroviCellItem::Text, RCIF_TEXT},
                                           {TroviCellItem::Check, RCIF_CHECK},
                                           {TroviCellItem::Align, RCIF_ALIGN},
                                           {TroviCellItem::BkColor, RCIF_BKCOLOR},
                                           {TroviCellItem::TextColor, RCIF_TEXTCOLOR}};
    for (const auto& [from, to] : masks)
        if (cell.mask & from)
            record.nMask |= to;
    record.lpszText = text.GetBuffer();
    record.iCheck = cell.check;
    record.nAlign = cell.align;
    record.iBkColor = cell.bkColor;
    record.iTextColor = cell.textColor;
    const BOOL done = GetReportCtrl().SetItem(&record);
    text.ReleaseBuffer();
    return done;
}

// ---- look -----------------------------------------------------------------------------------

void CTroviListView::SetReadOnly(BOOL readOnly) {
    m_bReadOnly = readOnly;
    for (CTroviColumn* column : m_columns)
        column->SetReadOnly(readOnly);
    if (readOnly) {
        ShowButtonBar(FALSE);
        if (m_pControl != nullptr)
            m_pControl->ClearButtonBarFlag();
    }
}

void CTroviListView::ShowButtonBar(BOOL show) {
    ShowToolBar(show && !m_bReadOnly);
}

BOOL CTroviListView::LoadPalette(long palette) {
    CZukPalette loaded;
    if (!loaded.LoadPalette(palette))
        return FALSE;
    CReportCtrl& engine = GetReportCtrl();
    engine.DeleteAllColors();
    const COLORREF fixed[] = {RGB(192, 216, 192), GetSysColor(COLOR_GRAYTEXT), RGB(192, 192, 208), RGB(0, 64, 128)};
    int entry = 0;
    for (COLORREF color : fixed)
        engine.InsertColor(entry++, color);
    for (INT_PTR i = 0; i < loaded.GetSize(); ++i)
        engine.InsertColor(entry++, loaded[i]);
    return TRUE;
}

BOOL CTroviListView::GetColor(int index, COLORREF& color) {
    if (index < 0 || index >= static_cast<int>(GetReportCtrl().GetColorCount()))
        return FALSE;
    color = GetReportCtrl().GetColor(index);
    return TRUE;
}

void CTroviListView::SetGridStyle(int style) {
    GetReportCtrl().SetAttribute(RCA_GRIDSTYLE, style);
}

void CTroviListView::SetEmptyText(const CString& text) {
    GetReportCtrl().SetAttribute(RCA_EMPTYTEXT, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
}

void CTroviListView::SetSortTipFormat(const CString& format) {
    GetReportCtrl().SetAttribute(RCA_SORTTIPFORMAT, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(format)));
}

void CTroviListView::ShowToolBar(BOOL show) {
    if (auto* frame = dynamic_cast<CTroviListFrame*>(GetParentFrame()); frame != nullptr)
        frame->ShowToolBar(show);
}

CToolBar* CTroviListView::GetToolBar() {
    auto* frame = dynamic_cast<CTroviListFrame*>(GetParentFrame());
    return frame != nullptr ? frame->GetToolBar() : nullptr;
}

// ---- sorting and the header's menu ---------------------------------------------------------

CString CTroviListView::CellValueText(int item, int subItem, const CTroviColumn& column) {
    if (column.IsBoolColumn())
        return GetReportCtrl().GetItemCheck(item, subItem) > 0 ? "true" : "false";
    return GetReportCtrl().GetItemText(item, subItem);
}

int CTroviListView::CompareItems(int iSubItem, int iItem1, int iItem2) {
    CTroviColumn* column = GetColumn(iSubItem);
    if (column == nullptr) {
        zuk::LogLine(zuk::CMonitor::Error, "CTroviListView::CompareItems - column not found");
        return 0;
    }
    return column->CompareTexts(CellValueText(iItem1, iSubItem, *column), CellValueText(iItem2, iSubItem, *column));
}

CFlatHeaderMenuHost::MenuColumn CTroviListView::GetMenuColumn(int column) {
    CTroviColumn* object = GetColumn(column);
    if (object == nullptr)
        return {};
    return {object->GetHeaderText(), object->IsVisible(), object->IsRequiredColumn()};
}

CString CTroviListView::MenuText(UINT nID) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return LoadModuleText(nID);
}

void CTroviListView::ToggleColumn(int column) {
    CTroviColumn* object = GetColumn(column);
    if (object == nullptr)
        return;
    object->SetVisible(!object->IsVisible());
    if (m_pControl != nullptr)
        m_pControl->FireEvent(DISPID_TROVILISTXEV_POPUPSELECTED, reinterpret_cast<const BYTE*>(VTS_I4),
                              static_cast<LONG>(column));
}

void CTroviListView::ShowColumn(int column) {
    if (CTroviColumn* object = GetColumn(column); object != nullptr)
        object->SetVisible(TRUE);
}

void CTroviListView::ResetColumn(int column) {
    if (CTroviColumn* object = GetColumn(column); object != nullptr)
        object->ResetSettings();
}

void CTroviListView::StoreColumns() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    for (CTroviColumn* column : m_columns)
        column->StoreProfile(m_strProfileSection);
}

void CTroviListView::ExportList() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (m_pControl == nullptr)
        return;
    CExportCfgDlg dialog(this);
    dialog.m_bNewWorkbook = TRUE;
    dialog.m_bOnlySelected = FALSE;
    dialog.m_strTitle = "Title";
    if (dialog.DoModal() == IDOK)
        m_pControl->ExportExcel(dialog.m_bNewWorkbook, dialog.m_bOnlySelected, dialog.m_strTitle, "");
}
