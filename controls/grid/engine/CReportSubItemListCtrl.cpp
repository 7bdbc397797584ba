#include "controls/grid/engine/CReportSubItemListCtrl.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/window/OwnerDraw.h"
#include "controls/grid/engine/CReportCtrl.h"
#include "controls/grid/widgets/CFHDragWnd.h"
#include "controls/grid/widgets/CFlatHeaderCtrl.h"

#include <cstring>

namespace {

constexpr UINT kLineText = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS;

} // namespace

CReportSubItemListCtrl::CReportSubItemListCtrl() = default;

BOOL CReportSubItemListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!CDragListBox::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    TakeLineHeight();
    return TRUE;
}

void CReportSubItemListCtrl::PreSubclassWindow() {
    CDragListBox::PreSubclassWindow();
    TakeLineHeight();
}

// The lines are drawn as buttons: two pixels higher than the list's own.
void CReportSubItemListCtrl::TakeLineHeight() {
    SetItemHeight(0, static_cast<UINT>(GetItemHeight(0) + 2));
}

BOOL CReportSubItemListCtrl::SetReportCtrl(CReportCtrl* pReportCtrl) {
    if (pReportCtrl == nullptr)
        return FALSE;
    m_pReportCtrl = pReportCtrl;
    if (m_hWnd != nullptr)
        ResetContent();
    return TRUE;
}

BOOL CReportSubItemListCtrl::UpdateList() {
    if (m_hWnd == nullptr || m_pReportCtrl == nullptr)
        return TRUE;
    ResetContent();
    for (int subItem = 0; subItem < m_pReportCtrl->GetSubItemCount(); ++subItem) {
        if (m_pReportCtrl->IsSubItemShown(subItem) || !IsSubItemListed(subItem))
            continue;
        RCSUBITEM definition;
        CString text;
        m_pReportCtrl->GetSubItem(subItem, &definition, &text);
        const int line = AddString(text);
        SetItemData(line, static_cast<DWORD_PTR>(subItem));
    }
    return TRUE;
}

BOOL CReportSubItemListCtrl::IsSubItemListed(int) {
    return TRUE;
}

BOOL CReportSubItemListCtrl::IsSubItemDisabled(int) {
    return FALSE;
}

void CReportSubItemListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    if (GetCount() <= 0 || m_pReportCtrl == nullptr || static_cast<int>(lpDrawItemStruct->itemID) < 0) {
        dc->FillSolidRect(&rect, GetSysColor(COLOR_WINDOW));
        return;
    }
    const auto subItem = static_cast<int>(lpDrawItemStruct->itemData);
    const BOOL disabled = IsSubItemDisabled(subItem);
    if (GetExStyle() & WS_EX_STATICEDGE) {
        dc->Draw3dRect(&rect, m_pReportCtrl->SysColor3DHighlight(), m_pReportCtrl->SysColor3DDarkShadow());
        rect.DeflateRect(1, 1);
        dc->FillSolidRect(&rect, m_pReportCtrl->SysColorFace());
        rect.DeflateRect(1, 1);
    } else {
        // A push button's frame: the face inside a raised edge.
        dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
        dc->DrawEdge(&rect, EDGE_RAISED, BF_RECT);
        rect.DeflateRect(2, 2);
    }
    RCSUBITEM definition;
    CString text;
    m_pReportCtrl->GetSubItem(subItem, &definition, &text);
    dc->SetBkMode(TRANSPARENT);
    if (lpDrawItemStruct->itemState & ODS_SELECTED) {
        dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNSHADOW));
        dc->SetTextColor(GetSysColor(disabled ? COLOR_BTNFACE : COLOR_BTNHIGHLIGHT));
        dc->DrawText(text, &rect, kLineText);
    } else if (!disabled) {
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->DrawText(text, &rect, kLineText);
    } else { // engraved
        CRect shifted = rect;
        shifted.OffsetRect(1, 1);
        dc->SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        dc->DrawText(text, &shifted, kLineText);
        dc->SetTextColor(GetSysColor(COLOR_BTNSHADOW));
        dc->DrawText(text, &rect, kLineText);
    }
}

BOOL CReportSubItemListCtrl::BeginDrag(CPoint pt) {
    if (GetCount() <= 0 || m_pReportCtrl == nullptr)
        return FALSE;
    const int line = ItemFromPt(pt, FALSE);
    if (line < 0)
        return FALSE;
    const auto subItem = static_cast<int>(GetItemData(line));
    if (IsSubItemDisabled(subItem))
        return FALSE;
    m_iSubItem = subItem;
    RCSUBITEM definition;
    CString text;
    m_pReportCtrl->GetSubItem(subItem, &definition, &text);
    GetItemRect(line, &m_rcDragWnd);
    std::memset(m_szHdrText, 0, sizeof m_szHdrText);
    std::strncpy(m_szHdrText, text, sizeof m_szHdrText - 1);
    m_hditem = HDITEM{};
    m_hditem.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    m_hditem.cxy = m_rcDragWnd.Width();
    m_hditem.pszText = m_szHdrText;
    m_hditem.cchTextMax = sizeof m_szHdrText;
    m_hditem.fmt = HDF_STRING | HDF_LEFT;
    CRect screen = m_rcDragWnd;
    ClientToScreen(&screen);
    CFlatHeaderCtrl* header = m_pReportCtrl->GetHeaderCtrl();
    m_pDragWnd = new CFHDragWnd;
    if (!m_pDragWnd->Create(screen, header, -1, m_hditem)) {
        delete m_pDragWnd;
        m_pDragWnd = nullptr;
    }
    GetWindowRect(&m_rcDropTarget1);
    header->GetWindowRect(&m_rcDropTarget2);
    m_iDropIndex = -1;
    return TRUE;
}

UINT CReportSubItemListCtrl::Dragging(CPoint pt) {
    if (m_pDragWnd != nullptr)
        m_pDragWnd->CentreOn(pt);
    if (m_rcDropTarget1.PtInRect(pt))
        return DL_MOVECURSOR;
    // The header shows its drop mark at the divider under the point and names it.
    m_iDropIndex =
        static_cast<int>(m_pReportCtrl->GetHeaderCtrl()->SendMessage(HDM_SETHOTDIVIDER, TRUE, MAKELONG(pt.x, pt.y)));
    return m_rcDropTarget2.PtInRect(pt) ? DL_MOVECURSOR : DL_STOPCURSOR;
}

void CReportSubItemListCtrl::CancelDrag(CPoint) {
    EndDrag();
    m_iSubItem = -1;
}

void CReportSubItemListCtrl::Dropped(int, CPoint) {
    EndDrag();
    const int subItem = m_iSubItem;
    m_iSubItem = -1;
    if (subItem < 0 || m_pReportCtrl == nullptr)
        return;
    if (m_pReportCtrl->GetShownSubItemCount() == 0)
        m_pReportCtrl->ShowSubItem(subItem, 0);
    else if (m_iDropIndex >= 0)
        m_pReportCtrl->ShowSubItem(subItem, m_iDropIndex);
}

// The drop mark goes and the drag image with it.
void CReportSubItemListCtrl::EndDrag() {
    if (m_pReportCtrl != nullptr && ::IsWindow(m_pReportCtrl->GetHeaderCtrl()->m_hWnd))
        m_pReportCtrl->GetHeaderCtrl()->SendMessage(HDM_SETHOTDIVIDER, FALSE, -1);
    if (m_pDragWnd != nullptr) {
        m_pDragWnd->DestroyWindow(); // it deletes itself
        m_pDragWnd = nullptr;
    }
}
