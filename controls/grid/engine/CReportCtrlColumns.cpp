// The engine's columns: sub-item definitions shown as header items in any order, their widths,
// the header's notifications, the column layout string of the profile, fonts and the layout.
#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/TextMetrics.h"
#include "controls/grid/engine/CReportCtrl.h"
#include "controls/grid/engine/CReportSubItemListCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// The header item style byte of a definition's format.
UINT HeaderStyleOf(UINT nFormat) {
    // The byte lies in bits 16 to 23, above the 16 bits that ShowSubItem passes on as the header
    // format: 0x00034000 gives 3.
    return (nFormat >> 16) & 0xFFu;
}

CReportCtrl::structSUBITEM DefinitionOf(const RCSUBITEM& record, int defaultWidth) {
    CReportCtrl::structSUBITEM definition;
    definition.nFormat = record.nFormat;
    definition.iWidth = record.iWidth < 0 ? defaultWidth : record.iWidth;
    definition.iMinWidth = record.iMinWidth;
    definition.iMaxWidth = record.iMaxWidth;
    definition.iImage = (record.nFormat & HDF_IMAGE) ? record.iImage : 0;
    definition.strText = record.lpszText != nullptr ? record.lpszText : "";
    return definition;
}

// Skips the character at `at` and reads the decimal number after it (blanks before it are
// passed over); false past the end or where no number stands.
bool NextNumber(const CString& text, int& at, int& number) {
    // Stepping first means each call starts on the delimiter that ended the previous number. In
    // "(3,2) 100" the call with at on 0 skips the bracket, reads 3 and leaves at on 2, the comma;
    // the next reads 2 and stops on the closing bracket at 4; the third skips that, and strtol
    // passes the blank to reach 100.
    ++at;
    if (at >= text.GetLength())
        return false;
    LPCSTR start = static_cast<LPCSTR>(text) + at;
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    if (end == start)
        return false;
    number = static_cast<int>(value);
    at += static_cast<int>(end - start);
    return true;
}

} // namespace

// Adds a definition only; the column stays hidden until ShowSubItem gives it a header item.
// Returns the index actually used, or -1 for a null record or when memory runs out.
int CReportCtrl::InsertSubItem(int iSubItem, const RCSUBITEM* lpSubItem, BOOL bUpdateList) {
    if (lpSubItem == nullptr)
        return -1;
    try {
        // An index out of range is moved to the nearest end: with three definitions, -5 inserts at
        // 0 and 99 appends at 3.
        const int index = std::clamp(iSubItem, 0, GetSubItemCount());
        m_arraySubItems.insert(m_arraySubItems.begin() + index, DefinitionOf(*lpSubItem, m_iDefaultWidth));
        // Header items keep naming the same definitions.
        if (m_wndHeader.m_hWnd != nullptr)
            for (int item = 0; item < m_wndHeader.GetItemCount(); ++item) {
                HDITEM hditem{};
                hditem.mask = HDI_LPARAM;
                m_wndHeader.GetItem(item, &hditem);
                // Definitions from index on have moved up by one, so the header items that name
                // them follow. Inserting at 1 turns lParam values 0, 1, 2 into 0, 2, 3; without
                // this a heading would stand for its neighbour's definition.
                if (hditem.lParam >= index) {
                    ++hditem.lParam;
                    m_wndHeader.SetItem(item, &hditem);
                }
            }
        m_itemTemplate.cells.insert(m_itemTemplate.cells.begin() + index, structCELL{});
        if (!(m_dwStyle & RCS_VIRTUAL))
            for (structITEM& item : m_arrayItems)
                item.cells.insert(item.cells.begin() + index, structCELL{});
        if (bUpdateList && m_pSubItemChooser != nullptr)
            m_pSubItemChooser->UpdateList();
        return index;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

BOOL CReportCtrl::SetSubItem(int iSubItem, const RCSUBITEM* lpSubItem, BOOL bUpdateList) {
    if (lpSubItem == nullptr || iSubItem < 0 || iSubItem >= GetSubItemCount())
        return FALSE;
    const int stored = m_arraySubItems[static_cast<size_t>(iSubItem)].iWidth;
    m_arraySubItems[static_cast<size_t>(iSubItem)] = DefinitionOf(*lpSubItem, m_iDefaultWidth);
    m_arraySubItems[static_cast<size_t>(iSubItem)].iWidth = stored; // SetSubItemWidth accounts for the change
    if (bUpdateList && m_pSubItemChooser != nullptr)
        m_pSubItemChooser->UpdateList();
    return SetSubItemWidth(iSubItem, lpSubItem->iWidth);
}

BOOL CReportCtrl::GetSubItem(int iSubItem, RCSUBITEM* lpSubItem, CString* pText) const {
    if (lpSubItem == nullptr || iSubItem < 0 || iSubItem >= GetSubItemCount())
        return FALSE;
    const structSUBITEM& definition = m_arraySubItems[static_cast<size_t>(iSubItem)];
    *lpSubItem = RCSUBITEM{definition.nFormat,   definition.iWidth, definition.iMinWidth,
                           definition.iMaxWidth, definition.iImage, nullptr};
    if (pText != nullptr)
        *pText = definition.strText;
    return TRUE;
}

BOOL CReportCtrl::DeleteSubItem(int iSubItem) {
    if (iSubItem < 0 || iSubItem >= GetSubItemCount())
        return FALSE;
    // Hiding comes first, while the header items still carry the old numbering: HideSubItem finds
    // the column by this index, and afterwards no header item names the definition about to go.
    // For a hidden column it returns FALSE, which does not matter here.
    HideSubItem(iSubItem);
    m_arraySubItems.erase(m_arraySubItems.begin() + iSubItem);
    if (m_wndHeader.m_hWnd != nullptr)
        for (int item = 0; item < m_wndHeader.GetItemCount(); ++item) {
            HDITEM hditem{};
            hditem.mask = HDI_LPARAM;
            m_wndHeader.GetItem(item, &hditem);
            // The item with this very index is gone, so only higher ones move down: after deleting
            // 1, the values 0, 2, 3 become 0, 1, 2.
            if (hditem.lParam > iSubItem) {
                --hditem.lParam;
                m_wndHeader.SetItem(item, &hditem);
            }
        }
    auto removeCell = [iSubItem](structITEM& item) {
        if (iSubItem < static_cast<int>(item.cells.size()))
            item.cells.erase(item.cells.begin() + iSubItem);
    };
    removeCell(m_itemTemplate);
    if (!(m_dwStyle & RCS_VIRTUAL))
        std::for_each(m_arrayItems.begin(), m_arrayItems.end(), removeCell);
    if (m_pSubItemChooser != nullptr)
        m_pSubItemChooser->UpdateList();
    return TRUE;
}

void CReportCtrl::DeleteAllSubItems() {
    while (GetSubItemCount() > 0)
        DeleteSubItem(0);
}

int CReportCtrl::GetSubItemWidth(int iSubItem) const {
    if (iSubItem < 0 || iSubItem >= GetSubItemCount())
        return -1;
    return m_arraySubItems[static_cast<size_t>(iSubItem)].iWidth;
}

BOOL CReportCtrl::SetSubItemWidth(int iSubItem, int iWidth) {
    if (iSubItem < 0 || iSubItem >= GetSubItemCount())
        return FALSE;
    structSUBITEM& definition = m_arraySubItems[static_cast<size_t>(iSubItem)];
    int width = iWidth < 0 ? m_iDefaultWidth : iWidth;
    // The minimum is applied before the maximum, so the maximum wins when the two conflict: with a
    // minimum of 50 and a maximum of 30, a request for 40 becomes 50 and then 30.
    width = std::max(width, definition.iMinWidth);
    if (definition.iMaxWidth != -1)
        width = std::min(width, definition.iMaxWidth);
    const int column = GetColumnOfSubItem(iSubItem);
    // Recorded before the header is told. When the header reports its change as HDN_ITEMCHANGED,
    // OnHeaderNotify adds the difference from this value, which is then 0. Going from 100 to 150
    // adds 50 below and nothing there; in the opposite order the total would grow by 100.
    definition.iWidth = width;
    if (column < 0)
        return TRUE;
    HDITEM hditem{};
    hditem.mask = HDI_WIDTH;
    const int header = m_arrayOrder[static_cast<size_t>(column)];
    m_wndHeader.GetItem(header, &hditem);
    m_iTotalWidth += width - hditem.cxy;
    hditem.cxy = width;
    m_wndHeader.SetItem(header, &hditem);
    return TRUE;
}

int CReportCtrl::ShowSubItem(int iSubItem, int iColumn) {
    if (iSubItem < 0 || iSubItem >= GetSubItemCount() || IsSubItemShown(iSubItem))
        return -1;
    const structSUBITEM& definition = m_arraySubItems[static_cast<size_t>(iSubItem)];
    HDITEM hditem{};
    hditem.mask = HDI_WIDTH | HDI_FORMAT | HDI_LPARAM | HDI_ORDER;
    hditem.cxy = definition.iWidth;
    hditem.fmt = static_cast<int>(definition.nFormat & 0xFFFFu);
    hditem.lParam = iSubItem;
    // The item is appended at the end of the header's indices and placed by iOrder alone, so the
    // indices of existing items, and a sort mark that names one, stay valid.
    hditem.iOrder = iColumn;
    if (definition.nFormat & HDF_IMAGE) {
        hditem.mask |= HDI_IMAGE;
        hditem.iImage = definition.iImage;
    }
    CString text = definition.strText;
    if (definition.nFormat & HDF_STRING) {
        hditem.mask |= HDI_TEXT;
        hditem.pszText = text.GetBuffer(0);
    }
    const int index = m_wndHeader.InsertItem(m_wndHeader.GetItemCount(), &hditem);
    if (index < 0)
        return -1;
    m_iTotalWidth += definition.iWidth;
    HDITEMEX ex;
    ex.style = HeaderStyleOf(definition.nFormat);
    ex.minWidth = definition.iMinWidth;
    ex.maxWidth = definition.iMaxWidth;
    if (definition.nFormat & RCSF_SORTTIP)
        ex.toolTip.Format(m_strSortTipFormat, static_cast<LPCSTR>(definition.strText));
    m_wndHeader.SetItemEx(index, &ex);
    // Sets the same width once more after the header has been given the limits. It equals the
    // definition's width, so the change handler adds nothing to m_iTotalWidth.
    HDITEM width{};
    width.mask = HDI_WIDTH;
    width.cxy = definition.iWidth;
    m_wndHeader.SetItem(index, &width);
    UpdateColumnOrder();
    ScrollTo(SB_HORZ, GetScrollPosEx(SB_HORZ));
    return index;
}

BOOL CReportCtrl::HideSubItem(int iSubItem) {
    const int column = GetColumnOfSubItem(iSubItem);
    if (column < 0)
        return FALSE;
    const int header = m_arrayOrder[static_cast<size_t>(column)];
    // The sort mark names a header item; deleting one renumbers those after it, so the mark
    // moves with the item it stood on.
    BOOL ascending = FALSE;
    const int marked = m_wndHeader.GetSortColumn(&ascending);
    // A mark of -1 passes both tests untouched, as header is not negative here. With the mark on
    // item 3, hiding item 1 moves it to 2.
    if (marked == header)
        m_wndHeader.SetSortColumn(-1, TRUE);
    else if (marked > header)
        m_wndHeader.SetSortColumn(marked - 1, ascending);
    // The width has to be read while the item still exists; it is what leaves the total.
    HDITEM hditem{};
    hditem.mask = HDI_WIDTH;
    m_wndHeader.GetItem(header, &hditem);
    const BOOL deleted = m_wndHeader.DeleteItem(header);
    m_iTotalWidth -= hditem.cxy;
    UpdateColumnOrder();
    ScrollTo(SB_HORZ, GetScrollPosEx(SB_HORZ));
    return deleted;
}

BOOL CReportCtrl::HideAllSubItems() {
    // HideSubItem rereads the order, which empties m_arrayOrder column by column. Giving up at the
    // first failure keeps a header that refuses from causing an endless loop.
    while (!m_arrayOrder.empty())
        if (!HideSubItem(GetSubItemAtColumn(0)))
            return FALSE;
    return TRUE;
}

int CReportCtrl::GetSubItemAtColumn(int iColumn) {
    if (m_bOrderDirty)
        UpdateColumnOrder();
    if (iColumn < 0 || iColumn >= static_cast<int>(m_arrayOrder.size()))
        return -1;
    HDITEM hditem{};
    hditem.mask = HDI_LPARAM;
    if (!m_wndHeader.GetItem(m_arrayOrder[static_cast<size_t>(iColumn)], &hditem))
        return -1;
    return static_cast<int>(hditem.lParam);
}

int CReportCtrl::GetColumnOfSubItem(int iSubItem) {
    if (iSubItem < 0)
        return -1;
    if (m_bOrderDirty)
        UpdateColumnOrder();
    for (int column = 0; column < static_cast<int>(m_arrayOrder.size()); ++column)
        if (GetSubItemAtColumn(column) == iSubItem)
            return column;
    return -1;
}

void CReportCtrl::UpdateColumnOrder() {
    const int count = m_wndHeader.m_hWnd != nullptr ? m_wndHeader.GetItemCount() : 0;
    if (count == 0) {
        m_arrayOrder.clear();
        m_iFocusColumn = -1;
    } else {
        m_iFocusColumn = std::min(m_iFocusColumn, count - 1);
        int focusSubItem = -1;
        // The old order is still used here, to learn which sub-item has the focus. A drag leaves
        // header item indices alone, so with the order 0, 1, 2 and the focus on column 0, dragging
        // that column to the end gives 1, 2, 0 and the focus moves to column 2.
        if (m_iFocusColumn >= 0 && m_iFocusColumn < static_cast<int>(m_arrayOrder.size())) {
            HDITEM hditem{};
            hditem.mask = HDI_LPARAM;
            if (m_wndHeader.GetItem(m_arrayOrder[static_cast<size_t>(m_iFocusColumn)], &hditem))
                focusSubItem = static_cast<int>(hditem.lParam);
        }
        std::vector<int> order(static_cast<size_t>(count));
        if (!m_wndHeader.GetOrderArray(order.data(), count))
            return;
        m_arrayOrder = std::move(order);
        // Cleared before the loop below, because GetSubItemAtColumn calls this function while the
        // mark is set and the two would call each other without end.
        m_bOrderDirty = FALSE;
        m_iFocusColumn = -1;
        for (int column = 0; focusSubItem >= 0 && column < count; ++column)
            if (GetSubItemAtColumn(column) == focusSubItem)
                m_iFocusColumn = column;
    }
    if (m_pSubItemChooser != nullptr)
        m_pSubItemChooser->UpdateList();
    m_bOrderDirty = FALSE;
}

// ---- the column layout string -----------------------------------------------------------------

CString CReportCtrl::BuildLayoutString() {
    if (m_bOrderDirty)
        UpdateColumnOrder();
    CString layout;
    // Counts first, then the widths of all definitions, hidden ones included, then the shown
    // sub-items by column. Three definitions of 100, 80 and 60 with sub-items 2 and 0 shown give
    // "(3,2) 100 80 60 2 0".
    layout.Format("(%d,%d)", GetSubItemCount(), GetShownSubItemCount());
    for (const structSUBITEM& definition : m_arraySubItems)
        layout.AppendFormat(" %d", definition.iWidth);
    for (int column = 0; column < GetShownSubItemCount(); ++column)
        layout.AppendFormat(" %d", GetSubItemAtColumn(column));
    return layout;
}

// A stored value is outside input: it is read within its length, and the shown sub-items must
// be definitions, each named once.
BOOL CReportCtrl::ApplyLayoutString(const CString& layout) {
    if (layout.IsEmpty() || layout[0] != '(')
        return FALSE;
    int at = 0;
    int definitions = 0;
    int shown = 0;
    if (!NextNumber(layout, at, definitions) || !NextNumber(layout, at, shown))
        return FALSE;
    // A layout is taken only for the same number of definitions, since widths are matched by
    // index. The bounds are tested before the vectors are sized from them, and a layout that shows
    // no column is refused.
    if (definitions != GetSubItemCount() || shown <= 0 || shown > definitions)
        return FALSE;
    std::vector<int> widths(static_cast<size_t>(definitions));
    for (int& width : widths)
        if (!NextNumber(layout, at, width))
            return FALSE;
    std::vector<int> columns(static_cast<size_t>(shown));
    std::set<int> named;
    for (int& subItem : columns)
        if (!NextNumber(layout, at, subItem) || subItem < 0 || subItem >= definitions || !named.insert(subItem).second)
            return FALSE;
    // Nothing has been changed up to here, so a damaged string leaves the columns as they were.
    // The widths go straight into the definitions, where ShowSubItem reads them. It turns down a
    // sub-item that is already shown, so the columns are expected to be hidden at this point.
    for (int index = 0; index < definitions; ++index)
        m_arraySubItems[static_cast<size_t>(index)].iWidth = widths[static_cast<size_t>(index)];
    for (int column = 0; column < shown; ++column)
        ShowSubItem(columns[static_cast<size_t>(column)], column);
    UpdateColumnOrder();
    return TRUE;
}

BOOL CReportCtrl::WriteProfile(LPCSTR lpszSection, LPCSTR lpszEntry) {
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->WriteProfileString(lpszSection, lpszEntry, BuildLayoutString());
}

BOOL CReportCtrl::ReadProfile(LPCSTR lpszSection, LPCSTR lpszEntry) {
    CWinApp* app = AfxGetApp();
    return app != nullptr && ApplyLayoutString(app->GetProfileString(lpszSection, lpszEntry));
}

BOOL CReportCtrl::SetSubItemChooser(CReportSubItemListCtrl* pChooser) {
    if (m_pSubItemChooser != nullptr)
        m_wndHeader.SetProperty(FH_PROPERTY_DROPTARGET, 0);
    m_pSubItemChooser = pChooser;
    if (pChooser != nullptr) {
        // The header is given the chooser's window handle, so the chooser's window must exist by
        // now for columns to be dropped on it.
        m_wndHeader.SetProperty(FH_PROPERTY_DROPTARGET, reinterpret_cast<LPARAM>(pChooser->m_hWnd));
        pChooser->SetReportCtrl(this);
    }
    return TRUE;
}

BOOL CReportCtrl::MeasureCell(int iItem, int iSubItem, CRect& rect) {
    rect.SetRect(0, 0, m_iDefaultWidth, m_iRowHeight);
    if (iSubItem == -1)
        return TRUE;
    char text[kReportTextBuffer]{};
    RCITEM item = TextRecord(iItem, iSubItem, text, kReportTextBuffer);
    if (!GetItem(&item))
        return TRUE;
    // One margin leads, and each part present adds its own width and a margin. With a margin of 6,
    // an image 16 wide and a text of 40 the cell needs 6 + 22 + 46 = 74.
    int width = m_iMargin;
    if (item.nMask & RCIF_IMAGE)
        width += m_sizeImage.cx + m_iMargin;
    if (item.nMask & RCIF_CHECK)
        width += m_sizeCheck.cx + m_iMargin;
    if (item.nMask & RCIF_TEXT) {
        CClientDC dc(this);
        CFont* old = dc.SelectObject((item.nState & RCIS_BOLD) ? &m_fontBold : &m_fontNormal);
        width += dc.GetTextExtent(text).cx + m_iMargin;
        dc.SelectObject(old);
    }
    rect.right = width;
    return TRUE;
}

// ---- header notifications ---------------------------------------------------------------------

BOOL CReportCtrl::OnHeaderNotify(NMHDR* pnmh, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHEADER*>(pnmh);
    *pResult = 0;
    auto subItemOf = [&](int item) {
        HDITEM hditem{};
        hditem.mask = HDI_LPARAM;
        return m_wndHeader.GetItem(item, &hditem) ? static_cast<int>(hditem.lParam) : -1;
    };
    switch (pnmh->code) {
    case HDN_ITEMCHANGED: {
        EndEdit(TRUE);
        const int subItem = subItemOf(header->iItem);
        if (subItem < 0 || subItem >= GetSubItemCount() || header->pitem == nullptr)
            return TRUE;
        structSUBITEM& definition = m_arraySubItems[static_cast<size_t>(subItem)];
        // Only the alignment bits are taken over; the rest of nFormat, such as the style byte and
        // the RCSF flags, is not carried by the header item's format and must survive.
        if (header->pitem->mask & HDI_FORMAT)
            definition.nFormat = (definition.nFormat & ~static_cast<UINT>(HDF_JUSTIFYMASK)) |
                                 (static_cast<UINT>(header->pitem->fmt) & HDF_JUSTIFYMASK);
        if (header->pitem->mask & HDI_WIDTH) {
            // A divider dragged from 100 to 130 adds 30. A width set through SetSubItemWidth or
            // ShowSubItem is already in the definition and adds 0.
            m_iTotalWidth += header->pitem->cxy - definition.iWidth;
            definition.iWidth = header->pitem->cxy;
        }
        ScrollTo(SB_HORZ, GetScrollPosEx(SB_HORZ));
        NotifyItem(RCN_COLUMNCHANGED, -1, subItem);
        return TRUE;
    }
    case HDN_ITEMCLICK: {
        EndEdit(TRUE);
        const int subItem = subItemOf(header->iItem);
        NMRCCOLUMN column;
        column.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), RCN_HEADERCLICK};
        column.iSubItem = subItem;
        // The click is notified even in a list that does not sort, and a result other than 0 keeps
        // the control from sorting.
        if (Notify(&column.hdr) != 0 || (m_dwStyle & (RCS_VIRTUAL | RCS_NOSORT)))
            return TRUE;
        BOOL ascending = FALSE;
        const int marked = m_wndHeader.GetSortColumn(&ascending);
        SortItems(subItem, marked == header->iItem ? !ascending : TRUE);
        return TRUE;
    }
    case HDN_BEGINDRAG:
        EndEdit(TRUE);
        return TRUE;
    case HDN_ENDDRAG: {
        EndEdit(TRUE);
        const int result = m_wndHeader.GetDropResult();
        if (result == FHDR_ONHEADER || result == FHDR_PERSISTENT) {
            // The header moves the item only after this notification returns, so reading the order
            // now would give the old one; the mark leaves that to the next lookup.
            m_bOrderDirty = TRUE;
            Invalidate();
            return TRUE;
        }
        // Dropped elsewhere, the column is hidden if the style asks for it. The result of 1 keeps
        // the header from placing an item that may just have been deleted.
        if (m_dwStyle & RCS_DRAGHIDE)
            HideSubItem(subItemOf(header->iItem));
        *pResult = 1;
        return TRUE;
    }
    case HDN_DIVIDERDBLCLICK: {
        EndEdit(TRUE);
        const int subItem = subItemOf(header->iItem);
        NMRCCOLUMN column;
        column.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), RCN_DIVIDERDBLCLICK};
        column.iSubItem = subItem;
        // The tests run left to right: subItem is checked before it indexes the definitions, where
        // -1 would be out of range. With no items the width stays, as a fit would shrink the
        // column to 0.
        if (Notify(&column.hdr) != 0 || (m_dwStyle & RCS_VIRTUAL) || subItem < 0 || GetItemCount() == 0 ||
            (m_arraySubItems[static_cast<size_t>(subItem)].nFormat & RCSF_NOFIT))
            return TRUE;
        int widest = 0;
        for (int item = 0; item < GetItemCount(); ++item) {
            CRect rect;
            MeasureCell(item, subItem, rect);
            widest = std::max(widest, static_cast<int>(rect.Width()));
        }
        HDITEM hditem{};
        hditem.mask = HDI_WIDTH;
        hditem.cxy = widest;
        // Only the header is changed here; its HDN_ITEMCHANGED brings the width back to the
        // definition and the total.
        m_wndHeader.SetItem(header->iItem, &hditem);
        return TRUE;
    }
    default:
        EndEdit(TRUE);
        return FALSE;
    }
}

// ---- fonts and layout -------------------------------------------------------------------------

void CReportCtrl::ApplyFont(CFont* pFont, BOOL bRedraw) {
    LOGFONT logFont{};
    if (pFont != nullptr && pFont->GetLogFont(&logFont) != 0) {
        // logFont already holds a copy of the description. When the normal font itself is passed,
        // it is left in place and only the bold one is rebuilt from it.
        if (pFont != &m_fontNormal) {
            m_fontNormal.DeleteObject();
            m_fontNormal.CreateFontIndirect(&logFont);
        }
        logFont.lfWeight = FW_BOLD;
        m_fontBold.DeleteObject();
        m_fontBold.CreateFontIndirect(&logFont);
    }
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_fontNormal);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    // A text height of 13 without leading gives 15, or 16 with the line of RCS_HGRID; the check
    // box then measures 13 or 14.
    m_iRowHeight = metrics.tmHeight + metrics.tmExternalLeading + 2 + ((m_dwStyle & RCS_HGRID) ? 1 : 0);
    m_sizeCheck = CSize(m_iRowHeight - 2, m_iRowHeight - 2);
    if (m_hWnd != nullptr && bRedraw) {
        CRect client;
        GetClientRect(&client);
        Layout(client.Width(), client.Height());
    }
}

LRESULT CReportCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
    Default();
    ApplyFont(wParam != 0 ? CFont::FromHandle(reinterpret_cast<HFONT>(wParam)) : nullptr, static_cast<BOOL>(lParam));
    // The header shares the control's own font object, so it has to be set again after ApplyFont
    // has recreated that object.
    if (m_wndHeader.m_hWnd != nullptr)
        m_wndHeader.SetFont(&m_fontNormal, static_cast<BOOL>(lParam));
    return 0;
}

LRESULT CReportCtrl::OnGetFont(WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(static_cast<HFONT>(m_fontNormal.m_hObject));
}

void CReportCtrl::SetRowHeight(int iHeight) {
    m_iRowHeight = iHeight;
    if (m_hWnd != nullptr) {
        CRect client;
        GetClientRect(&client);
        Layout(client.Width(), client.Height());
    }
}

void CReportCtrl::Layout(int cx, int cy) {
    // A bar that a new range shows or hides changes the client size, which lays out again; a
    // second round settles it, a third would only repeat it.
    if (m_iLayoutDepth > 1)
        return;
    ++m_iLayoutDepth;
    LayoutAreas(cx, cy);
    --m_iLayoutDepth;
}

void CReportCtrl::LayoutAreas(int cx, int cy) {
    m_rcItems.SetRect(0, 0, cx, cy);
    if (m_wndHeader.m_hWnd == nullptr)
        return;
    HideTip();
    if (!(m_dwStyle & RCS_NOHEADER)) {
        WINDOWPOS position{};
        // The header takes its strip from m_rcItems through the first pointer, which moves the top
        // of the items down, and reports its own place in position.
        HDLAYOUT layout{&m_rcItems, &position};
        m_wndHeader.Layout(&layout);
        m_rcHeader.SetRect(position.x, position.y, position.x + position.cx, position.y + position.cy);
    } else {
        // Without a header the rectangle keeps its full width and has no height, because the
        // template row takes its left, right and top edges from it.
        m_rcHeader.SetRect(0, 0, cx, 0);
    }
    m_rcHeaderArea = m_rcHeader;
    if (m_dwStyle & RCS_TEMPLATEROW) {
        const int frame = GetSystemMetrics(SM_CYDLGFRAME);
        m_rcHeaderArea.bottom += m_iRowHeight + 2 * frame;
        m_rcItems.top = m_rcHeaderArea.bottom;
        m_rcTemplateRow.SetRect(m_rcHeader.left, m_rcHeader.bottom, m_rcHeader.right, m_rcHeaderArea.bottom);
    } else {
        m_rcTemplateRow.SetRectEmpty();
    }
    // Comes last, when the areas are set; a bar that appears or vanishes resizes the client and
    // leads back into Layout through OnSize.
    UpdateScrollBars();
}

void CReportCtrl::OnSize(UINT, int cx, int cy) {
    EndEdit(TRUE);
    Layout(cx, cy);
}
