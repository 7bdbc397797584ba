/*
 * An owner-drawn report list whose cells act by the kind of their column: check box, combo, edit,
 * IP address, button or read-only. Each row's item data points to a RowData with one CellRecord
 * per column, made by AddItem and freed by DeleteItemData; the record of column 0 also holds the
 * row's tag, identifier and enabled flag. A click runs from OnLButtonDown through HitTestEx to
 * OpenEditorAt, which opens an editor over the cell or toggles its check. Columns must be inserted
 * before rows, since AddItem fixes the number of records. The host is told by messages and
 * ContinueModal.
 */
#include "app/ui/controls/CVARDOAssistantCtrl.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOInPlaceButton.h"
#include "app/ui/controls/CVARDOInPlaceCombo.h"
#include "app/ui/controls/CVARDOInPlaceEdit.h"
#include "app/ui/controls/CVARDOInPlaceIPAddressEdit.h"
#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/controls/CScrollBar.h"
#include "afxwin/controls/FocusAndSelectCodes.h"
#include "afxwin/controls/HeaderCodes.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/gdi/TextMetrics.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

using enum CVARDOListColours::Colour;

// These three are image indexes of a header item, and the image doubles as the header's check
// state: no separate flag is kept. A value above kHeaderNone means that the header shows a check
// box.
constexpr int kHeaderNone = 0;
constexpr int kAssistantHeaderUnchecked = 1;
constexpr int kAssistantHeaderChecked = 2;
constexpr int kComboRowsShown = 10;
constexpr int kMinimumComboWidth = 10;
// Limits only what DrawItem draws; the cell itself keeps its full text.
constexpr int kCellTextMax = 260;
constexpr char kSettingsSeparator[] = "::";

// A column's key in the maps of its settings.
CString Key(int column) {
    return vardo::DecimalText(column);
}

// The five fields of an edit column's settings, split at the separators.
std::vector<CString> SplitSettings(const CString& settings) {
    std::vector<CString> fields;
    int start = 0;
    // For "1::2::0.000000" the first separator is found at 1, which gives the field "1" and a new
    // start of 3. The 2 added to the position is the length of kSettingsSeparator, so the two must
    // change together. What follows the last separator is added after the loop: four separators
    // give five fields, and an empty text gives one empty field.
    for (int at = settings.Find(kSettingsSeparator); at >= 0; at = settings.Find(kSettingsSeparator, start)) {
        fields.push_back(settings.Mid(start, at - start));
        start = at + 2;
    }
    fields.push_back(settings.Mid(start));
    return fields;
}

} // namespace

// The reflected entries bring the list its own notifications back from its parent. As these
// handlers take them, the parent does not see the originals, which is why OnEndLabelEdit sends it
// a message of its own.
BEGIN_MESSAGE_MAP(CVARDOAssistantCtrl, CListCtrl)
ON_WM_PAINT()
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_WM_MEASUREITEM_REFLECT()
ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
ON_NOTIFY_REFLECT(LVN_BEGINLABELEDIT, OnBeginLabelEdit)
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
ON_MESSAGE(kDeleteButtonMessage, OnDeleteButton)
END_MESSAGE_MAP()

CVARDOAssistantCtrl::CVARDOAssistantCtrl()
    : m_editStyle(WS_BORDER | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL), m_buttonStyle(WS_CHILD | WS_VISIBLE),
      m_ipEditStyle(WS_CHILD | WS_VISIBLE), m_comboStyle(WS_CHILD | WS_VISIBLE | WS_BORDER | CBS_DISABLENOSCROLL |
                                                         CBS_OEMCONVERT | CBS_AUTOHSCROLL | CBS_DROPDOWNLIST) {
    // Needed here as well as in OnCreate: a control taken over from a dialog template gets no
    // WM_CREATE through this class, and it would draw with colours that were not read.
    InitialiseColors();
}

CVARDOAssistantCtrl::~CVARDOAssistantCtrl() {
    m_imageList.DeleteImageList();
}

// ---- creation, header and colours ------------------------------------------------------------

BOOL CVARDOAssistantCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    // The owner-draw style is what makes the list call DrawItem. A control from a dialog template
    // does not come through here, so its template has to give these styles itself.
    cs.style |= LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED;
    return CListCtrl::PreCreateWindow(cs);
}

void CVARDOAssistantCtrl::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    // Covers a list that already has its header when it is subclassed. During creation the header
    // may not exist yet; the flag then stays unset and OnCreate tries again.
    SubclassHeaderControl();
}

int CVARDOAssistantCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOAssistantCtrl::OnCreate", -1, [&]() -> int {
        // A result of -1 makes the creation of the window fail; Guarded returns the same value
        // after an exception.
        if (CListCtrl::OnCreate(lpCreateStruct) == -1)
            return -1;
        SubclassHeaderControl();
        if (!InitialiseColors()) {
            vardo::LogFailure("CVARDOAssistantCtrl::OnCreate - Failed to initialise colors");
            return -1;
        }
        return 0;
    });
}

void CVARDOAssistantCtrl::SubclassHeaderControl() {
    // Both PreSubclassWindow and OnCreate lead here, and the header must be subclassed only once.
    // The flag is set only when a header was found, so an early call without one does no harm.
    if (m_headerSubclassed)
        return;
    if (CHeaderCtrl* header = GetHeaderCtrl()) {
        m_header.SubclassWindow(header->m_hWnd);
        m_headerSubclassed = TRUE;
    }
}

BOOL CVARDOAssistantCtrl::InitialiseColors() {
    m_colours.Read();
    return TRUE;
}

LRESULT CVARDOAssistantCtrl::OnSysColorChange(WPARAM, LPARAM) {
    // The list control handles the change first, then the colours that DrawItem and OnPaint use
    // are read again.
    Default();
    InitialiseColors();
    return 0;
}

// ---- column kinds --------------------------------------------------------------------------

void CVARDOAssistantCtrl::SetKind(ColumnList& kind, int column, BOOL add) {
    // Keeps a column at most once in its list: adding one that is present or removing one that is
    // absent changes nothing. The lists are independent, so a column can be of several kinds at
    // once; OpenEditorAt decides which of them wins.
    const bool present = Has(kind, column);
    if (add && !present)
        kind.push_back(column);
    else if (!add && present)
        kind.remove(column);
}

bool CVARDOAssistantCtrl::Has(const ColumnList& kind, int column) {
    return std::find(kind.begin(), kind.end(), column) != kind.end();
}

void CVARDOAssistantCtrl::SetCheckColumns(int column, BOOL add) {
    SetKind(m_checkColumns, column, add);
}

void CVARDOAssistantCtrl::SetComboColumns(int column, BOOL add) {
    SetKind(m_comboColumns, column, add);
}

void CVARDOAssistantCtrl::SetIPAddressEditColumns(int column, BOOL add) {
    SetKind(m_ipAddressColumns, column, add);
}

void CVARDOAssistantCtrl::SetButtonColumns(int column, BOOL add) {
    SetKind(m_buttonColumns, column, add);
}

void CVARDOAssistantCtrl::SetReadOnlyColumns(int column, BOOL add) {
    SetKind(m_readOnlyColumns, column, add);
}

void CVARDOAssistantCtrl::SetEditColumns(int column, BOOL add, unsigned short type, int decimals, double minimum,
                                         double maximum, int limit) {
    vardo::Guarded("CVARDOAssistantCtrl::SetEditColumns", [&] {
        CString settings;
        // Type 1, 2 decimals, a range of 0 to 10 and a limit of 8 give
        // "1::2::0.000000::10.000000::8", which OpenEdit splits again. The format writes six
        // decimals, so finer bounds are rounded. The text is stored only when the column is newly
        // added: a second call for an edit column keeps the first settings.
        settings.Format("%i%s%i%s%f%s%f%s%d", static_cast<int>(type), kSettingsSeparator, decimals, kSettingsSeparator,
                        minimum, kSettingsSeparator, maximum, kSettingsSeparator, limit);
        const bool present = Has(m_editColumns, column);
        if (!present && add) {
            m_editColumns.push_back(column);
            m_editSettings.SetAt(Key(column), settings);
        } else if (present && !add) {
            m_editColumns.remove(column);
            m_validChars.RemoveKey(Key(column));
        }
    });
}

void CVARDOAssistantCtrl::SetColumnValidChars(int column, const CString& chars) {
    // Looked up when an edit or IP address editor opens, so a change does not reach an editor that
    // is already up.
    m_validChars.SetAt(Key(column), chars);
}

void CVARDOAssistantCtrl::SetColumnMaxLength(int column, int length) {
    m_maxLengths.SetAt(Key(column), vardo::DecimalText(length));
}

void CVARDOAssistantCtrl::SetComboVerticalScroll(BOOL on) {
    // Sets or clears the one style bit and leaves the others. ShowInPlaceList reads the style, so
    // the change counts for combos opened afterwards.
    m_comboStyle = on ? m_comboStyle | WS_VSCROLL : m_comboStyle & ~static_cast<DWORD>(WS_VSCROLL);
}

void CVARDOAssistantCtrl::SetComboHorizontalScroll(BOOL on) {
    m_comboStyle = on ? m_comboStyle | WS_HSCROLL : m_comboStyle & ~static_cast<DWORD>(WS_HSCROLL);
}

// ---- rows ----------------------------------------------------------------------------------

int CVARDOAssistantCtrl::GetColumns() const {
    CHeaderCtrl* header = GetHeaderCtrl();
    // Without a header the count is 0, and ValidColumn then turns down every column.
    return header != nullptr ? header->GetItemCount() : 0;
}

bool CVARDOAssistantCtrl::ValidColumn(int column) const {
    return column >= 0 && column < GetColumns();
}

CVARDOAssistantCtrl::RowData* CVARDOAssistantCtrl::Row(int row) const {
    // Null has two meanings: the row is out of range, or its item data is 0, as for a row inserted
    // without AddItem. Callers have to test the result.
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<RowData*>(GetItemData(row));
}

CVARDOAssistantCtrl::CellRecord* CVARDOAssistantCtrl::Cell(int row, int column) const {
    RowData* data = Row(row);
    // The test is against the records of this row, not the columns of the list. A column inserted
    // after the row has no record in it and gives null here, even though ValidColumn accepts it.
    if (data == nullptr || column < 0 || static_cast<size_t>(column) >= data->cells.size())
        return nullptr;
    return &data->cells[static_cast<size_t>(column)];
}

int CVARDOAssistantCtrl::AddItem(int index, const CString& text, const CString& tag, const CString& id) {
    return vardo::Guarded("CVARDOAssistantCtrl::AddItem", -1, [&]() -> int {
        if (index < 0) {
            vardo::LogFailure("CVARDOAssistantCtrl::AddItem - Invalid Item");
            return -1;
        }
        // The list may place the row elsewhere than asked: index 10 in a list of three rows
        // appends it as row 3. So the returned row is used from here on, and callers should use
        // the one AddItem returns.
        const int row = InsertItem(index, text);
        if (row < 0) {
            vardo::LogFailure("CVARDOAssistantCtrl::AddItem - Failed to insert Item");
            return row;
        }
        auto* data = new (std::nothrow) RowData;
        if (data == nullptr) {
            vardo::LogFailure("CVARDOAssistantCtrl::AddItem - Failed to create list data");
            return -1;
        }
        CellRecord initial;
        initial.text = GetSysColor(COLOR_WINDOWTEXT);
        initial.back = GetSysColor(COLOR_WINDOW);
        // At least one record, because front() below needs one even in a list without columns.
        // With four columns the row gets four records that start alike, and then the first takes
        // the tag and the identifier.
        data->cells.assign(static_cast<size_t>(std::max(GetColumns(), 1)), initial);
        data->cells.front().tag = tag;
        data->cells.front().id = id;
        // The row owns the record from now on. It is not freed along with the row by itself:
        // DeleteItemData has to be called for it, as DeleteAllItems does.
        SetItemData(row, reinterpret_cast<DWORD_PTR>(data));
        return row;
    });
}

BOOL CVARDOAssistantCtrl::SetItemText(int row, int column, LPCSTR text) {
    return vardo::Guarded("CVARDOAssistantCtrl::SetItemText", FALSE, [&]() -> BOOL {
        // The text is stored before the repaint, since DrawItem reads it back from the list.
        const BOOL set = CListCtrl::SetItemText(row, column, text);
        UpdateSubItem(row, column);
        return set;
    });
}

void CVARDOAssistantCtrl::UpdateSubItem(int row, int column) {
    vardo::Guarded("CVARDOAssistantCtrl::UpdateSubItem", [&] {
        CRect bounds;
        // The bounds of column 0 span the whole row, so an update of that column repaints every
        // cell of the row. A cell without a rectangle is left alone.
        if (!GetSubItemRect(row, column, LVIR_BOUNDS, bounds))
            return;
        InvalidateRect(bounds, TRUE);
        // Paints at once instead of waiting for the message queue, so a caller in a long loop sees
        // each change.
        UpdateWindow();
    });
}

void CVARDOAssistantCtrl::SetNewItemID(int row, const CString& id) {
    if (CellRecord* first = Cell(row, 0))
        first->id = id;
}

CString CVARDOAssistantCtrl::GetItemID(int row) const {
    // Identifier and tag belong to the row but are kept in the record of column 0. A row out of
    // range or without data gives an empty text, which cannot be told from an identifier that is
    // empty.
    const CellRecord* first = Cell(row, 0);
    return first != nullptr ? first->id : CString();
}

CString CVARDOAssistantCtrl::GetItemTag(int row) const {
    const CellRecord* first = Cell(row, 0);
    return first != nullptr ? first->tag : CString();
}

int CVARDOAssistantCtrl::GetSelectedItem() const {
    // Returns -1 unless exactly one row is selected, so callers need no separate test for an empty
    // selection.
    if (GetSelectedCount() != 1)
        return -1;
    return GetNextItem(-1, LVNI_SELECTED);
}

CString CVARDOAssistantCtrl::GetSelectedItemID() const {
    const int row = GetSelectedItem();
    return row >= 0 ? GetItemID(row) : CString();
}

BOOL CVARDOAssistantCtrl::SelectItem(int row) {
    return vardo::Guarded("CVARDOAssistantCtrl::SelectItem", FALSE, [&]() -> BOOL {
        // Selection and focus are set together, with the same bits as value and mask, so that the
        // row is both the current one for the keyboard and the one GetSelectedItem finds.
        return SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    });
}

void CVARDOAssistantCtrl::SetEnabled(int row, BOOL enabled) {
    CellRecord* first = Cell(row, 0);
    if (first == nullptr)
        return;
    first->enabled = enabled ? 1 : 0;
    CRect bounds;
    // The whole row is repainted, not just column 0, because the flag decides the colour of the
    // tick in each check column. A disabled row also refuses clicks on its check cells in
    // OpenEditorAt.
    if (GetItemRect(row, bounds, LVIR_BOUNDS)) {
        InvalidateRect(bounds, TRUE);
        UpdateWindow();
    }
}

BOOL CVARDOAssistantCtrl::IsEnabled(int row) const {
    // A row without data counts as disabled.
    const CellRecord* first = Cell(row, 0);
    return first != nullptr ? static_cast<BOOL>(first->enabled) : FALSE;
}

void CVARDOAssistantCtrl::SetItemColor(int row, int column, COLORREF text, COLORREF back) {
    CellRecord* cell = Cell(row, column);
    if (cell == nullptr)
        return;
    cell->text = text;
    cell->back = back;
    UpdateSubItem(row, column);
}

BOOL CVARDOAssistantCtrl::DeleteItemData(int row) {
    return vardo::Guarded("CVARDOAssistantCtrl::DeleteItemData", FALSE, [&]() -> BOOL {
        if (row < 0 || row >= GetItemCount())
            return FALSE;
        // Frees the record only: the row and its item data pointer stay. The caller has to clear
        // the pointer or remove the row next, or Row would hand out the freed record. A row
        // without data passes through harmlessly, since deleting null does nothing.
        delete Row(row);
        return TRUE;
    });
}

BOOL CVARDOAssistantCtrl::DeleteAllItems() {
    return vardo::Guarded("CVARDOAssistantCtrl::DeleteAllItems", FALSE, [&]() -> BOOL {
        for (int row = 0; row < GetItemCount(); ++row) {
            DeleteItemData(row);
            // Cleared at once, because the list can still ask for the rows to be drawn until the
            // base call below has removed them; Row then gives null instead of a freed record.
            SetItemData(row, 0);
        }
        return CListCtrl::DeleteAllItems();
    });
}

// ---- check boxes ---------------------------------------------------------------------------

void CVARDOAssistantCtrl::SetHeaderImage(int column, int image) {
    HDITEM item{};
    item.mask = HDI_IMAGE | HDI_FORMAT;
    // The item is read first so that its other format bits, such as the alignment of the title,
    // survive when HDF_IMAGE is added and the item is written back.
    if (!m_header.GetItem(column, &item))
        return;
    item.mask = HDI_IMAGE | HDI_FORMAT;
    item.fmt |= HDF_IMAGE;
    item.iImage = image;
    m_header.SetItem(column, &item);
}

int CVARDOAssistantCtrl::GetHeaderCheckedState(int column) const {
    // Gives -1 for an unknown column or a header that was not subclassed, and otherwise the image
    // index. Callers compare with "greater than kHeaderNone", which rules out both -1 and a header
    // without a box.
    if (!ValidColumn(column) || !::IsWindow(m_header.m_hWnd))
        return -1;
    HDITEM item{};
    item.mask = HDI_IMAGE;
    return m_header.GetItem(column, &item) ? item.iImage : -1;
}

void CVARDOAssistantCtrl::SetHeaderCheckedState(int column, int state) {
    if (ValidColumn(column) && ::IsWindow(m_header.m_hWnd))
        SetHeaderImage(column, state);
}

BOOL CVARDOAssistantCtrl::SetCheckbox(int row, int column, int state) {
    return vardo::Guarded("CVARDOAssistantCtrl::SetCheckbox", FALSE, [&]() -> BOOL {
        CellRecord* cell = ValidColumn(column) ? Cell(row, column) : nullptr;
        if (cell == nullptr)
            return FALSE;
        // The state is 1 for checked, 0 for unchecked and -1 for a cell without a box, which is
        // neither drawn nor toggled by a click.
        cell->check = state;
        UpdateSubItem(row, column);
        // The header follows its cells: with three rows it shows checked once all three are 1, and
        // unchecked as soon as one is not. A header without a box is left as it is. The list has
        // at least this row, so the counts cannot match at 0.
        if (GetHeaderCheckedState(column) > kHeaderNone)
            SetHeaderCheckedState(column,
                                  GetCheckedCount(column) == GetItemCount() ? kAssistantHeaderChecked : kAssistantHeaderUnchecked);
        return TRUE;
    });
}

int CVARDOAssistantCtrl::GetCheckbox(int row, int column) const {
    // A result of -1 covers an unknown column, a row without a record and a cell without a box
    // alike.
    if (!ValidColumn(column))
        return -1;
    const CellRecord* cell = Cell(row, column);
    return cell != nullptr ? cell->check : -1;
}

int CVARDOAssistantCtrl::GetFirstCheckedItem(int column) const {
    if (!ValidColumn(column))
        return -1;
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetCheckbox(row, column) == 1)
            return row;
    return -1;
}

int CVARDOAssistantCtrl::GetCheckedCount(int column) const {
    if (!ValidColumn(column))
        return 0;
    int checked = 0;
    // Only state 1 counts. A cell without a box adds nothing, although its row is still part of
    // GetItemCount, with which callers compare the result.
    for (int row = 0; row < GetItemCount(); ++row)
        checked += GetCheckbox(row, column) == 1 ? 1 : 0;
    return checked;
}

void CVARDOAssistantCtrl::UpdateHeaderControl(int column) {
    vardo::Guarded("CVARDOAssistantCtrl::UpdateHeaderControl", [&] {
        if (GetHeaderCheckedState(column) <= kHeaderNone)
            return;
        const int rows = GetItemCount();
        // The test for rows matters in an empty list: 0 checked of 0 rows would otherwise show the
        // header as checked.
        SetHeaderCheckedState(column, rows > 0 && GetCheckedCount(column) == rows ? kAssistantHeaderChecked : kAssistantHeaderUnchecked);
    });
}

void CVARDOAssistantCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDOAssistantCtrl::OnColumnClick", [&] {
        const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
        const int header = GetHeaderCheckedState(column);
        if (header > kHeaderNone) {
            // The header flips first, and its new state is then written to the cells: a click on
            // an unchecked header checks all boxes of the column, and a second click clears them.
            const int flipped = header == kAssistantHeaderChecked ? kAssistantHeaderUnchecked : kAssistantHeaderChecked;
            SetHeaderCheckedState(column, flipped);
            m_header.Invalidate();
            for (int row = 0; row < GetItemCount(); ++row) {
                CellRecord* cell = Cell(row, column);
                // Cells without a box stay that way. Disabled rows are not spared: their boxes
                // follow the header too.
                if (cell == nullptr || cell->check == -1)
                    continue;
                cell->check = flipped == kAssistantHeaderChecked ? 1 : 0;
                UpdateSubItem(row, column);
            }
        }
        // Called for a click on any header, with a box or not. No ACN_CHECKCHANGED goes out for
        // the cells changed above, so the host learns of them only through this call.
        ContinueNotifyDialog();
    });
    *pResult = 0;
}

// ---- drawing -------------------------------------------------------------------------------

void CVARDOAssistantCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    vardo::Guarded("CVARDOAssistantCtrl::DrawItem", [&] {
        CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
        const int row = static_cast<int>(lpDrawItemStruct->itemID);
        const int columns = GetColumns();
        // Redrawing is not switched off around the row: in this layer that asks for the paint
        // pass again.
        for (int column = 0; column < columns; ++column) {
            CRect cell;
            GetSubItemRect(row, column, LVIR_BOUNDS, cell);
            // The bounds of column 0 are those of the whole row. With columns 100 and 50 wide they
            // run from 0 to 150, and the cut at the left of column 1 brings them back to 0 to 100;
            // otherwise the first text would be aligned across the whole row.
            if (column == 0 && columns > 1) {
                CRect next;
                GetSubItemRect(row, 1, LVIR_BOUNDS, next);
                cell.right = next.left;
            }
            const CString text = GetItemText(row, column).Left(kCellTextMax);
            dc->FillSolidRect(cell, m_colours[kWindow]);
            // Comes after the fill, which would wipe the box out, and before the test for an empty
            // text, because a check cell often has none.
            if (Has(m_checkColumns, column))
                DrawCheckbox(dc, row, column, cell, text);
            if (text.IsEmpty())
                continue;
            LVCOLUMN format{};
            format.mask = LVCF_FMT;
            GetColumn(column, &format);
            // The alignment set for the column carries over to its text: left and right map to
            // their counterparts, and what remains is centred.
            const int justify = format.fmt & LVCFMT_JUSTIFYMASK;
            const UINT align = justify == LVCFMT_LEFT ? DT_LEFT : justify == LVCFMT_RIGHT ? DT_RIGHT : DT_CENTER;
            // In the DC's own colours whatever the row's state; an "&" in a cell text is no mnemonic.
            dc->DrawText(text, cell, align | DT_NOPREFIX);
        }
    });
}

void CVARDOAssistantCtrl::DrawCheckbox(CDC* pDC, int row, int column, const CRect& cell, const CString& text) {
    const CellRecord* record = Cell(row, column);
    if (record == nullptr || record->check == -1)
        return;
    // In a cell 18 high the side is 16, one pixel short of the cell above and below. With a text
    // the box starts 9 pixels from the left edge of the cell.
    const int side = cell.Height() - 2;
    CRect box(cell.left + 9, cell.top + 1, cell.left + 9 + side, cell.top + 1 + side);
    if (text.IsEmpty()) {
        // Without a text the box is centred. In a cell 60 wide with a side of 16 it runs from (60
        // - 16) / 2 - 2 = 20 to 36; the two pixels taken from its left below leave 22 to 36, a box
        // 14 wide and 16 high.
        box.left = cell.left + (cell.Width() - side) / 2 - 2;
        box.right = box.left + side;
    }
    box.left += 2;
    pDC->DrawEdge(box, EDGE_SUNKEN, BF_RECT);
    if (record->check != 1)
        return;
    // The tick alone shows whether the row is enabled: it is black or grey, while the frame of the
    // box looks the same in both.
    CPen pen(PS_SOLID, 1, IsEnabled(row) ? RGB(0, 0, 0) : m_colours[kGrayText]);
    CPen* old = pDC->SelectObject(&pen);
    // Four strokes down to the left, then three up to the left.
    int x = box.left + 9;
    int y = box.top + 3;
    // Counted from the top of the box, the strokes start at 3, 4, 5, 6, 5, 4 and 3 while x goes
    // from 9 down to 3. LineTo leaves out its end point, so each stroke is three pixels high. The
    // offsets are fixed and do not grow with the box.
    for (int stroke = 0; stroke < 7; ++stroke) {
        pDC->MoveTo(x, y);
        pDC->LineTo(x, y + 3);
        --x;
        y += stroke < 3 ? 1 : -1;
    }
    // The old pen goes back before the local one is destroyed, as a pen still selected cannot be
    // deleted.
    pDC->SelectObject(old);
}

void CVARDOAssistantCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    vardo::Guarded("CVARDOAssistantCtrl::MeasureItem", [&] {
        CFont* font = GetFont();
        // Without a font the height already in the structure stays.
        if (font == nullptr)
            return;
        CClientDC dc(this);
        CFont* old = dc.SelectObject(font);
        TEXTMETRIC metrics{};
        const BOOL measured = dc.GetTextMetrics(&metrics);
        dc.SelectObject(old);
        // A font 13 high without external leading gives rows of 17 pixels; the 4 leaves room above
        // and below the text.
        if (measured)
            lpMeasureItemStruct->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 4);
    });
}

LRESULT CVARDOAssistantCtrl::OnSetFont(WPARAM, LPARAM) {
    // The new font has to be in force before the rows are measured, so the default handling comes
    // first.
    const LRESULT result = Default();
    CRect window;
    GetWindowRect(&window);
    WINDOWPOS position{};
    position.hwnd = m_hWnd;
    position.cx = window.Width();
    position.cy = window.Height();
    // The size is unchanged and the flags rule out a move. The message is sent only because the
    // list control measures its owner-drawn rows again when it gets it; without it they would keep
    // the height of the old font.
    position.flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    return result;
}

void CVARDOAssistantCtrl::OnPaint() {
    // The list paints itself first. This also validates the window, so what follows draws with a
    // client device context: one made for painting would find nothing left to paint.
    Default();
    vardo::Guarded("CVARDOAssistantCtrl::OnPaint", [&] {
        if (GetItemCount() > 0)
            return;
        CClientDC dc(this);
        if (dc.GetSafeHdc() == nullptr) {
            vardo::LogFailure("CVARDOAssistantCtrl::OnPaint - Failed to get DC");
            return;
        }
        CRect area;
        GetClientRect(&area);
        if (CHeaderCtrl* header = GetHeaderCtrl(); header != nullptr && ::IsWindow(header->m_hWnd)) {
            CRect headerRect;
            header->GetWindowRect(&headerRect);
            // The header's rectangle is in screen coordinates and has to be converted before its
            // bottom can bound the list's area. The message then starts 3 pixels below the header,
            // and the fill does not cover the column titles.
            ScreenToClient(&headerRect);
            area.top = headerRect.bottom + 3;
        }
        dc.FillSolidRect(area, m_colours[kWindow]);
        CString empty;
        empty.LoadString(IDS_VARDO_NO_ENTRIES);
        dc.SetTextColor(m_colours[kWindowText]);
        dc.SetBkColor(m_colours[kWindow]);
        CGdiObject* old = dc.SelectStockObject(ANSI_VAR_FONT);
        CRect text(area.left + 1, area.top, area.right - 2, area.bottom);
        dc.DrawText(empty, text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
        dc.SelectObject(old);
    });
}

// ---- scrolling, mouse, notifications -------------------------------------------------------

void CVARDOAssistantCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (GetFocus() != this)
        SetFocus(); // an open in-place editor ends first
    CListCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CVARDOAssistantCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (GetFocus() != this)
        SetFocus();
    CListCtrl::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CVARDOAssistantCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOAssistantCtrl::OnMouseMove", [&] {
        // At once, not posted: the list's own mouse message is no handling of the button, and a
        // posted removal would take the button this move shows.
        CVARDOInPlaceButton::DeleteInstance();
        int row = -1;
        int column = -1;
        // Beside the cells the button is already gone and nothing else happens, not even the base
        // handling.
        if (!HitTestEx(point, &row, &column))
            return;
        CListCtrl::OnMouseMove(nFlags, point);
        // A move over a button column shows the button anew with the cell's text as its caption,
        // so it follows the pointer from row to row.
        if (Has(m_buttonColumns, column) && ShowInPlaceButton(row, column, GetItemText(row, column)) == nullptr)
            vardo::LogFailure("CVARDOAssistantCtrl::OnLButtonDown - Failed to create button");
    });
}

void CVARDOAssistantCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOAssistantCtrl::OnLButtonDown", [&] {
        CVARDOInPlaceButton::DeleteInstance();
        int row = -1;
        int column = -1;
        if (!HitTestEx(point, &row, &column))
            return; // a click beside the cells changes nothing
        // Runs before the editor is opened because it moves selection and focus to the clicked
        // row, and OpenEditorAt acts only on a row that has the focus.
        CListCtrl::OnLButtonDown(nFlags, point);
        // With Shift or Ctrl held the click only selects.
        if (nFlags & (MK_SHIFT | MK_CONTROL))
            return;
        OpenEditorAt(row, column);
    });
}

// After the list's own handling of a click: the first matching column kind decides. A failed
// editor, and a check cell of a row without data or a disabled row, end the click before the
// notify window's update.
void CVARDOAssistantCtrl::OpenEditorAt(int row, int column) {
    const CString text = GetItemText(row, column);
    if (GetItemState(row, LVIS_FOCUSED) & LVIS_FOCUSED) {
        bool goOn = true;
        // The order settles columns of several kinds. A column that is both edit and read-only is
        // only selected, while one that is both combo and read-only still opens its combo.
        if (Has(m_comboColumns, column)) {
            goOn = OpenCombo(row, column, text);
        } else if (Has(m_readOnlyColumns, column)) {
            SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        } else if (Has(m_editColumns, column)) {
            goOn = OpenEdit(row, column, text);
        } else if (Has(m_ipAddressColumns, column)) {
            goOn = ShowInPlaceIPAddressEdit(row, column, text.IsEmpty() ? CString("0.0.0.0") : text) != nullptr;
            if (!goOn)
                vardo::LogFailure("CVARDOAssistantCtrl::OnLButtonDown - Failed to create ip address edit box");
        } else if (Has(m_checkColumns, column)) {
            // Tested before the toggle, which looks only at the cell and not at the enabled flag.
            goOn = Row(row) != nullptr && IsEnabled(row);
            if (goOn)
                ToggleCheck(row, column);
        }
        if (!goOn)
            return;
    }
    ContinueNotifyDialog();
}

// The host takes the window with the focus for the combo and fills the choices only when it
// lies over this list: the combo is up and focused before the host is asked, and is then shown
// again with what the host gave.
bool CVARDOAssistantCtrl::OpenCombo(int row, int column, const CString& text) {
    CStringList choices;
    CVARDOInPlaceCombo* combo = ShowInPlaceList(row, column, choices, text, -1);
    if (combo != nullptr) {
        // SendMessage returns only after the host has filled the list, which lives on this stack:
        // the host must add its texts during the call and not keep the pointer.
        if (CWnd* parent = GetParent())
            parent->SendMessage(WMU_ASSISTANT_GETCOMBOLIST, static_cast<WPARAM>(column),
                                reinterpret_cast<LPARAM>(&choices));
        combo = ShowInPlaceList(row, column, choices, text, -1);
    }
    if (combo == nullptr) {
        vardo::LogFailure("CVARDOAssistantCtrl::OnLButtonDown - Failed to create combo box");
        return false;
    }
    // Looks through the choices from the start for one that begins with the cell's text, ignoring
    // case. It is a prefix search: for "1" an entry "10" that stands earlier in the list is taken
    // before "1". Without a match the selection stays as it was.
    combo->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString()));
    return true;
}

bool CVARDOAssistantCtrl::OpenEdit(int row, int column, const CString& text) {
    CVARDOInPlaceEdit* edit = ShowInPlaceEdit(row, column, text);
    if (edit == nullptr) {
        vardo::LogFailure("CVARDOAssistantCtrl::OnLButtonDown - Failed to create edit box");
        return false;
    }
    CString settings;
    // Reads what SetEditColumns stored. A column without settings, or with fewer than five fields,
    // keeps a plain editor, which is no failure.
    if (!m_editSettings.Lookup(Key(column), settings))
        return true;
    const std::vector<CString> fields = SplitSettings(settings);
    if (fields.size() < 5)
        return true;
    edit->SetType(std::atoi(fields[0]), std::atoi(fields[1]));
    // Equal bounds mean no range: a column added with 0 and 0 has "0.000000" in both fields and
    // takes any value. The texts are compared, so bounds that differ only after the sixth decimal
    // count as equal.
    if (fields[2].CompareNoCase(fields[3]) != 0)
        edit->SetRange(std::atof(fields[2]), std::atof(fields[3]));
    const int limit = std::atoi(fields[4]);
    // A limit of -1 leaves the length of the text to the editor.
    if (limit != -1)
        edit->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(limit));
    return true;
}

void CVARDOAssistantCtrl::ToggleCheck(int row, int column) {
    CellRecord* cell = Cell(row, column);
    // Only 0 and 1 can be toggled; a cell without a box stays at -1 and sends nothing.
    if (cell == nullptr || (cell->check != 0 && cell->check != 1))
        return;
    cell->check = cell->check == 1 ? 0 : 1;
    UpdateSubItem(row, column);
    // The order matters: the cell has its new state before the header counts the column, and both
    // are settled before the host is told and may read them.
    UpdateHeaderControl(column);
    SendCellNotification(ACN_CHECKCHANGED, row, column);
}

void CVARDOAssistantCtrl::SendCellNotification(UINT code, int row, int column) {
    if (m_notifyWindow == nullptr)
        return;
    // The structure lives on the stack. That is enough because SendMessage waits for the handler,
    // but the handler must copy what it wants to keep.
    NMASSISTANTCTRL notification{};
    notification.hdr.hwndFrom = m_hWnd;
    notification.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notification.hdr.code = code;
    notification.row = row;
    notification.column = column;
    m_notifyWindow->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                                reinterpret_cast<LPARAM>(&notification));
}

// The host brings its own controls up to date in its ContinueModal.
void CVARDOAssistantCtrl::ContinueNotifyDialog() {
    // The cast gives null for a missing notify window as well as for one that is no dialog, and
    // both are passed over in silence.
    if (auto* dialog = dynamic_cast<CDialog*>(m_notifyWindow))
        dialog->ContinueModal();
}

void CVARDOAssistantCtrl::OnClick(NMHDR*, LRESULT* pResult) {
    ContinueNotifyDialog();
    *pResult = 0;
}

void CVARDOAssistantCtrl::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    // A result other than 0 keeps the list from starting to edit the label, which is how read-only
    // columns refuse it.
    const int column = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item.iSubItem;
    *pResult = Has(m_readOnlyColumns, column) ? 1 : 0;
}

void CVARDOAssistantCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDOAssistantCtrl::OnEndLabelEdit", [&] {
        const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
        // A null text means that the editing was cancelled, and the cell keeps its old text. The
        // new text is stored here, so the result of 0 that keeps the list from setting the label
        // itself loses nothing.
        if (item.pszText != nullptr)
            SetItemText(item.iItem, item.iSubItem, item.pszText);
        // Sent after a cancelled edit too, and after the text was stored, so a host that reads the
        // cell finds the new value. The pointer is good only during the call.
        if (CWnd* parent = GetParent())
            parent->SendMessage(WMU_ASSISTANT_ENDEDIT, static_cast<WPARAM>(GetDlgCtrlID()),
                                reinterpret_cast<LPARAM>(pNMHDR));
    });
    *pResult = 0;
}

// ---- cells and editors ---------------------------------------------------------------------

BOOL CVARDOAssistantCtrl::HitTestEx(CPoint point, int* row, int* column) {
    return vardo::Guarded("CVARDOAssistantCtrl::HitTestEx", FALSE, [&]() -> BOOL {
        if (row == nullptr || column == nullptr)
            return FALSE;
        *row = HitTest(point, nullptr);
        *column = 0;
        if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
            return FALSE;
        CRect bounds;
        // The row's whole rectangle is tested first, so a point to the right of the last column or
        // below the last row is no hit. The row may then be set even though the result is FALSE;
        // callers go by the result.
        if (*row < 0 || !GetItemRect(*row, bounds, LVIR_BOUNDS) || !bounds.PtInRect(point))
            return FALSE;
        int left = bounds.left;
        for (int index = 0; index < GetColumns(); ++index) {
            const int width = GetColumnWidth(index);
            // Both edges count and the first match wins: with widths of 100 and 50 from 0, x = 100
            // still belongs to column 0 and 101 to column 1. In a list scrolled by 30 the row
            // starts at -30, so x = 80 lies in column 1. Widths are added in index order, which
            // takes the columns to be displayed in that order.
            if (point.x >= left && point.x <= left + width) {
                *column = index;
                return TRUE;
            }
            left += width;
        }
        return FALSE;
    });
}

void CVARDOAssistantCtrl::CalculateCellRect(int column, int row, CRect& rect) {
    vardo::Guarded("CVARDOAssistantCtrl::CalculateCellRect", [&] {
        // The parameters are column and then row, the reverse of the other cell methods; both are
        // int, so the compiler does not notice a swap. The row gives top and bottom, and
        // ScrollToView then sets left and right to the column. This can scroll the list, so the
        // result holds only until the next scroll.
        GetItemRect(row, rect, LVIR_BOUNDS);
        CRect client;
        GetClientRect(&client);
        rect.right = std::min(rect.right, client.right);
        ScrollToView(column, rect);
    });
}

void CVARDOAssistantCtrl::ScrollToView(int column, CRect& rect) {
    vardo::Guarded("CVARDOAssistantCtrl::ScrollToView", [&] {
        const int width = GetColumnWidth(column);
        int before = 0;
        for (int index = 0; index < column; ++index)
            before += GetColumnWidth(index);
        CRect client;
        GetClientRect(&client);
        // Three columns of 100 in a client area 250 wide, unscrolled: column 2 starts at x = 200
        // and would end at 300, so the list scrolls by 50 and the cell becomes 150 to 250. A
        // column that starts outside the area scrolls by x itself and ends up at 0: for x = -40
        // the scroll is -40.
        const int x = before + rect.left;
        int scroll = 0;
        if (x < client.left || x > client.right)
            scroll = x;
        else if (x + width > client.right)
            scroll = x + width - client.right;
        SendMessage(LVM_SCROLL, static_cast<WPARAM>(scroll), 0);
        // The scroll is taken off by hand because the rectangle was read before the list moved.
        rect.left = rect.left + before - scroll;
        rect.right = rect.left + width;
    });
}

CVARDOInPlaceCombo* CVARDOAssistantCtrl::ShowInPlaceList(int row, int column, const CStringList& choices,
                                                         const CString& text, int selection) {
    return vardo::Guarded(
        "CVARDOAssistantCtrl::ShowInPlaceList", static_cast<CVARDOInPlaceCombo*>(nullptr),
        [&]() -> CVARDOInPlaceCombo* {
            // Comes before the cell is measured, since making the row visible can move it. A row
            // that shows only in part is enough.
            if (!EnsureVisible(row, TRUE))
                return nullptr;
            CHeaderCtrl* header = GetHeaderCtrl();
            if (header == nullptr) {
                vardo::LogFailure("CVARDOAssistantCtrl::ShowInPlaceList - Failed to get header control");
                return nullptr;
            }
            // A column less than 10 pixels wide, a hidden one for example, gets no combo.
            if (column >= header->GetItemCount() || GetColumnWidth(column) < kMinimumComboWidth)
                return nullptr;
            CRect cell;
            CalculateCellRect(column, row, cell);
            const int count = static_cast<int>(choices.GetCount());
            const int rowHeight = cell.Height();
            // The height of a combo includes its open list. Three choices in rows of 18 add 18 *
            // 13 = 234 pixels and twelve choices add 18 * 11 = 198; with no choices yet, as in the
            // first call from OpenCombo, ten rows are added.
            cell.bottom += rowHeight * (count < kComboRowsShown ? count + kComboRowsShown : kComboRowsShown + 1);
            CVARDOInPlaceCombo* combo = CVARDOInPlaceCombo::GetInstance();
            if (!combo->ShowComboCtrl(m_comboStyle, cell, this, 0, row, column, choices, text, selection))
                return nullptr;
            // The closed box stays inside its row: its selection field is cut to what the row
            // leaves beside the box's frame.
            CRect closed;
            combo->GetWindowRect(&closed);
            const auto field = static_cast<int>(combo->SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)));
            // The item -1 is the selection field. With a row of 17, a closed box of 21 and a field
            // of 15, the field is set to 15 - (21 - 17) = 11.
            if (field > 0 && closed.Height() > rowHeight)
                combo->SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field - (closed.Height() - rowHeight));
            return combo;
        });
}

CVARDOInPlaceEdit* CVARDOAssistantCtrl::ShowInPlaceEdit(int row, int column, const CString& text) {
    return vardo::Guarded("CVARDOAssistantCtrl::ShowInPlaceEdit", static_cast<CVARDOInPlaceEdit*>(nullptr),
                          [&]() -> CVARDOInPlaceEdit* {
                              CRect cell;
                              CalculateCellRect(column, row, cell);
                              CString allowed;
                              // A failed lookup leaves the text empty, so a column without valid
                              // characters of its own passes an empty set.
                              m_validChars.Lookup(Key(column), allowed);
                              CString length;
                              // A column for which SetColumnMaxLength was not called passes 0.
                              const int maximum = m_maxLengths.Lookup(Key(column), length) ? std::atoi(length) : 0;
                              CVARDOInPlaceEdit* edit = CVARDOInPlaceEdit::GetInstance();
                              // m_editStyle lacks WS_CHILD and WS_VISIBLE, so they are added here;
                              // the style members of the other editors already contain them.
                              if (!edit->ShowEditCtrl(WS_CHILD | WS_VISIBLE | m_editStyle, cell, this, 0, row, column,
                                                      allowed, text, maximum))
                                  return nullptr;
                              return edit;
                          });
}

CVARDOInPlaceIPAddressEdit* CVARDOAssistantCtrl::ShowInPlaceIPAddressEdit(int row, int column, const CString& text) {
    return vardo::Guarded("CVARDOAssistantCtrl::ShowInPlaceIPAddressEdit",
                          static_cast<CVARDOInPlaceIPAddressEdit*>(nullptr), [&]() -> CVARDOInPlaceIPAddressEdit* {
                              CRect cell;
                              CalculateCellRect(column, row, cell);
                              CString allowed;
                              // The valid characters are shared with the edit columns through the
                              // same map, but no maximum length is looked up for an address.
                              m_validChars.Lookup(Key(column), allowed);
                              CVARDOInPlaceIPAddressEdit* edit = CVARDOInPlaceIPAddressEdit::GetInstance();
                              if (!edit->ShowEditCtrl(m_ipEditStyle, cell, this, 0, row, column, allowed, text))
                                  return nullptr;
                              return edit;
                          });
}

CVARDOInPlaceButton* CVARDOAssistantCtrl::ShowInPlaceButton(int row, int column, const CString& caption) {
    return vardo::Guarded("CVARDOAssistantCtrl::ShowInPlaceButton", static_cast<CVARDOInPlaceButton*>(nullptr),
                          [&]() -> CVARDOInPlaceButton* {
                              CRect cell;
                              CalculateCellRect(column, row, cell);
                              CVARDOInPlaceButton* button = CVARDOInPlaceButton::GetInstance();
                              if (!button->ShowEditCtrl(m_buttonStyle, cell, this, 0, row, column, caption))
                                  return nullptr;
                              return button;
                          });
}

BOOL CVARDOAssistantCtrl::DeleteAllInstances() {
    return vardo::Guarded("CVARDOAssistantCtrl::DeleteAllInstances", FALSE, [&]() -> BOOL {
        // Combo and both edits go at once, while the button is removed only when its posted
        // message is handled. TRUE therefore does not mean that the button is already gone.
        CVARDOInPlaceCombo::DeleteInstance();
        CVARDOInPlaceEdit::DeleteInstance();
        CVARDOInPlaceIPAddressEdit::DeleteInstance();
        DeleteAllButtonInstances();
        return TRUE;
    });
}

BOOL CVARDOAssistantCtrl::DeleteAllButtonInstances() {
    // Posted, so that a button whose own click led here is deleted after its handling.
    return PostMessage(kDeleteButtonMessage);
}

LRESULT CVARDOAssistantCtrl::OnDeleteButton(WPARAM, LPARAM) {
    CVARDOInPlaceButton::DeleteInstance();
    return 0;
}

void CVARDOAssistantCtrl::OnItemRead(CPoint point) {
    vardo::Guarded("CVARDOAssistantCtrl::OnItemRead", [&] {
        // The editors close before the host hears of the click. The hit test follows because the
        // cell is found from the point alone; a point beside the cells sends nothing.
        DeleteAllInstances();
        int row = -1;
        int column = -1;
        if (HitTestEx(point, &row, &column))
            SendCellNotification(ACN_BUTTONCLICKED, row, column);
    });
}

void CVARDOAssistantCtrl::OnDestroy() {
    vardo::Guarded("CVARDOAssistantCtrl::OnDestroy", [&] {
        // Done while the window still exists, because the records can be reached only through the
        // item data of its rows.
        const BOOL items = DeleteAllItems();
        if (!items)
            vardo::LogFailure("CVARDOAssistantCtrl::OnDestroy - Failed to delete all items");
        const BOOL editors = DeleteAllInstances();
        if (!editors)
            vardo::LogFailure("CVARDOAssistantCtrl::OnDestroy - Failed to delete all instances");
        // The window goes, so nothing would handle a posted removal of the button.
        CVARDOInPlaceButton::DeleteInstance();
        // The settings are dropped only when rows and editors were both cleared without failure.
        if (items && editors) {
            m_imageList.DeleteImageList();
            m_editSettings.RemoveAll();
            m_validChars.RemoveAll();
            m_maxLengths.RemoveAll();
            for (ColumnList* kind : {&m_checkColumns, &m_comboColumns, &m_readOnlyColumns, &m_editColumns,
                                     &m_buttonColumns, &m_ipAddressColumns})
                kind->clear();
        }
    });
    // Outside the guarded block, so the base class still does its part after a failure above, and
    // last, as the steps above need the list.
    CListCtrl::OnDestroy();
}
