/*
 * Plays the list engine in memory: the control's calls change plain containers, which the tests
 * then read or alter directly. Cells belong to items, numbered by their place in m_items, while
 * m_rows lists those item numbers in display order; sorting therefore rearranges m_rows and leaves
 * the cells alone. Columns work alike, with m_columns holding all of them and order the visible
 * ones. Inserting and deleting must keep m_items and m_rows in step, since every lookup by row
 * goes through both.
 */
#include "CRecordingListView.h"

#include "controls/grid/CTroviColumn.h"
#include "controls/grid/CTroviRow.h"
#include "controls/grid/CZukPalette.h"
#include "afxwin/gdi/GdiTypes.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CRecordingListView, CView)

namespace {

// Borrowed, not owned: the constructor sets it and the destructor clears it.
CRecordingListView* gLast = nullptr;

} // namespace

CRecordingListView::CRecordingListView() {
    gLast = this;
    LoadPalette(0);
}

// Release gives up the view's own reference, and another holder may keep the object alive, so each
// one is detached from this view first.
CRecordingListView::~CRecordingListView() {
    DeleteAll();
    for (CTroviColumn* column : m_columns) {
        column->Detach();
        column->Release();
    }
    // A newer view may have registered itself meanwhile, and the end of an older one must not
    // clear that entry.
    if (gLast == this)
        gLast = nullptr;
}

CRecordingListView* CRecordingListView::Last() {
    return gLast;
}

CTroviColumn* CRecordingListView::GetColumn(int position) {
    return position >= 0 && position < GetColumnCount() ? m_columns[position] : nullptr;
}

// Position, index in m_columns and sub-item number are the same value, which appending preserves.
// The returned pointer is borrowed; the view keeps the reference.
CTroviColumn* CRecordingListView::InsertColumn(int position, const CString& name, long width, long dataType,
                                               long columnType) {
    // Appended columns only: the tests insert at the end, as AddColumn does.
    if (position != GetColumnCount())
        return nullptr;
    auto* column = new CTroviColumn(this, name, position, dataType, columnType, width);
    m_columns.push_back(column);
    // A negative width means a hidden column: -30 is stored as width 0 and the column stays out of
    // the display order.
    widths[position] = width < 0 ? 0 : static_cast<int>(width);
    headerTexts[position] = name;
    formats[position] = column->GetHeaderFormat();
    if (width >= 0)
        order.push_back(position);
    return column;
}

// Takes the last column only, so the remaining positions still equal their sub-item numbers.
BOOL CRecordingListView::DeleteColumn(int position) {
    CTroviColumn* column = GetColumn(position);
    if (column == nullptr || position != GetColumnCount() - 1)
        return FALSE;
    column->Detach();
    column->Release();
    m_columns.pop_back();
    order.erase(std::remove(order.begin(), order.end(), position), order.end());
    return TRUE;
}

BOOL CRecordingListView::SetFocusedColumn(int position) {
    if (GetColumn(position) == nullptr)
        return FALSE;
    focusedColumn = position;
    return TRUE;
}

// Counts 7 units a character and never shrinks: ten characters widen 40 to 70 but leave 100 as it
// is.
void CRecordingListView::FitColumnToText(int position, const CString& text) {
    widths[position] = std::max(widths[position], text.GetLength() * 7);
}

CTroviRow* CRecordingListView::GetRow(int row) {
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_items[m_rows[row]].row : nullptr;
}

// The new row gets the same number as item and as display row, so existing item numbers from there
// on move up by one. With m_rows {2, 0, 1}, inserting at 1 first gives {3, 0, 2} and then {3, 1,
// 0, 2}. Without columns no row is made.
CTroviRow* CRecordingListView::InsertRow(int row, BOOL selectNew) {
    if (m_columns.empty() || row < 0 || row > GetItemCount())
        return nullptr;
    auto* object = new CTroviRow(this, m_nextUnique++);
    m_items.insert(m_items.begin() + row, Item{object, {}});
    for (int& item : m_rows)
        if (item >= row)
            ++item;
    m_rows.insert(m_rows.begin() + row, row);
    RenumberRows();
    if (selectNew) {
        selected = {row};
        ensuredVisible.push_back(row);
    }
    return object;
}

BOOL CRecordingListView::DeleteRow(int row, BOOL) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return FALSE;
    // Read before the erasures, because the entry that links row to item is about to go. Deleting
    // row 1 of {3, 1, 0, 2} removes item 1 and leaves {2, 0, 1}.
    const int item = m_rows[row];
    m_items[item].row->Detach();
    m_items[item].row->Release();
    m_items.erase(m_items.begin() + item);
    m_rows.erase(m_rows.begin() + row);
    for (int& other : m_rows)
        if (other > item)
            --other;
    selected.erase(item);
    return TRUE;
}

BOOL CRecordingListView::DeleteAll() {
    while (!m_rows.empty())
        DeleteRow(0, FALSE);
    return TRUE;
}

void CRecordingListView::RenumberRows() {
    for (std::size_t item = 0; item < m_items.size(); ++item)
        m_items[item].row->SetItemNumber(static_cast<long>(item));
}

BOOL CRecordingListView::LoadPalette(long palette) {
    CZukPalette loaded;
    if (!loaded.LoadPalette(palette))
        return FALSE;
    // Four colours of the engine's own come first, so palette colour i sits at index i + 4. The
    // assignment discards earlier SetColor changes; a palette that fails to load leaves the table
    // untouched.
    colors = {RGB(192, 216, 192), GetSysColor(COLOR_GRAYTEXT), RGB(192, 192, 208), RGB(0, 64, 128)};
    for (INT_PTR i = 0; i < loaded.GetSize(); ++i)
        colors.push_back(loaded[i]);
    return TRUE;
}

int CRecordingListView::GetFirstSelectedItem() {
    return selected.empty() ? -1 : *selected.begin();
}

// Searches strictly above the given number, so a walk goes on even if that item has been
// deselected meanwhile. The sequence follows item numbers, not display rows.
int CRecordingListView::GetNextSelectedItem(int item) {
    const auto next = selected.upper_bound(item);
    return next == selected.end() ? -1 : *next;
}

int CRecordingListView::GetRowFromItem(int item) {
    const auto found = std::find(m_rows.begin(), m_rows.end(), item);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

int CRecordingListView::GetItemFromRow(int row) {
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[row] : -1;
}

// Descending order swaps the test instead of reversing the result, so rows with equal texts keep
// their previous sequence both ways. The sub-item must belong to an existing column.
void CRecordingListView::SortItems(int subItem, BOOL ascending) {
    CTroviColumn* column = GetColumn(subItem);
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](int a, int b) {
        const int order = column->CompareTexts(CellOf(a, subItem).text, CellOf(b, subItem).text);
        return ascending ? order < 0 : order > 0;
    });
}

BOOL CRecordingListView::GetItem(int item, int subItem, TroviCellItem& cell) {
    if (item < 0 || item >= GetItemCount())
        return FALSE;
    // A cell not written before is created here with its defaults: empty text and -1 for both
    // colours. The mask is not consulted, so all fields are filled.
    const Cell& stored = CellOf(item, subItem);
    cell.text = stored.text;
    cell.check = stored.check;
    cell.align = stored.align;
    cell.bkColor = stored.bkColor;
    cell.textColor = stored.textColor;
    return TRUE;
}

// Changes just the fields named in the mask; setting a background colour leaves the text alone.
BOOL CRecordingListView::SetItem(int item, int subItem, const TroviCellItem& cell) {
    if (item < 0 || item >= GetItemCount())
        return FALSE;
    Cell& stored = CellOf(item, subItem);
    if (cell.mask & TroviCellItem::Text)
        stored.text = cell.text;
    if (cell.mask & TroviCellItem::Check)
        stored.check = cell.check;
    if (cell.mask & TroviCellItem::Align)
        stored.align = cell.align;
    if (cell.mask & TroviCellItem::BkColor)
        stored.bkColor = cell.bkColor;
    if (cell.mask & TroviCellItem::TextColor)
        stored.textColor = cell.textColor;
    return TRUE;
}

int CRecordingListView::GetSubItemWidth(int subItem) {
    const auto found = widths.find(subItem);
    return found != widths.end() ? found->second : 0;
}

void CRecordingListView::SetSubItemWidth(int subItem, int width) {
    widths[subItem] = width;
}

void CRecordingListView::SetSubItem(int subItem, UINT format, int width, const CString&) {
    formats[subItem] = format;
    widths[subItem] = width;
}

void CRecordingListView::SetHeaderText(int subItem, const CString& text) {
    headerTexts[subItem] = text;
}

// A sub-item already shown keeps its place. Otherwise the position is limited to the current
// range: showing 1 at position 1 in {0, 2} gives {0, 1, 2}, and position 9 would append it.
void CRecordingListView::ShowSubItem(int subItem, int columnPosition) {
    if (std::find(order.begin(), order.end(), subItem) != order.end())
        return;
    const int at = std::clamp(columnPosition, 0, static_cast<int>(order.size()));
    order.insert(order.begin() + at, subItem);
}

void CRecordingListView::HideSubItem(int subItem) {
    // The engine keeps a hidden column's width in its definition, so a restored profile can give it back.
    order.erase(std::remove(order.begin(), order.end(), subItem), order.end());
}

int CRecordingListView::GetColumnOfSubItem(int subItem) {
    const auto found = std::find(order.begin(), order.end(), subItem);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

BOOL CRecordingListView::SetColor(int index, COLORREF color) {
    if (index < 0 || index >= static_cast<int>(colors.size()))
        return FALSE;
    colors[index] = color;
    return TRUE;
}

BOOL CRecordingListView::GetColor(int index, COLORREF& color) {
    if (index < 0 || index >= static_cast<int>(colors.size()))
        return FALSE;
    color = colors[index];
    return TRUE;
}
