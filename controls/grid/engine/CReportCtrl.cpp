// The engine's window, its items and their cells, the host-supplied (virtual) mode with its cache,
// the colour table and the images.
#include "controls/grid/engine/CReportCtrl.h"

#include "afxwin/controls/CScrollBar.h"
#include "afxwin/gdi/CClientDC.h"
#include "controls/grid/engine/CReportSubItemListCtrl.h"
#include "controls/grid/engine/ReportResource.h"
#include "controls/grid/widgets/GridWindowClass.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr LPCSTR kReportClassName = "MFCReportCtrl";

// A text cut to a caller's buffer of `size` bytes.
int CopyText(const CString& text, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    // One byte is kept for the terminator: "Hello" into a buffer of 4 copies 3 characters and
    // leaves "Hel".
    const int length = std::min(text.GetLength(), size - 1);
    std::memcpy(buffer, static_cast<LPCSTR>(text), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

} // namespace

// One separator for the whole class: an RCA_SEPARATOR on one control changes it for all of them.
char CReportCtrl::s_chSeparator = '\x0B';

BEGIN_MESSAGE_MAP(CReportCtrl, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
ON_MESSAGE(WM_WINDOWPOSCHANGING, OnWindowPosChanging)
ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
ON_MESSAGE(WM_SETTINGCHANGE, OnSettingChange)
END_MESSAGE_MAP()

CReportCtrl::CReportCtrl() : m_wndHeader(this) {
    m_nWheelLines = GetWheelScrollLines();
    LOGFONT logFont{};
    CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&logFont);
    m_fontNormal.CreateFontIndirect(&logFont);
    logFont.lfWeight = FW_BOLD;
    m_fontBold.CreateFontIndirect(&logFont);
    ReloadColors();
    m_strEmptyText.LoadString(IDS_REPORT_EMPTYTEXT);
    m_strSortTipFormat.LoadString(IDS_REPORT_SORTTIP);
    grid::RegisterGridWindowClass(kReportClassName, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                  reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_WINDOW)));
}

CReportCtrl::~CReportCtrl() {
    // The window must go while the object is still a CReportCtrl: OnDestroy ends an edit and
    // reports the deleted items, and from the base destructor the message map of this class would
    // no longer be reached.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CReportCtrl::SetOwnerView(CReportCtrlOwnerView* pView) {
    m_pOwnerView = pView;
    m_wndHeader.SetMenuHost(pView);
}

// Runs in two steps: the window first, since the header and the tip need it as their parent, then
// Initialize. If one of these children cannot be made, the half-built window is destroyed again,
// so a caller is left with a complete control or none.
BOOL CReportCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!CWnd::Create(kReportClassName, nullptr, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    m_bCreated = TRUE;
    if (!Initialize()) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CReportCtrl::Initialize() {
    // Shown from the start, so that its layout answers its height; RCS_NOHEADER hides it.
    if (!m_wndHeader.Create(WS_CHILD | WS_VISIBLE | 0xC3u, CRect(0, 0, 0, 0), this, 0))
        return FALSE;
    if (!m_wndTip.CreateTip(this))
        return FALSE;
    // The parent's font takes the place of the GUI font chosen in the constructor. It is copied by
    // its LOGFONT, so the control owns its font and does not depend on the parent's handle.
    if (CWnd* parent = GetParent(); parent != nullptr && parent->GetFont() != nullptr) {
        LOGFONT logFont{};
        parent->GetFont()->GetLogFont(&logFont);
        m_fontNormal.DeleteObject();
        m_fontNormal.CreateFontIndirect(&logFont);
    }
    ApplyFont(&m_fontNormal, FALSE);
    m_wndHeader.SetFont(&m_fontNormal, FALSE);
    // GetItemCount and the item methods test this copy for RCS_VIRTUAL, not the window itself, so
    // it is taken before the first layout here and has to be kept in step by ModifyStyle.
    m_dwStyle = GetStyle();
    CRect client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
    ReloadColors();
    return TRUE;
}

BOOL CReportCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The header's notifications and the editors' end notification come as WM_NOTIFY.
    if (message == WM_NOTIFY && lParam != 0) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // The test for a null sender matters while the header has no window yet: its handle is
        // null then and would match a notification without a sender.
        if (header->hwndFrom == m_wndHeader.m_hWnd && header->hwndFrom != nullptr)
            return OnHeaderNotify(header, pResult);
        if (header->code == RCN_ENDEDIT)
            return OnEditEnd(reinterpret_cast<LPNMRCEDIT>(lParam), pResult);
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

// Calls are not counted: one SetRedraw(TRUE) ends any number of earlier SetRedraw(FALSE).
// Switching on is carried out even if drawing is on already, and brings the scroll bars and the
// picture up to date.
void CReportCtrl::SetRedraw(BOOL bRedraw) {
    // A host that adds row by row switches drawing off with every row.
    if (!bRedraw && !m_bRedraw)
        return;
    CWnd::SetRedraw(bRedraw);
    m_bRedraw = bRedraw;
    if (bRedraw) {
        UpdateScrollBars();
        Invalidate();
        UpdateWindow();
    }
}

BOOL CReportCtrl::SetAttribute(int nAttribute, LPARAM lParam) {
    switch (nAttribute) {
    case RCA_MARGIN:
        m_iMargin = static_cast<int>(lParam);
        break;
    case RCA_CHECKSIZE:
        m_sizeCheck = CSize(LOWORD(lParam), HIWORD(lParam));
        break;
    case RCA_EMPTYTEXT:
        m_strEmptyText = reinterpret_cast<LPCSTR>(lParam);
        break;
    case RCA_GRIDSTYLE: {
        // The attribute's kinds in order: dotted, dashed, solid.
        constexpr int kPens[] = {PS_DOT, PS_DASH, PS_SOLID};
        if (lParam < 0 || lParam > 2)
            return FALSE;
        m_nGridPenStyle = kPens[lParam];
        break;
    }
    case RCA_SORTTIPFORMAT:
        m_strSortTipFormat = reinterpret_cast<LPCSTR>(lParam);
        break;
    case RCA_NOTIFYMASK:
        m_dwNotifyMask = static_cast<DWORD>(lParam);
        break;
    case RCA_CACHE:
        m_bCache = static_cast<BOOL>(lParam);
        break;
    case RCA_SEPARATOR:
        // Cells are records, so the separator is only kept for the callers that ask for it.
        s_chSeparator = static_cast<char>(lParam);
        break;
    default:
        return FALSE;
    }
    if (m_hWnd != nullptr) {
        CRect client;
        GetClientRect(&client);
        Layout(client.Width(), client.Height());
        Invalidate();
    }
    return TRUE;
}

BOOL CReportCtrl::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    EndEdit(TRUE);
    const DWORD before = GetStyle();
    if (!CWnd::ModifyStyle(dwRemove, dwAdd, nFlags))
        return FALSE;
    const DWORD after = GetStyle();
    // The horizontal grid line takes one pixel of each row, so the height follows the style: 17
    // without lines becomes 18 with them. Comparing the style before and after keeps a change of
    // other bits from adding a second pixel.
    if (!(before & RCS_HGRID) && (after & RCS_HGRID))
        ++m_iRowHeight;
    if ((before & RCS_HGRID) && !(after & RCS_HGRID))
        --m_iRowHeight;
    m_dwStyle = after;
    CRect client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
    Invalidate();
    return TRUE;
}

// ---- cells and items --------------------------------------------------------------------------

const CReportCtrl::structCELL& CReportCtrl::ReadCell(const structITEM& item, int iSubItem) {
    static const structCELL kNone;
    const int index = iSubItem < 0 ? 0 : iSubItem;
    if (index >= static_cast<int>(item.cells.size()))
        return kNone;
    return item.cells[static_cast<size_t>(index)];
}

int CReportCtrl::GetItemCount() const {
    return (m_dwStyle & RCS_VIRTUAL) ? m_iRowCount : static_cast<int>(m_arrayItems.size());
}

BOOL CReportCtrl::GetItem(LPRCITEM lpItem) {
    // -1 is a valid index: it names the template item, from which InsertItem(nullptr) copies. The
    // sub-item has no lower limit here because ReadCell takes a negative one as the first cell.
    if (lpItem->iItem < -1 || lpItem->iItem >= GetItemCount() || lpItem->iSubItem >= GetSubItemCount())
        return FALSE;
    const UINT asked = lpItem->nMask;
    const structITEM& stored = GetItemStruct(lpItem->iItem, lpItem->iSubItem, asked);
    const structCELL& cell = ReadCell(stored, lpItem->iSubItem);
    // On the way in the mask says what is wanted, on the way out what was found. A cell with image
    // 3 and no text colour of its own returns RCIF_IMAGE but not RCIF_TEXTCOLOR, and its
    // iTextColor reads -1.
    lpItem->nMask = 0;
    lpItem->nPreview = stored.nPreview;
    if (stored.nPreview != 0)
        lpItem->nMask |= RCIF_PREVIEW;
    if ((asked & RCIF_TEXT) && cell.bText) {
        CopyText(cell.strText, lpItem->lpszText, lpItem->iTextMax);
        lpItem->nMask |= RCIF_TEXT;
    } else if ((asked & RCIF_TEXT) && lpItem->lpszText != nullptr && lpItem->iTextMax > 0) {
        lpItem->lpszText[0] = '\0';
    }
    lpItem->iImage = cell.iImage;
    lpItem->iCheck = cell.iCheck;
    lpItem->iTextColor = cell.iTextColor;
    lpItem->iBkColor = cell.iBkColor;
    lpItem->nAlign = cell.nAlign;
    lpItem->nMask |= (cell.iImage >= 0 ? RCIF_IMAGE : 0) | (cell.iCheck >= 0 ? RCIF_CHECK : 0) |
                     (cell.iTextColor >= 0 ? RCIF_TEXTCOLOR : 0) | (cell.iBkColor >= 0 ? RCIF_BKCOLOR : 0) |
                     (cell.nAlign >= 0 ? RCIF_ALIGN : 0) | RCIF_STATE | RCIF_LPARAM;
    lpItem->nState = stored.nState;
    lpItem->lParam = stored.lParam;
    return TRUE;
}

BOOL CReportCtrl::SetItem(const RCITEM* lpItem) {
    if ((m_dwStyle & RCS_VIRTUAL) || lpItem == nullptr)
        return FALSE;
    if (lpItem->iItem < -1 || lpItem->iItem >= GetItemCount() || lpItem->iSubItem >= GetSubItemCount())
        return FALSE;
    HideTip();
    // Changed in place: a copy of the whole item for one cell costs every cell's text.
    structITEM& item = GetItemStruct(lpItem->iItem, lpItem->iSubItem);
    // Focus and selection belong to the engine: a caller's state is taken without these two bits
    // and the present ones are put back. Otherwise they would get out of step with m_iFocusRow and
    // m_listSelected.
    const UINT engineState = item.nState & (RCIS_FOCUSED | RCIS_SELECTED);
    structCELL cell = ReadCell(item, lpItem->iSubItem);
    const UINT mask = lpItem->nMask;
    if (mask & RCIF_TEXT) {
        // A null text removes the text, which differs from an empty one: bText is then FALSE and
        // GetItem does not report RCIF_TEXT.
        cell.bText = lpItem->lpszText != nullptr;
        cell.strText = cell.bText ? CString(lpItem->lpszText).Left(kReportTextBuffer - 1) : CString();
    }
    if (mask & RCIF_TEXTCOLOR)
        cell.iTextColor = lpItem->iTextColor;
    if (mask & RCIF_IMAGE)
        cell.iImage = lpItem->iImage;
    if (mask & RCIF_CHECK)
        cell.iCheck = lpItem->iCheck;
    if (mask & RCIF_BKCOLOR)
        cell.iBkColor = lpItem->iBkColor;
    if (mask & RCIF_ALIGN)
        cell.nAlign = lpItem->nAlign;
    if (mask & RCIF_PREVIEW)
        item.nPreview = lpItem->nPreview;
    if (mask & RCIF_STATE)
        item.nState = (lpItem->nState & ~(RCIS_FOCUSED | RCIS_SELECTED)) | engineState;
    if (mask & RCIF_LPARAM)
        item.lParam = lpItem->lParam;
    const size_t index = static_cast<size_t>(std::max(lpItem->iSubItem, 0));
    if (index < item.cells.size())
        item.cells[index] = std::move(cell);
    if (m_bRedraw && m_hWnd != nullptr) {
        UpdateScrollBars();
        RedrawItem(lpItem->iItem);
    }
    return TRUE;
}

int CReportCtrl::GetItemText(int iItem, int iSubItem, LPSTR lpszText, int iLen) {
    RCITEM item = TextRecord(iItem, iSubItem, lpszText, iLen);
    if (!GetItem(&item) || !(item.nMask & RCIF_TEXT))
        return 0;
    return static_cast<int>(std::strlen(lpszText));
}

CString CReportCtrl::GetItemText(int iItem, int iSubItem) {
    char text[kReportTextBuffer]{};
    GetItemText(iItem, iSubItem, text, kReportTextBuffer);
    return text;
}

BOOL CReportCtrl::SetItemText(int iItem, int iSubItem, LPCSTR lpszText) {
    RCITEM item;
    item.nMask = RCIF_TEXT;
    item.iItem = iItem;
    item.iSubItem = iSubItem;
    item.lpszText = const_cast<LPSTR>(lpszText);
    return SetItem(&item);
}

int CReportCtrl::CellAttribute(int iItem, int iSubItem, int RCITEM::*field) {
    RCITEM item;
    item.iItem = iItem;
    item.iSubItem = iSubItem;
    return GetItem(&item) ? item.*field : -1;
}

BOOL CReportCtrl::SetCellAttribute(int iItem, int iSubItem, UINT nMask, int RCITEM::*field, int iValue) {
    RCITEM item;
    item.nMask = nMask;
    item.iItem = iItem;
    item.iSubItem = iSubItem;
    // The mask and the field must belong together, as RCIF_IMAGE and iImage do: SetItem takes over
    // just the fields whose bit is set.
    item.*field = iValue;
    return SetItem(&item);
}

int CReportCtrl::GetItemImage(int iItem, int iSubItem) {
    return CellAttribute(iItem, iSubItem, &RCITEM::iImage);
}

BOOL CReportCtrl::SetItemImage(int iItem, int iSubItem, int iImage) {
    return SetCellAttribute(iItem, iSubItem, RCIF_IMAGE, &RCITEM::iImage, iImage);
}

int CReportCtrl::GetItemCheck(int iItem, int iSubItem) {
    return CellAttribute(iItem, iSubItem, &RCITEM::iCheck);
}

BOOL CReportCtrl::SetItemCheck(int iItem, int iSubItem, int iCheck) {
    return SetCellAttribute(iItem, iSubItem, RCIF_CHECK, &RCITEM::iCheck, iCheck);
}

DWORD CReportCtrl::GetItemData(int iItem) {
    RCITEM item;
    item.iItem = iItem;
    return GetItem(&item) ? item.lParam : 0;
}

BOOL CReportCtrl::SetItemData(int iItem, DWORD dwData) {
    RCITEM item;
    item.nMask = RCIF_LPARAM;
    item.iItem = iItem;
    item.lParam = dwData;
    return SetItem(&item);
}

int CReportCtrl::InsertItem(const RCITEM* lpItem) {
    if (m_dwStyle & RCS_VIRTUAL)
        return -2;
    if (lpItem == nullptr) {
        // A copy of the template item at the end.
        char text[kReportTextBuffer]{};
        RCITEM first = TextRecord(-1, 0, text, kReportTextBuffer);
        GetItem(&first);
        first.iItem = GetItemCount();
        first.nMask |= RCIF_TEXTCOLOR | RCIF_IMAGE | RCIF_CHECK | RCIF_BKCOLOR | RCIF_ALIGN;
        if (!(first.nMask & RCIF_TEXT))
            first.lpszText = nullptr;
        first.nMask |= RCIF_TEXT;
        const int index = InsertItem(&first);
        if (index < 0)
            return index;
        for (int sub = 1; sub < GetSubItemCount(); ++sub)
            m_arrayItems[static_cast<size_t>(index)].cells[static_cast<size_t>(sub)] =
                m_itemTemplate.cells[static_cast<size_t>(sub)];
        return index;
    }
    try {
        const int index = std::clamp(lpItem->iItem, 0, GetItemCount());
        const bool appended = index == GetItemCount();
        structITEM item;
        item.cells.resize(m_arraySubItems.size());
        m_arrayItems.insert(m_arrayItems.begin() + index, std::move(item));
        // Items and rows are two orders: m_arrayItems holds the data, m_arrayRows the item index
        // shown in each row. With rows 2, 0, 1 an insertion at 1 first turns the entries into 3,
        // 0, 2 and then puts 1 in at row 1, giving 3, 1, 0, 2. The focus is a row and moves by
        // position; the selection holds item indexes and is renumbered like the entries.
        const int row = std::min(index, static_cast<int>(m_arrayRows.size()));
        // Only the rows after the new one shift; rows added at the end move nothing.
        if (!appended)
            for (int& entry : m_arrayRows)
                if (entry >= index)
                    ++entry;
        m_arrayRows.insert(m_arrayRows.begin() + row, index);
        m_bRowsDirty = TRUE;
        ++m_iRowCount;
        if (m_iFocusRow >= row)
            ++m_iFocusRow;
        for (int& selected : m_listSelected)
            if (selected >= index)
                ++selected;
        // SetItem fills the new item from a copy of the record, because the index asked for may
        // have been clamped: 99 in a list of 4 becomes 4, and the caller's record stays as it was.
        RCITEM record = *lpItem;
        record.iItem = index;
        SetItem(&record);
        return index;
    } catch (const std::bad_alloc&) {
        return -2;
    }
}

int CReportCtrl::InsertItem(int iItem, LPCSTR lpszText, int iImage, int iCheck, int iTextColor) {
    RCITEM item;
    item.nMask = RCIF_TEXT | (iImage >= 0 ? RCIF_IMAGE : 0) | (iCheck >= 0 ? RCIF_CHECK : 0) |
                 (iTextColor >= 0 ? RCIF_TEXTCOLOR : 0);
    item.iItem = iItem;
    item.iSubItem = 0;
    item.lpszText = const_cast<LPSTR>(lpszText);
    item.iImage = iImage;
    item.iCheck = iCheck;
    item.iTextColor = iTextColor;
    return InsertItem(&item);
}

int CReportCtrl::AddItem(LPCSTR lpszText, int iImage, int iCheck, int iTextColor) {
    return InsertItem(GetItemCount(), lpszText, iImage, iCheck, iTextColor);
}

BOOL CReportCtrl::DeleteItem(int iItem) {
    if ((m_dwStyle & RCS_VIRTUAL) || iItem < 0 || iItem >= GetItemCount())
        return FALSE;
    // The parent hears of it while the item still exists, so it can free what it keeps under
    // lParam. It may delete items itself during this call, hence the second check of the index.
    NotifyItem(RCN_ITEMDELETED, iItem, 0, 0, m_arrayItems[static_cast<size_t>(iItem)].lParam);
    if (iItem >= GetItemCount())
        return FALSE; // the parent removed it already
    const int focusItem = GetItemFromRow(m_iFocusRow);
    const int deletedRow = GetRowFromItem(iItem);
    const int firstVisible = FirstVisibleRow();
    m_arrayItems.erase(m_arrayItems.begin() + iItem);
    // Entries past the removed item move down by one: rows 2, 0, 1 without item 0 are first 2, 1
    // and then 1, 0.
    std::erase(m_arrayRows, iItem);
    for (int& entry : m_arrayRows)
        if (entry > iItem)
            --entry;
    m_listSelected.remove(iItem);
    for (int& selected : m_listSelected)
        if (selected > iItem)
            --selected;
    m_bRowsDirty = TRUE;
    --m_iRowCount;
    // The focus stays with its item; a deleted focus row passes to the row now in its place.
    if (m_iFocusRow >= 0) {
        // The focused item may itself have been renumbered: with the focus on item 5, deleting
        // item 2 makes it item 4. If the deleted focus row was the last, say row 4 of rows 0 to 4,
        // the limit below moves the focus to row 3; -2 stands for no row left.
        if (focusItem == iItem)
            m_iFocusRow = deletedRow;
        else
            m_iFocusRow = GetRowFromItem(focusItem > iItem ? focusItem - 1 : focusItem);
        m_iFocusRow = std::min(m_iFocusRow, m_iRowCount - 1);
        if (m_iFocusRow < 0)
            m_iFocusRow = m_iRowCount > 0 ? 0 : -2;
        else
            SetRowState(m_iFocusRow, RCIS_FOCUSED, RCIS_FOCUSED);
    }
    if (m_hWnd != nullptr) {
        int last = 0;
        GetVisibleRows(TRUE, nullptr, &last);
        // If the row deleted was the first visible one or above it, or the end of the list is in
        // view, the old position may lie too far down; it is limited to the first row of the last
        // page.
        if (deletedRow <= firstVisible || last >= m_iRowCount - 1)
            ScrollTo(SB_VERT, std::min(firstVisible, LastPageFirstRow()));
        UpdateScrollBars();
        RedrawRows(0, -1);
    }
    return TRUE;
}

BOOL CReportCtrl::DeleteAllItems() {
    if (m_dwStyle & RCS_VIRTUAL)
        return FALSE;
    for (int item = 0; item < static_cast<int>(m_arrayItems.size()); ++item)
        NotifyItem(RCN_ITEMDELETED, item, 0, 0, m_arrayItems[static_cast<size_t>(item)].lParam);
    m_arrayRows.clear();
    m_arrayItems.clear();
    m_listSelected.clear();
    m_bRowsDirty = TRUE;
    m_iRowCount = 0;
    m_iFocusRow = -2;
    if (m_hWnd != nullptr) {
        ScrollTo(SB_VERT, 0);
        Invalidate();
    }
    return TRUE;
}

void CReportCtrl::SetItemCount(int iCount) {
    if (!(m_dwStyle & RCS_VIRTUAL))
        return;
    const int first = FirstVisibleRow();
    m_iRowCount = std::max(iCount, 0);
    m_iFocusRow = std::min(m_iFocusRow, m_iRowCount - 1);
    // Selected indexes from the new count on are dropped, as no item stands behind them. The cache
    // is then emptied whole, because with a new count the parent's data may have shifted under the
    // old indexes.
    m_listSelected.remove_if([&](int item) { return item >= m_iRowCount; });
    CacheRemove(-2);
    if (m_hWnd != nullptr) {
        Invalidate();
        ScrollTo(SB_VERT, std::min(first, m_iRowCount));
    }
}

int CReportCtrl::GetItemFromRow(int iRow) {
    // -1 (the template) and -2 (no row) pass through unchanged, so a caller can hand in
    // m_iFocusRow without testing it. In virtual mode row and item are the same number.
    if ((m_dwStyle & RCS_VIRTUAL) || iRow == -1 || iRow == -2)
        return iRow;
    if (iRow < 0 || iRow >= static_cast<int>(m_arrayRows.size()))
        return -2;
    return m_arrayRows[static_cast<size_t>(iRow)];
}

int CReportCtrl::GetRowFromItem(int iItem) {
    if (iItem == -1)
        return -1;
    if (m_dwStyle & RCS_VIRTUAL)
        return iItem;
    if (m_arrayRows.empty())
        return -2;
    // The reverse table is rebuilt on the first question after a change, so many insertions in a
    // row cost one rebuild. Code that changes m_arrayRows has to set m_bRowsDirty, or this answers
    // with old rows.
    if (m_bRowsDirty) {
        m_mapItemToRow.clear();
        for (int row = 0; row < static_cast<int>(m_arrayRows.size()); ++row)
            m_mapItemToRow[m_arrayRows[static_cast<size_t>(row)]] = row;
        m_bRowsDirty = FALSE;
    }
    const auto found = m_mapItemToRow.find(iItem);
    return found != m_mapItemToRow.end() ? found->second : -2;
}

BOOL CReportCtrl::SetRowOrder(const std::vector<int>& order) {
    // Just the length is compared; the caller must pass each item index exactly once.
    if ((m_dwStyle & RCS_VIRTUAL) || order.size() != m_arrayRows.size())
        return FALSE;
    // The focus follows its item to the new row. The selection needs no change, as it holds item
    // indexes.
    const int focusItem = GetItemFromRow(m_iFocusRow);
    m_arrayRows = order;
    m_bRowsDirty = TRUE;
    if (focusItem >= 0)
        m_iFocusRow = GetRowFromItem(focusItem);
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

BOOL CReportCtrl::MoveRowUp(int iRow) {
    if ((m_dwStyle & RCS_VIRTUAL) || iRow < 1 || iRow >= static_cast<int>(m_arrayRows.size()))
        return FALSE;
    std::swap(m_arrayRows[static_cast<size_t>(iRow)], m_arrayRows[static_cast<size_t>(iRow - 1)]);
    if (m_iFocusRow == iRow)
        m_iFocusRow = iRow - 1;
    m_bRowsDirty = TRUE;
    if (m_hWnd != nullptr)
        RedrawRows(iRow - 1, iRow);
    return TRUE;
}

BOOL CReportCtrl::MoveRowDown(int iRow) {
    if ((m_dwStyle & RCS_VIRTUAL) || iRow < 0 || iRow >= static_cast<int>(m_arrayRows.size()) - 1)
        return FALSE;
    std::swap(m_arrayRows[static_cast<size_t>(iRow)], m_arrayRows[static_cast<size_t>(iRow + 1)]);
    if (m_iFocusRow == iRow)
        m_iFocusRow = iRow + 1;
    m_bRowsDirty = TRUE;
    if (m_hWnd != nullptr)
        RedrawRows(iRow, iRow + 1);
    return TRUE;
}

// ---- stored records and the virtual mode's cache ----------------------------------------------

BOOL CReportCtrl::CacheLookup(int iItem) {
    if (iItem == -1)
        return m_bTemplateCached;
    // The cache has 128 slots and an item has one fixed place: items 5 and 133 share slot 5 and
    // displace each other. Adding 128 before the second remainder keeps the slot from being
    // negative. The key tells whose data the slot holds.
    const int slot = ((iItem % 128) + 128) % 128;
    return m_cache[static_cast<size_t>(slot)].iKey == iItem;
}

BOOL CReportCtrl::CacheAdd(int iItem) {
    if (iItem == -1) {
        m_bTemplateCached = TRUE;
        return TRUE;
    }
    const int slot = ((iItem % 128) + 128) % 128;
    m_cache[static_cast<size_t>(slot)].iKey = iItem;
    return TRUE;
}

void CReportCtrl::CacheRemove(int iItem) {
    if (iItem == -2) {
        // -2 marks a slot as empty; GetItem and SetItem turn it away as an index, so it cannot be
        // taken for a real item.
        for (CacheSlot& slot : m_cache)
            slot.iKey = -2;
        m_bTemplateCached = FALSE;
        return;
    }
    if (iItem == -1) {
        m_bTemplateCached = FALSE;
        return;
    }
    CacheSlot& slot = m_cache[static_cast<size_t>(((iItem % 128) + 128) % 128)];
    if (slot.iKey == iItem)
        slot.iKey = -2;
}

// Returns the record itself, not a copy, and expects a checked index. In virtual mode it is a
// cache slot, which the next item with the same slot overwrites, so the reference must not be kept
// across another lookup.
CReportCtrl::structITEM& CReportCtrl::GetItemStruct(int iItem, int iSubItem, UINT nMask) {
    if (!(m_dwStyle & RCS_VIRTUAL))
        return iItem == -1 ? m_itemTemplate : m_arrayItems[static_cast<size_t>(iItem)];
    structITEM& item = iItem == -1 ? m_itemTemplate : m_cache[static_cast<size_t>(((iItem % 128) + 128) % 128)].item;
    if (!m_bCache || !CacheLookup(iItem)) {
        CacheAdd(iItem);
        item = structITEM{};
        item.cells.resize(m_arraySubItems.size());
        RequestItem(item, iItem, iSubItem, nMask);
    } else if (iSubItem >= 0 && !ReadCell(item, iSubItem).HoldsData()) {
        // The slot belongs to the item already, but this cell has no data yet: cells are fetched
        // one at a time, as they are asked for.
        RequestItem(item, iItem, iSubItem, nMask);
    }
    return item;
}

void CReportCtrl::RequestItem(structITEM& item, int iItem, int iSubItem, UINT nMask) {
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return;
    char text[kReportTextBuffer]{};
    NMRCCALLBACK callback;
    callback.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), RCN_ITEMCALLBACK};
    callback.item.nMask = nMask | (iSubItem >= 0 ? RCIF_TEXT : 0);
    callback.item.iItem = iItem;
    callback.item.iSubItem = iSubItem;
    // The parent may write into this buffer or point lpszText at a string of its own; either way
    // the text is copied below, before the buffer goes out of scope.
    callback.item.lpszText = text;
    callback.item.iTextMax = kReportTextBuffer;
    Notify(&callback.hdr);
    const RCITEM& answer = callback.item;
    if (iSubItem >= 0 && iSubItem < static_cast<int>(item.cells.size())) {
        structCELL& cell = item.cells[static_cast<size_t>(iSubItem)];
        // What the parent does not mark in the mask counts as not given and becomes -1, so a field
        // it filled without setting the bit is ignored.
        cell.iTextColor = (answer.nMask & RCIF_TEXTCOLOR) ? answer.iTextColor : -1;
        cell.iBkColor = (answer.nMask & RCIF_BKCOLOR) ? answer.iBkColor : -1;
        cell.iImage = (answer.nMask & RCIF_IMAGE) ? answer.iImage : -1;
        cell.iCheck = (answer.nMask & RCIF_CHECK) ? answer.iCheck : -1;
        cell.nAlign = (answer.nMask & RCIF_ALIGN) ? answer.nAlign : -1;
        cell.bText = (answer.nMask & RCIF_TEXT) && answer.lpszText != nullptr;
        cell.strText = cell.bText ? CString(answer.lpszText).Left(kReportTextBuffer - 1) : CString();
    }
    // These three belong to the whole item and are set by each answer, so the parent has to give
    // them with every cell: a reply without RCIF_STATE puts the state back to 0.
    item.nPreview = (answer.nMask & RCIF_PREVIEW) ? answer.nPreview : 0;
    item.nState = (answer.nMask & RCIF_STATE) ? answer.nState : 0;
    item.lParam = (answer.nMask & RCIF_LPARAM) ? answer.lParam : 0;
}

// ---- colour table and images ------------------------------------------------------------------

int CReportCtrl::InsertColor(int iIndex, COLORREF crColor) {
    // Logical palettes mean nothing on a true-colour display: the table is all there is.
    const int index = std::clamp(iIndex, 0, static_cast<int>(m_arrColors.size()));
    // Colours from this place on move up by one. Cells keep indexes, not colours, so after an
    // insertion at 0 what was colour 2 is colour 3, and a cell that still says 2 shows the former
    // colour 1.
    m_arrColors.insert(m_arrColors.begin() + index, crColor);
    return index;
}

BOOL CReportCtrl::SetColor(int iIndex, COLORREF crColor) {
    if (iIndex < 0 || iIndex >= static_cast<int>(m_arrColors.size()))
        return FALSE;
    m_arrColors[static_cast<size_t>(iIndex)] = crColor;
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

COLORREF CReportCtrl::GetColor(int iIndex) const {
    if (iIndex < 0 || iIndex >= static_cast<int>(m_arrColors.size()))
        return 0;
    return m_arrColors[static_cast<size_t>(iIndex)];
}

BOOL CReportCtrl::DeleteColor(int iIndex) {
    if (iIndex < 0 || iIndex >= static_cast<int>(m_arrColors.size()))
        return FALSE;
    m_arrColors.erase(m_arrColors.begin() + iIndex);
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

void CReportCtrl::DeleteAllColors() {
    m_arrColors.clear();
    if (m_hWnd != nullptr)
        Invalidate();
}

BOOL CReportCtrl::SetImageList(CImageList* pImageList) {
    // The pointer is kept, not the images, so the caller's list must exist as long as the control
    // and its header draw with it.
    m_pImageList = pImageList;
    m_wndHeader.SetImageList(pImageList);
    IMAGEINFO info{};
    // The first image gives the size for all. A list without images fails here like a null one:
    // the size becomes 0 by 0 and the answer is FALSE, though the pointer has been taken.
    if (pImageList == nullptr || !pImageList->GetImageInfo(0, &info)) {
        m_sizeImage = CSize(0, 0);
        return FALSE;
    }
    m_sizeImage = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    if (m_sizeImage.cy > m_iRowHeight)
        SetRowHeight(m_sizeImage.cy);
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

BOOL CReportCtrl::SetBackgroundImage(LPCSTR lpszResourceName) {
    // The old bitmap goes first, so a null name, or one that cannot be loaded, leaves the control
    // without a background.
    m_bmpBackground.DeleteObject();
    m_sizeBackground = CSize(0, 0);
    if (lpszResourceName == nullptr || !m_bmpBackground.LoadBitmap(lpszResourceName))
        return FALSE;
    BITMAP info{};
    m_bmpBackground.GetBitmap(&info);
    m_sizeBackground = CSize(info.bmWidth, info.bmHeight);
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

void CReportCtrl::OnDestroy() {
    // The edit is ended first, while its item still exists; then the items are reported to the
    // parent while this window can still send. In virtual mode DeleteAllItems does nothing, since
    // the data is the parent's.
    EndEdit(FALSE);
    DeleteAllItems();
    if (m_wndTip.m_hWnd != nullptr)
        m_wndTip.DestroyWindow();
    CWnd::OnDestroy();
}
