// How the engine paints itself: through one off-screen context per paint, only the rows and cells
// that meet the clip box, with the template row, grid lines, the empty-list text and the focus.
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CWindowDC.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/gdi/TextMetrics.h"
#include "controls/grid/engine/CReportCtrl.h"
#include "controls/grid/widgets/CMemDC.h"

#include <algorithm>

namespace {

UINT JustificationOf(UINT nFormat, int nAlign) {
    switch (nAlign) {
    case 1:
        return DT_LEFT;
    case 2:
        return DT_CENTER;
    case 4:
        return DT_RIGHT;
    default:
        break;
    }
    switch (nFormat & HDF_JUSTIFYMASK) {
    case HDF_RIGHT:
        return DT_RIGHT;
    case HDF_CENTER:
        return DT_CENTER;
    case HDF_LEFT:
        return DT_LEFT;
    default:
        return 0xFFFFFFFFu; // justification 3 draws no text
    }
}

} // namespace

void CReportCtrl::ReloadColors() {
    m_crWindow = GetSysColor(COLOR_WINDOW);
    m_crHighlight = GetSysColor(COLOR_HIGHLIGHT);
    m_crHighlightNoFocus = GetSysColor(COLOR_BTNFACE);
    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
    m_crHighlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_crTextNoFocus = GetSysColor(COLOR_WINDOWTEXT);
    m_crGrid = GetSysColor(COLOR_BTNFACE);
    m_crButtonFace = GetSysColor(COLOR_BTNFACE);
    m_cr3DLight = GetSysColor(COLOR_3DLIGHT);
    m_cr3DShadow = GetSysColor(COLOR_BTNSHADOW);
    m_cr3DHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    m_cr3DDkShadow = GetSysColor(COLOR_3DDKSHADOW);
}

LRESULT CReportCtrl::OnSysColorChange(WPARAM, LPARAM) {
    ReloadColors();
    m_wndHeader.SendMessage(WM_SYSCOLORCHANGE);
    Invalidate();
    return 0;
}

BOOL CReportCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

// With the border style the frame is a sunken edge: the system's one-pixel border widens to the
// edge's width before the default takes it and the scroll bars.
void CReportCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    if (GetStyle() & WS_BORDER) {
        CRect client(lpncsp->rgrc[0]);
        client.DeflateRect(GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXBORDER),
                           GetSystemMetrics(SM_CYEDGE) - GetSystemMetrics(SM_CYBORDER));
        lpncsp->rgrc[0] = client;
    }
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CReportCtrl::OnNcPaint() {
    CWnd::OnNcPaint();
    if (!(GetStyle() & WS_BORDER))
        return;
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    window.OffsetRect(-window.left, -window.top);
    dc.DrawEdge(&window, EDGE_SUNKEN, BF_RECT);
}

void CReportCtrl::OnPaint() {
    CPaintDC dc(this);
    dc.ExcludeClipRect(&m_rcHeader);
    CMemDC memDC(&dc);
    Paint(&memDC);
    if (m_hEditWnd != nullptr && ::IsWindow(m_hEditWnd)) {
        // The editor lies over its cell: the off-screen picture must not cover it.
        CRect editor;
        ::GetWindowRect(m_hEditWnd, &editor);
        ScreenToClient(&editor);
        dc.ExcludeClipRect(&editor);
    }
}

void CReportCtrl::Paint(CDC* pDC) {
    CRect clip;
    if (pDC->GetClipBox(&clip) == RGN_ERROR)
        return;
    const int h = GetScrollPosEx(SB_HORZ);
    const int first = FirstVisibleRow();
    const COLORREF background = (GetStyle() & WS_DISABLED) ? m_crButtonFace : m_crWindow;
    DrawBackground(pDC, clip, background);
    CPen pen(m_nGridPenStyle, 1, m_crGrid);
    CPen* oldPen = pDC->SelectObject(&pen);
    CFont* oldFont = pDC->SelectObject(&m_fontNormal);
    pDC->SetBkMode(TRANSPARENT);
    CRect row(m_rcItems.left - h, m_rcItems.top, m_rcItems.left - h + m_iTotalWidth, m_rcItems.top);
    if (m_bOrderDirty)
        UpdateColumnOrder();
    const bool anyGrid = (m_dwStyle & (RCS_HGRID | RCS_VGRID)) != 0;
    char text[kReportTextBuffer]{};
    auto readRow = [&](int item, RCITEM& record) {
        record = RCITEM{};
        record.nMask = RCIF_TEXT;
        record.iItem = item;
        record.iSubItem = 0;
        record.lpszText = text;
        record.iTextMax = kReportTextBuffer;
        GetItem(&record);
    };
    auto noteFocus = [&] {
        if (m_iFocusRow != m_iNotifiedRow || m_iFocusColumn != m_iNotifiedColumn) {
            m_iNotifiedRow = m_iFocusRow;
            m_iNotifiedColumn = m_iFocusColumn;
            NotifyItem(RCN_FOCUSCHANGED, m_iFocusRow, m_iFocusColumn);
        }
    };
    auto drawFocus = [&](CRect rect, COLORREF textColor, COLORREF backColor) {
        pDC->SetTextColor(textColor);
        pDC->SetBkColor(backColor);
        pDC->DrawFocusRect(&rect);
        noteFocus();
    };
    if (m_dwStyle & RCS_TEMPLATEROW) {
        const int frame = GetSystemMetrics(SM_CYDLGFRAME);
        CRect client;
        GetClientRect(&client);
        CRect strip(client.left, m_rcTemplateRow.bottom - 2 * frame, client.right, m_rcTemplateRow.bottom);
        pDC->FillSolidRect(&strip, m_crButtonFace);
        pDC->Draw3dRect(&strip, m_cr3DHighlight, m_cr3DDkShadow);
        CRect templateRow(m_rcTemplateRow.left - h, m_rcTemplateRow.top, m_rcTemplateRow.left - h + m_iTotalWidth,
                          m_rcTemplateRow.bottom - 2 * frame);
        RCITEM record;
        readRow(-1, record);
        DrawRow(pDC, templateRow, clip, -1, record, FALSE);
        if (m_bFocus && m_hEditWnd == nullptr && m_iFocusRow == -1 && m_iFocusColumn < 0) {
            CRect focus = templateRow;
            if (anyGrid)
                focus.DeflateRect(1, 0);
            drawFocus(focus, m_crWindowText, background);
        }
    }
    int current = first;
    for (; current < m_iRowCount && row.top < clip.bottom; ++current) {
        RCITEM record;
        readRow(GetItemFromRow(current), record);
        row.bottom = row.top + m_iRowHeight + record.nPreview;
        if (row.bottom >= clip.top) {
            DrawRow(pDC, row, clip, current, record, current % 2 == 1);
            if (record.nPreview != 0) {
                NMRCPREVIEW preview;
                preview.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), RCN_DRAWPREVIEW};
                preview.iItem = record.iItem;
                preview.nState = record.nState;
                preview.hDC = pDC->m_hDC;
                preview.rcItem = CRect(row.left, row.top + m_iRowHeight, row.right, row.bottom);
                preview.lParam = record.lParam;
                Notify(&preview.hdr);
            }
        }
        if (m_dwStyle & RCS_HGRID) {
            pDC->MoveTo(row.left, row.bottom - 1);
            pDC->LineTo(row.right, row.bottom - 1);
        }
        if (m_bFocus && m_hEditWnd == nullptr && m_iFocusRow == current &&
            !((m_dwStyle & RCS_CELLFOCUS) && m_iFocusColumn >= 0)) {
            CRect focus = row;
            if (anyGrid) {
                focus.DeflateRect(1, 0);
                --focus.bottom;
            }
            drawFocus(focus, m_crWindowText, background);
        }
        row.top = row.bottom;
    }
    if (m_iRowCount == 0) {
        row.OffsetRect(0, 2);
        row.bottom = row.top + m_iRowHeight;
        CRect client;
        GetClientRect(&client);
        // Centred over what is seen of the columns: their span when narrower than the window.
        CRect area = m_iTotalWidth < client.Width() ? row : CRect(client.left, row.top, client.right, row.bottom);
        pDC->SetTextColor(m_crWindowText);
        pDC->DrawText(m_strEmptyText, &area, DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_SINGLELINE);
    } else if (anyGrid) {
        const bool fill = (m_dwStyle & RCS_GRIDFILL) != 0;
        const int bottom = fill ? m_rcItems.bottom : std::min(static_cast<int>(row.top), m_rcItems.bottom);
        pDC->MoveTo(row.left, m_rcItems.top);
        pDC->LineTo(row.left, bottom);
        pDC->MoveTo(row.right - 1, m_rcItems.top);
        pDC->LineTo(row.right - 1, bottom);
        if ((m_dwStyle & RCS_HGRID) && fill && current >= m_iRowCount)
            for (int y = row.top + m_iRowHeight - 1; y < clip.bottom; y += m_iRowHeight) {
                pDC->MoveTo(row.left, y);
                pDC->LineTo(row.right, y);
            }
        if (m_dwStyle & RCS_VGRID) {
            int x = row.left;
            for (int column = 0; column < GetShownSubItemCount() && x < clip.right; ++column) {
                x += GetSubItemWidth(GetSubItemAtColumn(column));
                pDC->MoveTo(x - 1, m_rcItems.top);
                pDC->LineTo(x - 1, bottom);
            }
        }
    }
    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldPen);
}

void CReportCtrl::DrawRow(CDC* pDC, CRect rcRow, CRect rcClip, int iRow, RCITEM& item, BOOL bOdd) {
    const COLORREF D = (GetStyle() & WS_DISABLED) ? m_crButtonFace : m_crWindow;
    COLORREF B = ((m_dwStyle & RCS_ALTERNATEROWS) && bOdd && !m_arrColors.empty()) ? m_arrColors[0] : D;
    const bool selected = (item.nState & RCIS_SELECTED) != 0;
    if (selected) {
        if (m_bFocus)
            B = m_crHighlight;
        else if (m_dwStyle & RCS_SHOWSELALWAYS)
            B = m_crHighlightNoFocus;
    }
    if (!(m_bmpBackground.m_hObject != nullptr && B == D && iRow != -1)) {
        pDC->FillSolidRect(&rcRow, B);
        pDC->SetBkColor(B);
    }
    CFont* oldFont = (item.nState & RCIS_BOLD) ? pDC->SelectObject(&m_fontBold) : nullptr;
    const bool anyGrid = (m_dwStyle & (RCS_HGRID | RCS_VGRID)) != 0;
    CRect cell(rcRow.left, rcRow.top, rcRow.left, rcRow.top + m_iRowHeight);
    char text[kReportTextBuffer]{};
    for (int column = 0; column < GetShownSubItemCount() && cell.left < rcClip.right; ++column) {
        const int subItem = GetSubItemAtColumn(column);
        cell.right = cell.left + GetSubItemWidth(subItem);
        if (cell.right > rcClip.left && subItem >= 0) {
            RCITEM record = TextRecord(item.iItem, subItem, text, kReportTextBuffer);
            GetItem(&record);
            const bool ownText = (record.nMask & RCIF_TEXTCOLOR) != 0;
            const bool ownBack = (record.nMask & RCIF_BKCOLOR) != 0;
            COLORREF T = ownText ? GetColor(record.iTextColor) : m_crWindowText;
            COLORREF C = ownBack ? GetColor(record.iBkColor) : m_crWindow;
            if (selected && m_bFocus) {
                if (!ownBack && !(ownText && (m_dwStyle & RCS_SHOWCOLORALWAYS)))
                    T = m_crHighlightText;
                if (!ownBack)
                    C = m_crHighlight;
            } else if (selected && (m_dwStyle & RCS_SHOWSELALWAYS)) {
                if (!(ownText && (m_dwStyle & RCS_SHOWCOLORALWAYS)))
                    T = m_crTextNoFocus;
                C = m_crHighlightNoFocus;
            }
            const bool focusCell =
                m_iFocusRow == iRow && m_iFocusColumn == column && (iRow == -1 || (m_dwStyle & RCS_CELLFOCUS));
            if (focusCell && !ownBack) {
                T = m_crWindowText;
                C = m_crWindow;
            }
            pDC->SetTextColor(T);
            pDC->FillSolidRect(&cell, C);
            CRect inner = cell;
            inner.DeflateRect(m_iMargin, 0);
            DrawSubItem(pDC, inner, record);
            if (focusCell && m_bFocus && m_hEditWnd == nullptr) {
                CRect focus = cell;
                if (anyGrid) {
                    focus.DeflateRect(1, 0);
                    --focus.bottom;
                }
                pDC->SetTextColor(T);
                pDC->SetBkColor(C);
                pDC->DrawFocusRect(&focus);
                if (m_iFocusRow != m_iNotifiedRow || m_iFocusColumn != m_iNotifiedColumn) {
                    m_iNotifiedRow = m_iFocusRow;
                    m_iNotifiedColumn = m_iFocusColumn;
                    NotifyItem(RCN_FOCUSCHANGED, m_iFocusRow, m_iFocusColumn);
                }
            }
        }
        cell.left = cell.right;
    }
    if (oldFont != nullptr)
        pDC->SelectObject(oldFont);
}

void CReportCtrl::DrawSubItem(CDC* pDC, CRect rect, RCITEM& item) {
    if (item.nState & RCIS_OWNERDRAW) {
        NMRCDRAWCELL draw;
        draw.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), RCN_DRAWCELL};
        draw.pItem = &item;
        draw.hDC = pDC->m_hDC;
        draw.rcItem = rect;
        if (Notify(&draw.hdr) != 0)
            return;
    }
    int width = DrawImage(pDC, rect, item);
    if (width != 0)
        rect.left += width + m_iMargin;
    else if (item.nMask & RCIF_IMAGE)
        return;
    width = DrawCheck(pDC, rect, item);
    if (width != 0)
        rect.left += width + m_iMargin;
    else if (item.nMask & RCIF_CHECK)
        return;
    DrawItemText(pDC, rect, item);
}

int CReportCtrl::DrawImage(CDC* pDC, CRect rect, const RCITEM& item) {
    if (m_pImageList == nullptr)
        return 0;
    if (!(item.nMask & RCIF_IMAGE)) {
        const UINT format = m_arraySubItems[static_cast<size_t>(item.iSubItem)].nFormat;
        return (format & RCSF_RESERVEIMAGE) ? m_sizeImage.cx : 0;
    }
    if (rect.Width() <= 0)
        return 0;
    const CPoint at(rect.left, rect.CenterPoint().y - m_sizeImage.cy / 2);
    m_pImageList->DrawEx(pDC, item.iImage, at,
                         CSize(std::min(rect.Width(), static_cast<int>(m_sizeImage.cx)), m_sizeImage.cy), CLR_DEFAULT,
                         CLR_DEFAULT, ILD_NORMAL);
    return m_sizeImage.cx;
}

int CReportCtrl::DrawCheck(CDC* pDC, CRect rect, const RCITEM& item) {
    if (!(item.nMask & RCIF_CHECK)) {
        const UINT format = m_arraySubItems[static_cast<size_t>(item.iSubItem)].nFormat;
        return (format & RCSF_RESERVECHECK) ? m_sizeCheck.cx : 0;
    }
    if (rect.Width() <= m_sizeCheck.cx)
        return 0;
    const COLORREF D = (GetStyle() & WS_DISABLED) ? m_crButtonFace : m_crWindow;
    CRect box(rect.left, rect.CenterPoint().y - m_sizeCheck.cy / 2, rect.left + m_sizeCheck.cx,
              rect.CenterPoint().y - m_sizeCheck.cy / 2 + m_sizeCheck.cy);
    // A flat check box: a one-pixel frame in the shadow colour with a tick when checked.
    pDC->FillSolidRect(&box, D);
    pDC->Draw3dRect(&box, m_cr3DShadow, m_cr3DShadow);
    if (item.iCheck != 0) {
        CPen tick(PS_SOLID, 2, m_crWindowText);
        CPen* old = pDC->SelectObject(&tick);
        const int w = box.Width();
        const int hgt = box.Height();
        pDC->MoveTo(box.left + w / 5, box.top + hgt / 2);
        pDC->LineTo(box.left + w * 2 / 5, box.top + hgt * 3 / 4);
        pDC->LineTo(box.left + w * 4 / 5, box.top + hgt / 4);
        pDC->SelectObject(old);
    }
    return m_sizeCheck.cx;
}

int CReportCtrl::DrawItemText(CDC* pDC, CRect rect, const RCITEM& item) {
    if (rect.Width() < 1 || !(item.nMask & RCIF_TEXT) || item.lpszText == nullptr)
        return 0;
    const UINT justify = JustificationOf(m_arraySubItems[static_cast<size_t>(item.iSubItem)].nFormat,
                                         (item.nMask & RCIF_ALIGN) ? item.nAlign : -1);
    if (justify == 0xFFFFFFFFu)
        return 0;
    const CString text(item.lpszText);
    pDC->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | justify);
    return std::max(0, std::min(rect.Width(), static_cast<int>(pDC->GetTextExtent(text).cx)));
}

BOOL CReportCtrl::DrawBackground(CDC* pDC, CRect rect, COLORREF crColor) {
    if (m_bmpBackground.m_hObject == nullptr || m_sizeBackground.cx <= 0 || m_sizeBackground.cy <= 0) {
        pDC->FillSolidRect(&rect, crColor);
        return FALSE;
    }
    CRect area;
    area.IntersectRect(&rect, &m_rcItems);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* old = memory.SelectObject(&m_bmpBackground);
    const int h = GetScrollPosEx(SB_HORZ);
    const int startX = area.left - ((area.left + h) % m_sizeBackground.cx);
    const int startY = area.top - (area.top % m_sizeBackground.cy);
    for (int y = startY; y < area.bottom; y += m_sizeBackground.cy)
        for (int x = startX; x < area.right; x += m_sizeBackground.cx)
            pDC->BitBlt(x, y, m_sizeBackground.cx, m_sizeBackground.cy, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    return TRUE;
}

void CReportCtrl::RedrawRows(int iFirst, int iLast, BOOL bUpdate) {
    if (m_hWnd == nullptr || !m_bRedraw)
        return;
    CRect rect;
    if ((iFirst == iLast || iLast == -2) && GetCellRect(iFirst, -1, rect)) {
        rect.bottom += (iFirst >= -1) ? RowHeightOf(iFirst) - m_iRowHeight : 0;
        InvalidateRect(&rect);
    } else if (iFirst == iLast || iLast == -2) {
        return; // the row is not on screen
    } else {
        InvalidateRect(&m_rcItems);
        if (m_dwStyle & RCS_TEMPLATEROW)
            InvalidateRect(&m_rcTemplateRow);
    }
    if (bUpdate)
        UpdateWindow();
}

void CReportCtrl::RedrawItem(int iItem, int iLast) {
    if (iLast != iItem && iLast != -2)
        RedrawRows(0, -1);
    else
        RedrawRows(GetRowFromItem(iItem));
}

int CReportCtrl::MeasureTextHeight(CFont* pFont, int iLines) {
    if (m_hWnd == nullptr)
        return -1;
    CClientDC dc(this);
    CFont* old = dc.SelectObject(pFont != nullptr ? pFont : &m_fontNormal);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    return (metrics.tmHeight + metrics.tmExternalLeading) * iLines;
}

int CReportCtrl::MeasureWrappedText(CFont* pFont, LPCSTR lpszText, LPCRECT lpRect) {
    if (m_hWnd == nullptr)
        return -1;
    CRect rect = lpRect != nullptr ? CRect(*lpRect) : CRect(0, 0, m_iTotalWidth, 0);
    CClientDC dc(this);
    CFont* old = dc.SelectObject(pFont != nullptr ? pFont : &m_fontNormal);
    const int height = dc.DrawText(lpszText != nullptr ? lpszText : "", &rect,
                                   DT_WORDBREAK | DT_EXPANDTABS | DT_NOCLIP | DT_NOPREFIX | DT_CALCRECT);
    dc.SelectObject(old);
    return height;
}
