/*
 * Keeps a heap-allocated vector of cell records for a row and stores its pointer in the list
 * view's item parameter, while the cell text stays in the list view itself. Setters change a
 * record and then call UpdateSubItem, which repaints the cell at once; that paint comes back
 * through OnCustomDraw, which reads the record and draws the cell in place of the list view. Check
 * boxes are tied both ways to the image index of their column header. The records belong to this
 * class, so rows have to be removed through its own DeleteItem and DeleteAllItems, while the
 * window still exists.
 */
#include "app/ui/controls/CVARDOListCtrl.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/CPen.h"

#include <algorithm>
#include <iterator>

namespace {

// A header's check state is the image index of its header item. Zero or less counts as no box, and
// the two box states lie one above the cell states: 1 stands for m_check 0, 2 for m_check 1.
constexpr int kHeaderUnchecked = 1;
constexpr int kHeaderChecked = 2;

using enum CVARDOListColours::Colour;

// As a COLORREF, -1 is 0xFFFFFFFF. RGB leaves the top byte zero, so no real colour can be mistaken
// for the request for a default.
COLORREF OrDefault(COLORREF colour, int systemColour) {
    return colour == static_cast<COLORREF>(-1) ? GetSysColor(systemColour) : colour;
}

} // namespace

IMPLEMENT_DYNCREATE(CVARDOListCtrl, CWnd) // the layer's list keeps no class record of its own

BEGIN_MESSAGE_MAP(CVARDOListCtrl, CListCtrl)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, OnColumnClick)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

CVARDOListCtrl::CVARDOListCtrl() {
    // Read before there is a window, so that the first paint already finds a filled table.
    ReadSystemColours();
}

// An object that goes before its window (the window is then destroyed by the base class, whose
// end no longer reaches OnDestroy) frees its rows' data here.
CVARDOListCtrl::~CVARDOListCtrl() {
    if (GetSafeHwnd() != nullptr)
        DeleteAllItems();
    m_imageList.DeleteImageList();
}

void CVARDOListCtrl::ReadSystemColours() {
    m_colours.Read();
}

// ---- header ----------------------------------------------------------------------------------

void CVARDOListCtrl::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    // A window taken over from a dialog was created earlier and gets no WM_CREATE here, so the
    // header is tried at this point as well as in OnCreate.
    SubclassHeader();
}

int CVARDOListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    SubclassHeader();
    return 0;
}

void CVARDOListCtrl::SubclassHeader() {
    // Both entry points may find the header, but it may be subclassed just once. The flag is set
    // only after a header was found, so an early call without one leaves the later call free to
    // try again.
    if (m_headerSubclassed)
        return;
    if (CHeaderCtrl* header = GetHeaderCtrl()) {
        m_header.SubclassWindow(header->m_hWnd);
        m_headerSubclassed = TRUE;
    }
}

int CVARDOListCtrl::GetColumnCount() const {
    CHeaderCtrl* header = GetHeaderCtrl();
    return header != nullptr ? header->GetItemCount() : 0;
}

BOOL CVARDOListCtrl::SetHeaderCheckedState(int nSubItem, int state) {
    if (nSubItem < 0 || nSubItem >= GetColumnCount())
        return FALSE;
    HDITEM item{};
    // With HDI_IMAGE as the whole mask, the column's text, width and alignment stay as they are.
    item.mask = HDI_IMAGE;
    item.iImage = state;
    return GetHeaderCtrl()->SetItem(nSubItem, &item);
}

int CVARDOListCtrl::GetHeaderCheckedState(int nSubItem) const {
    if (nSubItem < 0 || nSubItem >= GetColumnCount())
        return -1;
    // The structure starts zeroed, so a query that fills in nothing reads as 0, which the callers
    // take as no box. An invalid column gives -1 and is handled the same way.
    HDITEM item{};
    item.mask = HDI_IMAGE;
    GetHeaderCtrl()->GetItem(nSubItem, &item);
    return item.iImage;
}

BOOL CVARDOListCtrl::IsHeaderChecked() const {
    // One checked column is enough for TRUE.
    return vardo::Guarded("CVARDOListCtrl::IsHeaderChecked", FALSE, [&]() -> BOOL {
        for (int column = 0; column < GetColumnCount(); ++column)
            if (GetHeaderCheckedState(column) == kHeaderChecked)
                return TRUE;
        return FALSE;
    });
}

void CVARDOListCtrl::UpdateHeaderCheck(int nSubItem) {
    if (GetHeaderCheckedState(nSubItem) <= 0)
        return;
    const int rows = GetItemCount();
    // Without the test for rows, an empty list would compare 0 with 0 and show a checked header.
    // With three rows and two boxes checked the header gets image 1; checking the third gives 3 ==
    // 3 and image 2. A row without a box in this column counts as not checked.
    const bool all = rows > 0 && GetCheckedCount(nSubItem) == rows;
    SetHeaderCheckedState(nSubItem, all ? kHeaderChecked : kHeaderUnchecked);
    GetHeaderCtrl()->UpdateWindow();
}

// ---- rows and their records --------------------------------------------------------------------

BOOL CVARDOListCtrl::IsValid(int nItem, int nSubItem) const {
    // Tests against the columns the list has now, whereas CellData tests against the records the
    // row was given; the two differ once a column is added after the row.
    return nItem >= 0 && nItem < GetItemCount() && nSubItem >= 0 && nSubItem < GetColumnCount();
}

CVARDOListRowData* CVARDOListCtrl::RowData(int nItem) const {
    if (nItem < 0 || nItem >= GetItemCount())
        return nullptr;
    // The base class call must stay qualified. This class's own GetItemData goes through CellData
    // back to RowData and would recurse without end.
    return reinterpret_cast<CVARDOListRowData*>(CListCtrl::GetItemData(nItem));
}

CVARDOListCellData* CVARDOListCtrl::CellData(int nItem, int nSubItem) const {
    CVARDOListRowData* row = RowData(nItem);
    // The bound is the row's record count. A row inserted with three columns has records 0 to 2,
    // so column 3, added later, yields null instead of an access past the end of the vector.
    if (row == nullptr || nSubItem < 0 || nSubItem >= static_cast<int>(row->size()))
        return nullptr;
    return &(*row)[static_cast<size_t>(nSubItem)];
}

CVARDOListCellData* CVARDOListCtrl::ValidCell(int nItem, int nSubItem) const {
    return IsValid(nItem, nSubItem) ? CellData(nItem, nSubItem) : nullptr;
}

int CVARDOListCtrl::InsertItem(int nItem, LPCSTR text) {
    return InsertItem(nItem, text, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW));
}

int CVARDOListCtrl::InsertItem(int nItem, LPCSTR text, COLORREF textColour, COLORREF backColour) {
    // The list view decides the final position, for instance when nItem lies past the end, so the
    // records are attached to the returned index and not to nItem.
    const int row = CListCtrl::InsertItem(nItem, text);
    if (row < 0)
        return row;
    auto* records = new CVARDOListRowData(static_cast<size_t>(GetColumnCount()));
    // The colours apply to column 0; the other records start with the default window colours. In a
    // list without columns the vector is empty but still attached, and FreeRow deletes it like any
    // other.
    if (!records->empty()) {
        (*records)[0].m_textColour = textColour;
        (*records)[0].m_backColour = backColour;
    }
    CListCtrl::SetItemData(row, reinterpret_cast<DWORD_PTR>(records));
    return row;
}

int CVARDOListCtrl::InsertItem(const LVITEM* pItem) {
    const int row = CListCtrl::InsertItem(pItem);
    if (row < 0)
        return row;
    auto* records = new CVARDOListRowData(static_cast<size_t>(GetColumnCount()));
    if (!records->empty() && (pItem->mask & LVIF_IMAGE))
        (*records)[0].m_image = pItem->iImage;
    // This replaces an lParam passed in pItem, since the item parameter is reserved for the
    // records pointer. Callers keep their own value through SetItemData.
    CListCtrl::SetItemData(row, reinterpret_cast<DWORD_PTR>(records));
    return row;
}

int CVARDOListCtrl::AddItem(int nItem, LPCSTR text, LPCSTR type, LPCSTR id) {
    return AddItem(nItem, text, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW), type, id);
}

int CVARDOListCtrl::AddItem(int nItem, LPCSTR text, COLORREF textColour, COLORREF backColour, LPCSTR type, LPCSTR id) {
    if (nItem < 0) {
        vardo::LogFailure("CVARDOListCtrl::AddItem - Invalid Item");
        return -1;
    }
    const int row = CListCtrl::InsertItem(nItem, text);
    if (row < 0) {
        vardo::LogFailure("CVARDOListCtrl::AddItem - Failed to insert Item");
        return row;
    }
    auto* records = new CVARDOListRowData(static_cast<size_t>(GetColumnCount()));
    if (records->empty()) {
        delete records;
        vardo::LogFailure("CVARDOListCtrl::AddItem - Failed to create list data");
        return -1;
    }
    CVARDOListCellData& first = (*records)[0];
    first.m_textColour = textColour;
    first.m_backColour = backColour;
    first.m_image = -1;
    // A null type or ID is stored as an empty string, so GetItemType and GetItemID need no null
    // case.
    first.m_type = type != nullptr ? type : "";
    first.m_id = id != nullptr ? id : "";
    CListCtrl::SetItemData(row, reinterpret_cast<DWORD_PTR>(records));
    return row;
}

void CVARDOListCtrl::FreeRow(int nItem) {
    // Deleting null does nothing, so a row without records is fine here. The parameter is then
    // cleared, because a repaint before the row disappears would otherwise follow a pointer to
    // freed records; RowData now returns null instead.
    delete RowData(nItem);
    CListCtrl::SetItemData(nItem, 0);
}

BOOL CVARDOListCtrl::DeleteItem(int nItem) {
    return vardo::Guarded("CVARDOListCtrl::DeleteItem", FALSE, [&]() -> BOOL {
        if (nItem < 0 || nItem >= GetItemCount())
            return FALSE;
        // The records go first: after the base class call the index belongs to the next row, and
        // the pointer to these records would be lost.
        FreeRow(nItem);
        return CListCtrl::DeleteItem(nItem);
    });
}

BOOL CVARDOListCtrl::DeleteAllItems() {
    return vardo::Guarded("CVARDOListCtrl::DeleteAllItems", FALSE, [&]() -> BOOL {
        // An owner-data list's rows carry no records: its parent keeps what they show.
        const int recorded = (GetStyle() & LVS_OWNERDATA) != 0 ? 0 : GetItemCount();
        // All records are freed before the base class drops the rows and with them the only
        // pointers to the records.
        for (int row = 0; row < recorded; ++row)
            FreeRow(row);
        return CListCtrl::DeleteAllItems();
    });
}

// ---- cells ---------------------------------------------------------------------------------------

BOOL CVARDOListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR text) {
    // The text lives in the list view and needs no record, so a cell of a column added later can
    // still be given text.
    if (!IsValid(nItem, nSubItem))
        return FALSE;
    const BOOL result = CListCtrl::SetItemText(nItem, nSubItem, text);
    UpdateSubItem(nItem, nSubItem);
    return result;
}

BOOL CVARDOListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR text, COLORREF textColour, COLORREF backColour) {
    if (text == nullptr)
        return FALSE;
    const BOOL result = SetItemText(nItem, nSubItem, text);
    // The result reports the text alone. A cell without a record takes the text, while
    // SetItemColor leaves it in the default colours.
    SetItemColor(nItem, nSubItem, OrDefault(textColour, COLOR_WINDOWTEXT), OrDefault(backColour, COLOR_WINDOW));
    return result;
}

BOOL CVARDOListCtrl::SetItemColor(int nItem, int nSubItem, COLORREF textColour, COLORREF backColour) {
    return vardo::Guarded("CVARDOListCtrl::SetItemColor", FALSE, [&]() -> BOOL {
        CVARDOListCellData* cell = ValidCell(nItem, nSubItem);
        if (cell == nullptr)
            return FALSE;
        // The record must be changed before UpdateSubItem, which paints immediately and would
        // otherwise show the old colours. The other setters keep the same order.
        cell->m_textColour = textColour;
        cell->m_backColour = backColour;
        UpdateSubItem(nItem, nSubItem);
        return TRUE;
    });
}

BOOL CVARDOListCtrl::SetBold(int nItem, int nSubItem, BOOL bold) {
    return vardo::Guarded("CVARDOListCtrl::SetBold", FALSE, [&]() -> BOOL {
        CVARDOListCellData* cell = ValidCell(nItem, nSubItem);
        if (cell == nullptr)
            return FALSE;
        cell->m_bold = bold;
        UpdateSubItem(nItem, nSubItem);
        return TRUE;
    });
}

BOOL CVARDOListCtrl::GetBold(int nItem, int nSubItem) const {
    const CVARDOListCellData* cell = ValidCell(nItem, nSubItem);
    return cell != nullptr ? cell->m_bold : FALSE;
}

BOOL CVARDOListCtrl::SetItemImage(int nItem, int nSubItem, int image) {
    CVARDOListCellData* cell = ValidCell(nItem, nSubItem);
    if (cell == nullptr)
        return FALSE;
    cell->m_image = image;
    UpdateSubItem(nItem, nSubItem);
    return TRUE;
}

BOOL CVARDOListCtrl::SetItem(const LVITEM* pItem) {
    if (pItem->iItem < 0)
        return -1;
    if (!CListCtrl::SetItem(pItem))
        return FALSE;
    // DrawImage takes the image from the record and not from the list view, so an image set
    // through LVITEM has to be copied over. Other fields, such as the text, need no copy.
    if (CVARDOListCellData* cell = CellData(pItem->iItem, pItem->iSubItem);
        cell != nullptr && (pItem->mask & LVIF_IMAGE))
        cell->m_image = pItem->iImage;
    return TRUE;
}

BOOL CVARDOListCtrl::SetCheckbox(int nItem, int nSubItem, int state) {
    return vardo::Guarded("CVARDOListCtrl::SetCheckbox", FALSE, [&]() -> BOOL {
        CVARDOListCellData* cell = ValidCell(nItem, nSubItem);
        if (cell == nullptr)
            return FALSE;
        // The state is -1 to remove the box, 0 for unchecked or 1 for checked. It is stored before
        // UpdateHeaderCheck, which counts the records of the column again.
        cell->m_check = state;
        UpdateSubItem(nItem, nSubItem);
        UpdateHeaderCheck(nSubItem);
        return TRUE;
    });
}

int CVARDOListCtrl::GetCheckbox(int nItem, int nSubItem) const {
    const CVARDOListCellData* cell = ValidCell(nItem, nSubItem);
    return cell != nullptr ? cell->m_check : -1;
}

int CVARDOListCtrl::GetCheckedCount(int nSubItem) const {
    if (nSubItem < 0 || nSubItem >= GetColumnCount())
        return 0;
    int count = 0;
    // Scans the rows anew at each call, so there is no counter to keep in step when rows are
    // inserted or deleted.
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetCheckbox(row, nSubItem) == 1)
            ++count;
    return count;
}

BOOL CVARDOListCtrl::SetEnabled(int nItem, BOOL enabled) {
    return vardo::Guarded("CVARDOListCtrl::SetEnabled", FALSE, [&]() -> BOOL {
        CVARDOListCellData* first = CellData(nItem, 0);
        if (first == nullptr)
            return FALSE;
        first->m_enabled = enabled;
        CRect bounds;
        // The flag sits in column 0 but greys the text of the entire row, so the full row is
        // invalidated rather than one cell.
        if (GetItemRect(nItem, bounds, LVIR_BOUNDS)) {
            InvalidateRect(bounds, TRUE);
            UpdateWindow();
        }
        return TRUE;
    });
}

BOOL CVARDOListCtrl::GetEnabled(int nItem) const {
    const CVARDOListCellData* first = CellData(nItem, 0);
    // A row without records reads as disabled, which matches OnLButtonDown ignoring clicks on it.
    return first != nullptr ? first->m_enabled : FALSE;
}

BOOL CVARDOListCtrl::SetSubItemSelectedState(int nItem, int nSubItem, BOOL selected) {
    return vardo::Guarded("CVARDOListCtrl::SetSubItemSelectedState", FALSE, [&]() -> BOOL {
        CVARDOListCellData* cell = ValidCell(nItem, nSubItem);
        // An empty cell, or one without a record, takes no highlight, and the call still reports
        // success.
        if (cell == nullptr || GetItemText(nItem, nSubItem).IsEmpty())
            return TRUE;
        cell->m_selected = selected;
        // The highlight is written over the cell's own colours, which are not saved: taking it off
        // sets the system window colours, so a caller that used SetItemColor before has to set its
        // colours again. COLORREF holds blue in the high byte, so the defaults 0xFFFFFF on
        // 0xFF0000 are white on blue.
        cell->m_textColour = selected ? m_selectedText : GetSysColor(COLOR_WINDOWTEXT);
        cell->m_backColour = selected ? m_selectedBack : GetSysColor(COLOR_WINDOW);
        UpdateSubItem(nItem, nSubItem);
        return TRUE;
    });
}

int CVARDOListCtrl::GetSubItemSelectedState(int nItem, int nSubItem) const {
    return vardo::Guarded("CVARDOListCtrl::GetSubItemSelectedState", 0, [&]() -> int {
        const CVARDOListCellData* cell = CellData(nItem, nSubItem);
        return cell != nullptr ? cell->m_selected : 0;
    });
}

BOOL CVARDOListCtrl::SetItemData(int nItem, DWORD data) {
    return vardo::Guarded("CVARDOListCtrl::SetItemData", FALSE, [&]() -> BOOL {
        CVARDOListCellData* first = CellData(nItem, 0);
        if (first == nullptr)
            return FALSE;
        first->m_data = data;
        return TRUE;
    });
}

DWORD CVARDOListCtrl::GetItemData(int nItem) const {
    const CVARDOListCellData* first = CellData(nItem, 0);
    // A result of 0 can mean a stored 0 as well as a row without records.
    return first != nullptr ? first->m_data : 0;
}

void CVARDOListCtrl::SetNewItemID(int nItem, LPCSTR id) {
    vardo::Guarded("CVARDOListCtrl::SetNewItemID", [&] {
        if (CVARDOListCellData* first = CellData(nItem, 0))
            first->m_id = id != nullptr ? id : "";
    });
}

CString CVARDOListCtrl::GetItemID(int nItem) const {
    const CVARDOListCellData* first = CellData(nItem, 0);
    return first != nullptr ? first->m_id : CString();
}

CString CVARDOListCtrl::GetItemType(int nItem) const {
    const CVARDOListCellData* first = CellData(nItem, 0);
    return first != nullptr ? first->m_type : CString();
}

BOOL CVARDOListCtrl::IsAddItemWithId(LPCSTR id) const {
    return vardo::Guarded("CVARDOListCtrl::IsAddItemWithId", FALSE, [&]() -> BOOL {
        for (int row = 0; row < GetItemCount(); ++row)
            if (GetItemID(row).CompareNoCase(id) == 0)
                return TRUE;
        return FALSE;
    });
}

BOOL CVARDOListCtrl::UpdateItemsById(LPCSTR id, const CStringArray& texts) {
    BOOL matched = FALSE;
    const int columns = GetColumnCount();
    for (int row = 0; row < GetItemCount(); ++row) {
        if (GetItemID(row).CompareNoCase(id) != 0)
            continue;
        matched = TRUE;
        // The shorter of the two counts ends the loop: three texts on a list of five columns
        // change columns 0 to 2 and leave the rest. The search then goes on, since several rows
        // may share an ID.
        for (int column = 0; column < columns && column < static_cast<int>(texts.GetSize()); ++column)
            SetItemText(row, column, texts[column]);
    }
    return matched;
}

void CVARDOListCtrl::WriteEditedText(const NMHDR* pNMHDR) {
    const LVITEM& item = reinterpret_cast<const NMLVDISPINFO*>(pNMHDR)->item;
    // The list view passes a null text when the user cancels the edit, and the cell then keeps
    // what it had.
    if (item.pszText != nullptr && item.iItem != -1)
        SetItemText(item.iItem, item.iSubItem, item.pszText);
}

BOOL CVARDOListCtrl::GetCellRect(int nItem, int nSubItem, CRect& rect) {
    if (!GetSubItemRect(nItem, nSubItem, LVIR_BOUNDS, rect))
        return FALSE;
    // For column 0 the list view reports the bounds of the whole row. With columns 100 and 80 wide
    // that is 0 to 180, which is cut here to 0 to 100.
    if (nSubItem == 0 && GetColumnCount() > 1) {
        CRect next;
        if (GetSubItemRect(nItem, 1, LVIR_BOUNDS, next))
            rect.right = next.left;
    }
    return TRUE;
}

void CVARDOListCtrl::UpdateSubItem(int nItem, int nSubItem) {
    vardo::Guarded("CVARDOListCtrl::UpdateSubItem", [&] {
        CRect rect;
        if (!IsValid(nItem, nSubItem) || !GetCellRect(nItem, nSubItem, rect))
            return;
        InvalidateRect(rect, TRUE);
        // UpdateWindow paints now instead of waiting for the message queue, so a changed cell is
        // visible when the setter returns. A cell outside the list is skipped without an error.
        UpdateWindow();
    });
}

BOOL CVARDOListCtrl::SelectItem(int nItem) {
    // Other rows are not unselected; in a list with multiple selection UnselectAllItems has to
    // come first if this row is to stand alone.
    return SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int CVARDOListCtrl::GetSelectedItem() const {
    return GetNextItem(-1, LVNI_SELECTED);
}

BOOL CVARDOListCtrl::UnselectAllItems() {
    // The search continues after the row just cleared, so each selected row is visited once. The
    // focus mark is outside the mask and stays.
    for (int row = GetNextItem(-1, LVNI_SELECTED); row != -1; row = GetNextItem(row, LVNI_SELECTED))
        SetItemState(row, 0, LVIS_SELECTED);
    return TRUE;
}

// ---- mouse -----------------------------------------------------------------------------------

int CVARDOListCtrl::RowAt(CPoint point) const {
    for (int row = 0; row < GetItemCount(); ++row) {
        CRect bounds;
        // The bounds span all columns, so a click on an empty cell still finds its row.
        if (GetItemRect(row, bounds, LVIR_BOUNDS) && bounds.PtInRect(point))
            return row;
    }
    return -1;
}

int CVARDOListCtrl::ColumnAt(int nItem, CPoint point) {
    for (int column = 0; column < GetColumnCount(); ++column) {
        CRect cell;
        // This relies on GetCellRect cutting column 0 to its own width; with the raw bounds column
        // 0, tried first, would claim every click in the row.
        if (GetCellRect(nItem, column, cell) && cell.PtInRect(point))
            return column;
    }
    return -1;
}

void CVARDOListCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    m_lastClickedRow = RowAt(point);
    if (m_lastClickedRow != -1) {
        const CVARDOListCellData* first = CellData(m_lastClickedRow, 0);
        // Returning before the base class keeps a disabled row from being selected or put into
        // editing by a left click. The row number is already recorded at this point.
        if (first == nullptr || !first->m_enabled)
            return;
        m_lastClickedColumn = ColumnAt(m_lastClickedRow, point);
        CVARDOListCellData* cell = CellData(m_lastClickedRow, m_lastClickedColumn);
        // A click beside all columns gives column -1, for which CellData returns null, so nothing
        // toggles. The base class still gets the click afterwards, so toggling a box also selects
        // the row in the usual way.
        if (cell != nullptr && (cell->m_check == 0 || cell->m_check == 1)) {
            cell->m_check = cell->m_check == 0 ? 1 : 0;
            UpdateSubItem(m_lastClickedRow, m_lastClickedColumn);
            UpdateHeaderCheck(m_lastClickedColumn);
        }
    }
    CListCtrl::OnLButtonDown(nFlags, point);
}

void CVARDOListCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    // Position, row and column are kept in public members for whoever opens a menu on the click.
    // Disabled rows are recorded and passed on too, unlike with the left button.
    m_lastRightClick = point;
    m_lastClickedRow = RowAt(point);
    m_lastClickedColumn = m_lastClickedRow != -1 ? ColumnAt(m_lastClickedRow, point) : -1;
    CListCtrl::OnRButtonDown(nFlags, point);
}

void CVARDOListCtrl::OnRButtonUp(UINT nFlags, CPoint point) {
    m_lastRightClick = point;
    CListCtrl::OnRButtonUp(nFlags, point);
}

BOOL CVARDOListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDOListCtrl::OnColumnClick", [&] {
        const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
        const int state = GetHeaderCheckedState(column);
        if (state <= 0)
            return;
        // The header turns to its opposite and the column follows, whatever mix of boxes it held
        // before.
        const int next = state == kHeaderUnchecked ? kHeaderChecked : kHeaderUnchecked;
        SetHeaderCheckedState(column, next);
        GetHeaderCtrl()->UpdateWindow();
        for (int row = 0; row < GetItemCount(); ++row) {
            CVARDOListCellData* cell = CellData(row, column);
            // Cells without a box stay without one. Disabled rows are not exempt: their boxes
            // change along with the rest.
            if (cell != nullptr && cell->m_check != -1) {
                // Header state to cell state: 2 - 1 = 1 for checked, 1 - 1 = 0 for unchecked.
                cell->m_check = next - 1;
                UpdateSubItem(row, column);
            }
        }
    });
    *pResult = 0;
    return FALSE; // the parent sees the click as well
}

// ---- drawing ---------------------------------------------------------------------------------

void CVARDOListCtrl::GetDrawColors(int nItem, int nSubItem, COLORREF& text, COLORREF& back) {
    if (!(GetItemState(nItem, LVIS_SELECTED) & LVIS_SELECTED))
        return;
    // Without full row selection the highlight covers column 0 alone, and the other cells keep the
    // colours passed in.
    if (!(GetExtendedStyle() & LVS_EX_FULLROWSELECT) && nSubItem != 0)
        return;
    // Three cases for a selected cell: highlight colours while the list has the focus, button face
    // when it has not but is to show its selection anyway, and otherwise no change, so the row
    // looks unselected.
    if (CWnd* focus = CWnd::GetFocus(); focus != nullptr && focus->m_hWnd == m_hWnd) {
        text = m_colours[kHighlightText];
        back = m_colours[kHighlight];
    } else if (GetStyle() & LVS_SHOWSELALWAYS) {
        text = m_colours[kWindowText];
        back = m_colours[kFace2];
    }
}

void CVARDOListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    const DWORD stage = draw->nmcd.dwDrawStage;
    // The list view asks in steps: the answer at the first stage requests a call per row, the
    // answer at the row stage a call per cell. Both requests share one flag value, hence the
    // common branch. Without them the cell stage below would never be reached.
    if (stage == CDDS_PREPAINT || stage == CDDS_ITEMPREPAINT) {
        *pResult = CDRF_NOTIFYSUBITEMDRAW;
        return;
    }
    if (stage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
        return;
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    const int column = draw->iSubItem;
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return;
    CDC* pDC = CDC::FromHandle(draw->nmcd.hdc);
    if (pDC == nullptr)
        return;

    const CVARDOListCellData* cell = CellData(row, column);
    const CVARDOListCellData* first = CellData(row, 0);
    // A cell without a record is drawn in the plain window colours.
    COLORREF text = cell != nullptr ? cell->m_textColour : m_colours[kWindowText];
    COLORREF back = cell != nullptr ? cell->m_backColour : m_colours[kWindow];
    if (first != nullptr && !first->m_enabled)
        text = m_colours[kGrayText];
    draw->clrText = text;
    draw->clrTextBk = back;
    // Applied after the greying, so a selected row that is disabled shows the selection's text
    // colour instead of grey.
    GetDrawColors(row, column, text, back);

    CRect rect(draw->nmcd.rc);
    if (cell != nullptr && cell->m_check != -1) {
        DrawCheckbox(pDC, row, column, rect, text, back);
    } else {
        // DrawImage fills the full cell before returning the width it used, so the gap beside the
        // image and the two pixels taken off at the right already have the background colour.
        rect.left += DrawImage(pDC, row, column, rect, back) + 1;
        rect.right -= 2;
        DrawText(pDC, row, column, rect, text, back);
    }
    *pResult = CDRF_SKIPDEFAULT;
}

void CVARDOListCtrl::DrawCheckbox(CDC* pDC, int nItem, int nSubItem, CRect rect, COLORREF text, COLORREF back) {
    pDC->FillSolidRect(rect, back);
    const CString caption = GetItemText(nItem, nSubItem);
    CRect box(rect);
    box.bottom -= 1;
    box.left += 9;
    box.right = box.left + box.Height();
    if (caption.IsEmpty()) {
        const int size = box.Height();
        // Without a caption the box is centred. For a cell from 100 to 160 and a box 16 high: 100
        // + 30 - 8 - 1 = 121, and the right edge is 137. With a caption the box stays 9 pixels
        // from the left.
        box.left = rect.left + rect.Width() / 2 - size / 2 - 1;
        box.right = box.left + size;
    }
    pDC->FillSolidRect(box, m_colours[kWindow]);
    box.left += 1;
    pDC->DrawEdge(box, EDGE_SUNKEN, BF_RECT);

    const BOOL enabled = GetEnabled(nItem);
    if (GetCheckbox(nItem, nSubItem) == 1) {
        CPen pen(PS_SOLID, 1, enabled ? RGB(0, 0, 0) : m_colours[kGrayText]);
        CPen* old = pDC->SelectObject(&pen);
        // Seven strokes side by side from the right: four going down, then three going up.
        constexpr int kDrop[] = {0, 1, 2, 3, 2, 1, 0};
        // With the box at 0,0 the strokes start at 9,3, reach their lowest point at 6,6 and end at
        // 3,3. LineTo leaves out its end point, so a stroke is three pixels tall. The offsets are
        // fixed, so the tick does not grow with the row height.
        for (int stroke = 0; stroke < static_cast<int>(std::size(kDrop)); ++stroke) {
            const int x = box.left + 9 - stroke;
            const int y = box.top + 3 + kDrop[stroke];
            pDC->MoveTo(x, y);
            pDC->LineTo(x, y + 3);
        }
        // The pen is destroyed at the end of this block and must be out of the device context by
        // then.
        pDC->SelectObject(old);
    }
    if (!caption.IsEmpty()) {
        CRect label(box.right + 4, rect.top, rect.right, rect.bottom);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(text);
        pDC->DrawText(caption, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

int CVARDOListCtrl::DrawImage(CDC* pDC, int nItem, int nSubItem, CRect rect, COLORREF back) {
    pDC->FillSolidRect(rect, back);
    CImageList* images = GetImageList(LVSIL_SMALL);
    const CVARDOListCellData* cell = CellData(nItem, nSubItem);
    if (images == nullptr || cell == nullptr || cell->m_image < 0)
        return 0;
    IMAGEINFO info{};
    images->GetImageInfo(cell->m_image, &info);
    const int width = info.rcImage.right - info.rcImage.left;
    const int height = info.rcImage.bottom - info.rcImage.top;
    const int spacing = m_header.GetSpacing();
    // Centres the image vertically: in a cell from 0 to 20 an image 16 high starts at 10 - 8 = 2.
    const CPoint at(rect.left + spacing, rect.CenterPoint().y - height / 2);
    // CLR_DEFAULT below makes the image list use its own background colour, so the transparent
    // parts take the cell's colour. The old colour is put back because the list is shared by all
    // cells.
    const COLORREF old = images->SetBkColor(back);
    images->DrawEx(pDC, cell->m_image, at,
                   CSize(std::min<int>(width, rect.Width()), std::min<int>(height, rect.Height())), CLR_DEFAULT,
                   CLR_DEFAULT, ILD_NORMAL);
    images->SetBkColor(old);
    // The caller moves the text by this amount: spacing 4 and an image 16 wide give 20. Without an
    // image the result is 0.
    return spacing + width;
}

void CVARDOListCtrl::DrawText(CDC* pDC, int nItem, int nSubItem, CRect rect, COLORREF text, COLORREF back) {
    pDC->FillSolidRect(rect, back);
    const CString caption = GetItemText(nItem, nSubItem);
    if (caption.IsEmpty())
        return;
    HDITEM column{};
    column.mask = HDI_FORMAT;
    // Text follows the alignment of its column header. The header exists here, because
    // OnCustomDraw rejects any column when the count is 0.
    GetHeaderCtrl()->GetItem(nSubItem, &column);
    UINT format = DT_LEFT;
    if (column.fmt & HDF_CENTER)
        format = DT_CENTER;
    else if (column.fmt & HDF_RIGHT)
        format = DT_RIGHT;

    // Declared outside the block that selects it, since the font must live until the text is drawn
    // and the old font is back. If the list has no font or the bold one cannot be made, old stays
    // null and the text appears in normal weight.
    CFont bold;
    CFont* old = nullptr;
    const CVARDOListCellData* cell = CellData(nItem, nSubItem);
    if (cell != nullptr && cell->m_bold) {
        LOGFONT description{};
        if (CFont* current = GetFont(); current != nullptr && current->GetLogFont(&description)) {
            description.lfWeight = FW_BOLD;
            if (bold.CreateFontIndirect(&description))
                old = pDC->SelectObject(&bold);
        }
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(text);
    CRect inner(rect.left + 1, rect.top, rect.right - 2, rect.bottom);
    // A cell shows its text as it is: an M-Bus unit "date & time" is no mnemonic.
    pDC->DrawText(caption, inner, format | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (old != nullptr)
        pDC->SelectObject(old);
}

// A list whose columns come later still shows the header's bar, which has no item to measure.
int CVARDOListCtrl::HeaderBottom() {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (header == nullptr)
        return 0;
    CRect bottom;
    if (header->GetItemRect(0, bottom))
        return bottom.bottom;
    // A hidden header takes no space, so the rows begin at the top.
    if (!header->IsWindowVisible())
        return 0;
    header->GetWindowRect(bottom);
    // GetWindowRect answers in screen coordinates, while the caller paints in client coordinates.
    ScreenToClient(bottom);
    return bottom.bottom;
}

void CVARDOListCtrl::OnPaint() {
    // The list view paints first, which also runs OnCustomDraw for the rows and validates the
    // update region. The notice therefore goes on top through GetDC, as a paint device context
    // would now have an empty clipping region.
    Default();
    if (GetItemCount() != 0)
        return;
    CDC* pDC = GetDC();
    if (pDC == nullptr) {
        vardo::LogFailure("CVARDOListCtrl::OnPaint - Failed to get DC");
        return;
    }
    // RestoreDC below undoes the font and both colours in one step before the device context is
    // released.
    const int saved = pDC->SaveDC();
    CRect area;
    GetClientRect(area);
    area.top = HeaderBottom();
    area.top += 10;
    pDC->FillSolidRect(area, m_colours[kWindow]);
    CString text;
    text.LoadString(IDS_VARDO_NO_ENTRIES);
    pDC->SetTextColor(m_colours[kWindowText]);
    pDC->SetBkColor(m_colours[kWindow]);
    pDC->SelectStockObject(ANSI_VAR_FONT);
    area.DeflateRect(1, 0);
    area.right -= 1;
    pDC->DrawText(text, area, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
    pDC->RestoreDC(saved);
    ReleaseDC(pDC);
}

LRESULT CVARDOListCtrl::OnSysColorChange(WPARAM, LPARAM) {
    vardo::Guarded("CVARDOListCtrl::OnSysColorChange", [&] {
        Default();
        // Cells painted from now on use the new set; until this call they keep drawing with the
        // old one.
        ReadSystemColours();
    });
    return 0;
}

void CVARDOListCtrl::OnDestroy() {
    // Has to run while the window can still report its rows and their record pointers. The
    // destructor does the same for an object whose window is still there.
    DeleteAllItems();
    CListCtrl::OnDestroy();
}
