/*
 * Draws a flat column header and runs its mouse work: clicks, divider resizing, column dragging,
 * tool tips and a column menu. Beside the control's own items it keeps one extended record per
 * item in m_arrayHdrItemEx, which the insert and delete handlers hold in step by index. A button
 * press stores the hit item in the shared hot-item fields; mouse moves then resize or drag it, and
 * the release ends that state and tells the parent. The parent can refuse a resize, a drag or a
 * drop by answering nonzero. Column visibility belongs to the menu host, which the popup menu only
 * queries and commands.
 */
#include "controls/grid/widgets/CFlatHeaderCtrl.h"

#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/ToolTipCodes.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/OwnerDraw.h"
#include "afxwin/window/WindowToolTips.h"
#include "zukcommon/Log.h"
#include "controls/grid/widgets/CFHDragWnd.h"
#include "controls/grid/widgets/CFHDropWnd.h"
#include "controls/grid/widgets/CFlatHeaderMenuHost.h"
#include "controls/grid/widgets/CMemDC.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// How far the cursor must leave the press point before a column drag starts, in pixels.
constexpr int kDragDistance = 4;
constexpr int kMaxItemText = 80;

// Limits count only when the minimum does not exceed the maximum, so a record with minimum 1 and
// maximum 0 is unlimited. The test also guards std::clamp, which requires ordered bounds.
bool WidthLimited(const HDITEMEX& ex) {
    return ex.minWidth <= ex.maxWidth;
}

// A hidden column titled "id" is the host's key column: the menu neither lists nor shows it.
bool IsHiddenKey(const CFlatHeaderMenuHost::MenuColumn& column) {
    return !column.visible && column.text.CompareNoCase("id") == 0;
}

// Building the menu and running its show-all and reset commands share this test, so those commands
// touch just the columns that can be listed. A column without a title is left out as well.
bool Listed(const CFlatHeaderMenuHost::MenuColumn& column) {
    return !column.text.IsEmpty() && !IsHiddenKey(column);
}

void AppendString(CMenu& menu, CFlatHeaderMenuHost& host, UINT nID, UINT nString) {
    menu.AppendMenu(MF_STRING, nID, host.MenuText(nString));
}

} // namespace

BEGIN_MESSAGE_MAP(CFlatHeaderCtrl, CHeaderCtrl)
ON_MESSAGE(HDM_INSERTITEMA, OnInsertItem)
ON_MESSAGE(HDM_INSERTITEMW, OnInsertItem)
ON_MESSAGE(HDM_DELETEITEM, OnDeleteItem)
ON_MESSAGE(HDM_SETIMAGELIST, OnSetImageList)
ON_MESSAGE(HDM_SETHOTDIVIDER, OnSetHotDivider)
ON_MESSAGE(HDM_LAYOUT, OnLayout)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
ON_MESSAGE(WM_CANCELMODE, OnCancelMode)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_DESTROY()
ON_NOTIFY(TTN_NEEDTEXTA, FH_TOOL_ID, OnToolTipText)
END_MESSAGE_MAP()

CFlatHeaderCtrl::CFlatHeaderCtrl(CWnd* pOwner) : m_pOwner(pOwner) {
    // The colours are cached here and read again only when the system reports a colour change.
    LoadColors();
    LOGFONT logFont{};
    CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&logFont);
    // The header makes its own font from the stock font's description, so OnSetFont can later
    // delete m_font without touching a shared object.
    m_font.CreateFontIndirect(&logFont);
}

CFlatHeaderCtrl::~CFlatHeaderCtrl() {
    DestroyDragWindows();
}

void CFlatHeaderCtrl::LoadColors() {
    m_cr3DHighLight = GetSysColor(COLOR_3DHIGHLIGHT);
    m_cr3DShadow = GetSysColor(COLOR_3DSHADOW);
    m_crFace = GetSysColor(COLOR_3DFACE);
    m_crText = GetSysColor(COLOR_BTNTEXT);
}

// ---- properties and extended records --------------------------------------------------------

BOOL CFlatHeaderCtrl::SetProperty(int nProperty, LPARAM lParam) {
    // The meaning of lParam depends on the property: a number, a flag, a window handle or two
    // packed words. An unknown property returns FALSE before anything is stored or repainted.
    switch (nProperty) {
    case FH_PROPERTY_SPACING:
        m_iSpacing = static_cast<int>(lParam);
        break;
    case FH_PROPERTY_ARROW:
        // The low word is the arrow's width and the high word its height, so MAKELPARAM(8, 7)
        // gives an arrow 8 wide and 7 high.
        m_sizeArrow = CSize(LOWORD(lParam), HIWORD(lParam));
        break;
    case FH_PROPERTY_STATICBORDER:
        m_bStaticBorder = static_cast<BOOL>(lParam);
        break;
    case FH_PROPERTY_DONTDROPCURSOR:
        m_nDontDropCursor = static_cast<UINT>(lParam);
        break;
    case FH_PROPERTY_DROPTARGET:
        m_hDropTarget = reinterpret_cast<HWND>(lParam);
        break;
    case FH_PROPERTY_ENABLETOOLTIPS:
        m_bToolTips = static_cast<BOOL>(lParam);
        // Before the window exists only the flag is stored, since there is nothing yet to enable
        // tips on.
        if (m_hWnd != nullptr)
            afxwin::EnableToolTips(*this, m_bToolTips);
        break;
    default:
        return FALSE;
    }
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

// Hands out a copy of the record, so changes to it take effect only through SetItemEx. A bad index
// or a null pointer leaves the caller's record untouched.
BOOL CFlatHeaderCtrl::GetItemEx(int nIndex, HDITEMEX* pItemEx) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_arrayHdrItemEx.size()) || pItemEx == nullptr)
        return FALSE;
    *pItemEx = m_arrayHdrItemEx[static_cast<size_t>(nIndex)];
    return TRUE;
}

// Replaces an item's extended record and, where its style or limits ask for it, resizes the item.
// The current item is read first because its format, bitmap and text decide the automatic width.
// If that read fails, the old record stays.
BOOL CFlatHeaderCtrl::SetItemEx(int nIndex, const HDITEMEX* pItemEx) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_arrayHdrItemEx.size()) || pItemEx == nullptr)
        return FALSE;
    HDITEM hditem{};
    char text[kMaxItemText + 1]{};
    hditem.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE;
    hditem.pszText = text;
    hditem.cchTextMax = kMaxItemText;
    if (!GetItem(nIndex, &hditem))
        return FALSE;
    int width = hditem.cxy;
    bool changed = false;
    if (pItemEx->style & HDF_EX_AUTOWIDTH) {
        // Automatic width starts with one spacing, and each part adds its own width plus another.
        // With spacing 6, an 8 pixel arrow and a 40 pixel text, the result is 6 + 14 + 46 = 66.
        width = m_iSpacing;
        if ((hditem.fmt & HDF_IMAGE) && m_sizeImage.cx > 0)
            width += m_sizeImage.cx + m_iSpacing;
        BITMAP bitmap{};
        if ((hditem.fmt & HDF_BITMAP) && hditem.hbm != nullptr && GetObject(hditem.hbm, sizeof bitmap, &bitmap) != 0)
            width += bitmap.bmWidth + m_iSpacing;
        // Room for the arrow is reserved whether or not the item is sorted now, so sorting by it
        // later does not squeeze the text.
        if (pItemEx->style & HDF_EX_INCLUDESORT)
            width += m_sizeArrow.cx + m_iSpacing;
        if (hditem.fmt & HDF_STRING) {
            // The text must be measured with m_font, the font DrawCtrl paints with, or the width
            // would not fit what is drawn.
            CClientDC dc(this);
            CFont* old = dc.SelectObject(&m_font);
            width += dc.GetTextExtent(text).cx + m_iSpacing;
            dc.SelectObject(old);
        }
        changed = true;
    }
    // The limits also apply to an automatic width: with limits 20 to 50, a computed 66 becomes 50.
    // A fixed-width item skips them.
    if (!(pItemEx->style & HDF_EX_FIXEDWIDTH) && WidthLimited(*pItemEx)) {
        width = std::clamp(width, pItemEx->minWidth, pItemEx->maxWidth);
        changed = true;
    }
    // The record is stored before SetItem, so the new one is already in place when the control
    // reports the width change.
    m_arrayHdrItemEx[static_cast<size_t>(nIndex)] = *pItemEx;
    // SetItem runs only for a real difference, which spares needless change notifications and
    // repainting.
    if (changed && width != hditem.cxy) {
        HDITEM sized{};
        sized.mask = HDI_WIDTH;
        sized.cxy = width;
        SetItem(nIndex, &sized);
    }
    return TRUE;
}

// The column is an item index, not a display position, so the arrow stays with its item when
// columns are reordered. An index that matches no item, such as -1, shows no arrow.
void CFlatHeaderCtrl::SetSortColumn(int nColumn, BOOL bAscending) {
    m_iSortColumn = nColumn;
    m_bSortAscending = bAscending;
    if (m_hWnd != nullptr)
        Invalidate();
}

int CFlatHeaderCtrl::GetSortColumn(BOOL* pbAscending) const {
    if (pbAscending != nullptr)
        *pbAscending = m_bSortAscending;
    return m_iSortColumn;
}

// ---- header messages that keep the records beside the items -----------------------------------

LRESULT CFlatHeaderCtrl::OnInsertItem(WPARAM wParam, LPARAM) {
    // The requested index is held within the existing records: with four of them, 99 becomes 4 and
    // -3 becomes 0. Inserting past the end of the vector would be undefined.
    const auto at = std::min(static_cast<size_t>(std::max(static_cast<int>(wParam), 0)), m_arrayHdrItemEx.size());
    m_arrayHdrItemEx.insert(m_arrayHdrItemEx.begin() + static_cast<std::ptrdiff_t>(at), HDITEMEX{});
    const LRESULT index = Default();
    // The control refused the item, so the record added ahead of it is taken out again. Otherwise
    // the later records would belong to the wrong items.
    if (index < 0)
        m_arrayHdrItemEx.erase(m_arrayHdrItemEx.begin() + static_cast<std::ptrdiff_t>(at));
    return index;
}

// Removes the record with the item, so that later records move down by one just as the control's
// items do. An index outside the records changes nothing here and is left to the control.
LRESULT CFlatHeaderCtrl::OnDeleteItem(WPARAM wParam, LPARAM) {
    const int index = static_cast<int>(wParam);
    if (index >= 0 && index < static_cast<int>(m_arrayHdrItemEx.size()))
        m_arrayHdrItemEx.erase(m_arrayHdrItemEx.begin() + index);
    return Default();
}

LRESULT CFlatHeaderCtrl::OnSetImageList(WPARAM, LPARAM lParam) {
    // The icon size is kept for layout and for automatic widths. It falls back to zero when the
    // list is removed or holds no images, so an old size is not used.
    m_sizeImage = CSize(0, 0);
    if (lParam != 0 && ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(lParam)) > 0) {
        int cx = 0;
        int cy = 0;
        ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(lParam), &cx, &cy);
        m_sizeImage = CSize(cx, cy);
    }
    return Default();
}

LRESULT CFlatHeaderCtrl::OnLayout(WPARAM, LPARAM lParam) {
    auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
    // The rectangle is widened before the default handling, because the control works out its own
    // position and size from it. With a border 1 pixel wide, the right edge moves by 2.
    if (m_bStaticBorder && layout != nullptr && layout->prc != nullptr)
        layout->prc->right += 2 * GetSystemMetrics(SM_CXBORDER);
    return Default();
}

LRESULT CFlatHeaderCtrl::OnSetFont(WPARAM wParam, LPARAM) {
    LOGFONT logFont{};
    // Painting and measuring use a private copy built from the font's description, so they do not
    // depend on how long the caller keeps its font. With a null or unreadable font, the previous
    // copy stays in use.
    if (wParam != 0 && CFont::FromHandle(reinterpret_cast<HFONT>(wParam))->GetLogFont(&logFont) != 0) {
        m_font.DeleteObject();
        m_font.CreateFontIndirect(&logFont);
    }
    return Default();
}

LRESULT CFlatHeaderCtrl::OnGetFont(WPARAM, LPARAM) {
    // Returns the header's own copy, so the handle differs from the one passed to WM_SETFONT.
    return reinterpret_cast<LRESULT>(static_cast<HFONT>(m_font.m_hObject));
}

LRESULT CFlatHeaderCtrl::OnSysColorChange(WPARAM, LPARAM) {
    LoadColors();
    return Default();
}

// ---- painting ---------------------------------------------------------------------------------

BOOL CFlatHeaderCtrl::OnEraseBkgnd(CDC*) {
    // DrawCtrl fills the whole clip area itself, so erasing first would only add flicker.
    return TRUE;
}

void CFlatHeaderCtrl::OnPaint() {
    CPaintDC dc(this);
    if (m_bDoubleBuffer) {
        // The memory DC is handed the paint DC and takes all the drawing in its place. Its scope
        // ends before dc goes away, which keeps the two destroyed in the right order.
        CMemDC memDC(&dc);
        DrawCtrl(&memDC);
    } else {
        DrawCtrl(&dc);
    }
}

void CFlatHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {
    // Owner-drawn items are the parent's business; the header draws nothing for them.
}

// Paints the items in display order, each with its separator, and then the frame around them. Only
// items that touch the clip box are drawn, and the DC gets its old pen and font back at the end.
void CFlatHeaderCtrl::DrawCtrl(CDC* pDC) {
    CRect clip;
    if (pDC->GetClipBox(&clip) == NULLREGION || clip.IsRectEmpty())
        return;
    pDC->FillSolidRect(&clip, m_crFace);
    CFont* oldFont = pDC->SelectObject(&m_font);
    // This comes after FillSolidRect, which changes the DC's background colour itself.
    pDC->SetBkColor(m_crFace);
    pDC->SetTextColor(m_crText);
    pDC->SetBkMode(TRANSPARENT);
    CPen penShadow(PS_SOLID, 1, m_cr3DShadow);
    CPen penHighlight(PS_SOLID, 1, m_cr3DHighLight);
    CPen* oldPen = pDC->SelectObject(&penShadow);
    const int count = GetItemCount();
    int totalWidth = 0;
    for (int order = 0; order < count; ++order) {
        const int index = OrderToIndex(order);
        HDITEM hditem{};
        char text[kMaxItemText + 1]{};
        hditem.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE | HDI_LPARAM;
        hditem.pszText = text;
        hditem.cchTextMax = kMaxItemText;
        GetItem(index, &hditem);
        // The width is added before the clip test, because the frame at the end must span every
        // item, including those skipped in this paint.
        totalWidth += hditem.cxy;
        CRect rect;
        GetItemRect(index, &rect);
        CRect meets;
        if (!meets.IntersectRect(&rect, &clip))
            continue;
        if (hditem.fmt & HDF_OWNERDRAW) {
            DRAWITEMSTRUCT dis{ODT_HEADER,
                               static_cast<UINT>(GetDlgCtrlID()),
                               static_cast<UINT>(index),
                               ODA_DRAWENTIRE,
                               0,
                               m_hWnd,
                               pDC->m_hDC,
                               rect,
                               0};
            DrawItem(&dis);
        } else {
            // The content is inset by the spacing at both sides, while the pressed effect and the
            // separators use the full item rectangle.
            CRect content = rect;
            content.DeflateRect(m_iSpacing, 0);
            DrawItem(pDC, content, hditem, index == m_iSortColumn, m_bSortAscending);
            // A held item is shown by inverting its finished pixels. The effect is dropped once a
            // drag or resize begins.
            if (index == m_iPressed && !m_bDragging && !m_bResizing)
                pDC->PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), DSTINVERT);
        }
        // The separator is a shadow line in the item's last pixel column and a highlight line in
        // the first column of the next item. The last item in display order has no neighbour and
        // gets none.
        if (order < count - 1) {
            pDC->SelectObject(&penShadow);
            pDC->MoveTo(rect.right - 1, rect.top + 2);
            pDC->LineTo(rect.right - 1, rect.bottom - 2);
            pDC->SelectObject(&penHighlight);
            pDC->MoveTo(rect.right, rect.top + 2);
            pDC->LineTo(rect.right, rect.bottom - 2);
        }
    }
    if (totalWidth > 0) {
        CRect client;
        GetClientRect(&client);
        pDC->Draw3dRect(client.left, client.top, totalWidth, client.Height(), m_cr3DHighLight, m_cr3DShadow);
    }
    // The local pens must leave the DC before their destructors run, since GDI does not delete a
    // pen that is still selected.
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldFont);
}

// The parts of an item laid out by its justification; each part answers the width it used.
void CFlatHeaderCtrl::DrawItem(CDC* pDC, CRect rect, const HDITEM& hditem, BOOL bSort, BOOL bSortAscending) {
    const int S = m_iSpacing;
    const int A = m_sizeArrow.cx;
    // Moves the left edge past a drawn part and one spacing. A part that drew nothing reports 0
    // and so leaves no gap.
    auto advance = [&](int width) {
        if (width > 0)
            rect.left += width + S;
    };
    const bool wantsImage = (hditem.fmt & HDF_IMAGE) != 0;
    // Right and centre: the bitmap (when it goes right) and the arrow take the right end, the
    // text what is left, justified by the item's format.
    auto drawRightParts = [&](bool bitmapRight) {
        if (bitmapRight) {
            CRect bitmapArea = rect;
            // Space for the arrow is held back, so a bitmap that would crowd it out is not drawn.
            // In an area 100 wide with spacing 6 and an 8 pixel arrow, the bitmap may be at most
            // 86 wide.
            if (bSort)
                bitmapArea.left += S + A;
            const int width = DrawBitmap(pDC, bitmapArea, hditem, TRUE);
            if (width > 0)
                rect.right -= width + S;
        }
        // With the area ending at 78, an 8 pixel arrow and spacing 6, the arrow covers 70 to 78
        // and the text must end at 58.
        if (bSort)
            rect.right -= DrawArrow(pDC, rect, bSortAscending, TRUE) + 2 * S;
        DrawText(pDC, rect, hditem);
    };
    switch (hditem.fmt & HDF_JUSTIFYMASK) {
    case HDF_LEFT: {
        const int image = DrawImage(pDC, rect, hditem, FALSE);
        // An item that asks for an image which cannot be drawn stops here, so its text, arrow and
        // bitmap are left out too.
        if (wantsImage && image == 0)
            return;
        advance(image);
        CRect textArea = rect;
        // Reserves the arrow's place before the text is cut. For an area from 0 to 100, spacing 6
        // and arrow 8, the text may reach 86. A text that fills this moves the left edge to 92,
        // which leaves exactly 8 pixels for the arrow.
        if (bSort)
            textArea.right -= S + A;
        advance(DrawText(pDC, textArea, hditem));
        if (bSort)
            advance(DrawArrow(pDC, rect, bSortAscending, FALSE));
        DrawBitmap(pDC, rect, hditem, TRUE);
        return;
    }
    case HDF_RIGHT: {
        // Without the right-hand flag the bitmap goes to the far left, ahead of the image. With
        // the flag, drawRightParts places it instead, so it is drawn once.
        if (!(hditem.fmt & HDF_BITMAP_ON_RIGHT))
            advance(DrawBitmap(pDC, rect, hditem, FALSE));
        const int image = DrawImage(pDC, rect, hditem, FALSE);
        if (wantsImage && image == 0)
            return;
        advance(image);
        drawRightParts(hditem.fmt & HDF_BITMAP_ON_RIGHT);
        return;
    }
    case HDF_CENTER: {
        const int image = DrawImage(pDC, rect, hditem, FALSE);
        if (wantsImage && image == 0)
            return;
        advance(image);
        drawRightParts(true);
        return;
    }
    default:
        return; // justification 3 draws nothing
    }
}

int CFlatHeaderCtrl::DrawImage(CDC* pDC, CRect rect, const HDITEM& hditem, BOOL bRight) {
    CImageList* images = GetImageList();
    if (images == nullptr || !(hditem.fmt & HDF_IMAGE) || hditem.iImage < 0 || rect.Width() <= 0)
        return 0;
    const int width = std::min(rect.Width(), static_cast<int>(m_sizeImage.cx));
    const CPoint at(bRight ? rect.right - m_sizeImage.cx : rect.left, rect.CenterPoint().y - m_sizeImage.cy / 2);
    images->DrawEx(pDC, hditem.iImage, at, CSize(width, m_sizeImage.cy), CLR_DEFAULT, CLR_DEFAULT, ILD_NORMAL);
    // The full image width is returned even if less was drawn. An image 16 wide in an area 10 wide
    // draws 10 pixels and pushes the left edge past the right one, after which the remaining parts
    // find no room.
    return m_sizeImage.cx;
}

// Draws the bitmap whole or not at all: one wider than the area returns 0 and takes no space. The
// bitmap still belongs to whoever set it on the item, and FromHandle only wraps the handle.
int CFlatHeaderCtrl::DrawBitmap(CDC* pDC, CRect rect, const HDITEM& hditem, BOOL bRight) {
    BITMAP info{};
    if (!(hditem.fmt & HDF_BITMAP) || hditem.hbm == nullptr || rect.Width() < 1 ||
        GetObject(hditem.hbm, sizeof info, &info) == 0 || info.bmWidth > rect.Width())
        return 0;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return 0;
    CBitmap* old = memory.SelectObject(CBitmap::FromHandle(hditem.hbm));
    const int x = bRight ? rect.right - info.bmWidth : rect.left;
    const int y = rect.CenterPoint().y - info.bmHeight / 2;
    const BOOL copied = pDC->BitBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    // The bitmap must be deselected before the memory DC is destroyed, because it can be selected
    // into only one DC at a time.
    memory.SelectObject(old);
    return copied ? info.bmWidth : 0;
}

int CFlatHeaderCtrl::DrawText(CDC* pDC, CRect rect, const HDITEM& hditem) {
    if (rect.Width() < 1 || !(hditem.fmt & HDF_STRING) || hditem.pszText == nullptr)
        return 0;
    UINT justify = 0;
    switch (hditem.fmt & HDF_JUSTIFYMASK) {
    case HDF_LEFT:
        justify = DT_LEFT;
        break;
    case HDF_RIGHT:
        justify = DT_RIGHT;
        break;
    case HDF_CENTER:
        justify = DT_CENTER;
        break;
    default:
        return 0;
    }
    const CString text(hditem.pszText);
    // A long text is cut with an ellipsis, and DT_NOPREFIX shows an ampersand as it is instead of
    // underlining the next letter.
    pDC->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | justify);
    // The result is the space really used: a text 120 wide in an area of 86 reports 86.
    return std::max(0, std::min(static_cast<int>(pDC->GetTextExtent(text).cx), rect.Width()));
}

// Draws a triangle outline that points up for ascending and down for descending order. It returns
// the arrow's width, or 0 if the area is too narrow to hold it.
int CFlatHeaderCtrl::DrawArrow(CDC* pDC, CRect rect, BOOL bSortAscending, BOOL bRight) {
    const int W = m_sizeArrow.cx;
    const int H = m_sizeArrow.cy;
    if (rect.Width() <= 0 || rect.Width() < W)
        return 0;
    const int x0 = bRight ? rect.right - W : rect.left;
    const int y0 = rect.top + (rect.Height() - H - 1) / 2;
    // For an arrow 8 wide, m is 3, so the two slanted sides start at the neighbouring columns 3
    // and 4 and the tip is two pixels wide.
    const int m = (W - 1) / 2;
    CPen penHighlight(PS_SOLID, 1, m_cr3DHighLight);
    CPen penShadow(PS_SOLID, 1, m_cr3DShadow);
    CPen* old = pDC->SelectObject(&penHighlight);
    if (bSortAscending) {
        pDC->MoveTo(x0 + m + 1, y0);
        pDC->LineTo(x0 + W - 1, y0 + H - 1);
        pDC->LineTo(x0, y0 + H - 1);
        pDC->SelectObject(&penShadow);
        pDC->MoveTo(x0 + m, y0);
        pDC->LineTo(x0, y0 + H - 1);
    } else {
        pDC->MoveTo(x0 + m + 1, y0 + H - 1);
        pDC->LineTo(x0 + W - 1, y0);
        pDC->SelectObject(&penShadow);
        pDC->MoveTo(x0 + m, y0 + H - 1);
        pDC->LineTo(x0, y0);
        // LineTo leaves out its end point, so the line aims at x0 + W to cover the last column, x0
        // + W - 1.
        pDC->LineTo(x0 + W, y0);
    }
    pDC->SelectObject(old);
    return W;
}

// ---- hit testing, resizing and dragging -------------------------------------------------------

void CFlatHeaderCtrl::HitTestPoint(CPoint point) {
    m_hdhtiHotItem = HDHITTESTINFO{};
    m_hdhtiHotItem.pt = point;
    m_iHotIndex = HitTest(&m_hdhtiHotItem);
    if (m_iHotIndex < 0)
        return;
    HDITEM order{};
    order.mask = HDI_ORDER;
    GetItem(m_iHotIndex, &order);
    m_iHotOrder = order.iOrder;
    GetItemEx(m_iHotIndex, &m_hditemexHotItem);
    m_bHotItemResizable = !(m_hditemexHotItem.style & HDF_EX_FIXEDWIDTH);
}

LRESULT CFlatHeaderCtrl::OnSetCursor(WPARAM, LPARAM) {
    // Relies on the last hit test, made on a mouse move or press. Over the divider of a
    // fixed-width item the arrow replaces the control's sizing cursor, and TRUE ends the handling.
    if (m_iHotIndex >= 0 && (m_hdhtiHotItem.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) && !m_bHotItemResizable) {
        ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    }
    return Default();
}

// Sends a header notification and waits for the parent's answer, which is why a local structure is
// enough. The item data passed along is m_hditemHotItem, so it must describe the same item.
// Without a parent the answer is 0, which callers read as consent.
LRESULT CFlatHeaderCtrl::NotifyParent(UINT code, int item, int button) {
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return 0;
    NMHEADER info{};
    info.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code};
    info.iItem = item;
    info.iButton = button;
    info.pitem = &m_hditemHotItem;
    return parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
}

void CFlatHeaderCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    m_nClickFlags = nFlags;
    m_ptClickPoint = point;
    HitTestPoint(point);
    if (m_iHotIndex < 0)
        return;
    m_hditemHotItem = HDITEM{};
    m_hditemHotItem.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE | HDI_ORDER;
    // The text goes into a member buffer because later notifications and the drag image still read
    // it after this handler returns.
    m_hditemHotItem.pszText = m_szHotItemText;
    m_hditemHotItem.cchTextMax = kMaxItemText;
    GetItem(m_iHotIndex, &m_hditemHotItem);
    if (m_hdhtiHotItem.flags & HHT_ONHEADER) {
        m_iPressed = m_iHotIndex;
        // Capture keeps the moves and the release coming here even when the cursor leaves the
        // header.
        SetCapture();
        Invalidate();
        return;
    }
    if (!(m_hdhtiHotItem.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) || !m_bHotItemResizable)
        return; // a fixed divider does not move
    if (NotifyParent(HDN_BEGINTRACK, m_iHotIndex, 0) != 0)
        return;
    CRect rect;
    GetItemRect(m_iHotIndex, &rect);
    // Keeps the distance between the cursor and the edge. Pressing at 123 on an edge at 120 gives
    // 3, so moving to 143 puts the edge at 140 and it does not jump to the cursor.
    m_iResizeOffset = point.x - rect.right;
    m_bResizing = TRUE;
    SetCapture();
}

// The cursor cannot be confined on every display, so the width itself is held within the
// item's limits while its divider follows the cursor.
void CFlatHeaderCtrl::TrackDivider(CPoint point) {
    CRect rect;
    GetItemRect(m_iHotIndex, &rect);
    int width = std::max(0, point.x - m_iResizeOffset - static_cast<int>(rect.left));
    if (WidthLimited(m_hditemexHotItem))
        width = std::clamp(width, m_hditemexHotItem.minWidth, m_hditemexHotItem.maxWidth);
    // A cursor movement that leaves the width unchanged, for example beyond a limit, causes no
    // notification and no repaint.
    if (width == rect.Width())
        return;
    HDITEM sized{};
    sized.mask = HDI_WIDTH;
    sized.cxy = width;
    // HDN_TRACK carries m_hditemHotItem, so the new width must be stored there before the parent
    // is told. The item itself is resized after that.
    m_hditemHotItem.cxy = width;
    NotifyParent(HDN_TRACK, m_iHotIndex, 0);
    SetItem(m_iHotIndex, &sized);
    Invalidate();
}

void CFlatHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    // The states are tested from most to least specific. While resizing, dragging or holding an
    // item no new hit test is made, since the hot-item fields must keep describing the item that
    // was pressed.
    if (m_bResizing) {
        TrackDivider(point);
        return;
    }
    if (m_bDragging) {
        DragColumn(point);
        return;
    }
    if (m_iPressed >= 0 && (nFlags & MK_LBUTTON)) {
        const bool left = std::abs(point.x - m_ptClickPoint.x) > kDragDistance ||
                          std::abs(point.y - m_ptClickPoint.y) > kDragDistance;
        // The drag needs a move of at least 5 pixels in one direction and the HDS_DRAGDROP style.
        // Without that style the press can still end as a click.
        if (left && (GetStyle() & HDS_DRAGDROP))
            BeginColumnDrag();
        return;
    }
    HitTestPoint(point);
    const bool onDivider = m_iHotIndex >= 0 && (m_hdhtiHotItem.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN));
    ::SetCursor(LoadCursor(nullptr, onDivider && m_bHotItemResizable ? IDC_SIZEWE : IDC_ARROW));
}

void CFlatHeaderCtrl::OnLButtonUp(UINT, CPoint point) {
    if (m_bResizing) {
        m_bResizing = FALSE;
        ReleaseCapture();
        NotifyParent(HDN_ENDTRACK, m_iHotIndex, 0);
        return;
    }
    if (m_bDragging) {
        EndColumnDrag(TRUE);
        return;
    }
    // The pressed state is cleared before the parent hears of the click, so a repaint it causes no
    // longer shows the item inverted.
    const int pressed = m_iPressed;
    m_iPressed = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    if (pressed < 0)
        return;
    Invalidate();
    HDHITTESTINFO hit{};
    hit.pt = point;
    // It counts as a click only if the button is released on the body of the item where it was
    // pressed.
    if (HitTest(&hit) == pressed && (hit.flags & HHT_ONHEADER))
        NotifyParent(HDN_ITEMCLICK, pressed, 0);
}

void CFlatHeaderCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    HitTestPoint(point);
    if (m_iHotIndex >= 0 && (m_hdhtiHotItem.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN))) {
        if (m_bHotItemResizable)
            NotifyParent(HDN_DIVIDERDBLCLICK, m_iHotIndex, 0);
        return;
    }
    OnLButtonDown(nFlags, point); // the second press of a double click presses the item again
}

void CFlatHeaderCtrl::BeginColumnDrag() {
    const int item = m_iPressed;
    // Set before the parent is asked, so after a refusal further moves go to DragColumn, which
    // does nothing without a drag window, and this method is not entered again.
    m_bDragging = TRUE;
    m_iDropResult = FHDR_ONHEADER;
    if (NotifyParent(HDN_BEGINDRAG, item, 1) != 0)
        return; // refused: the capture stays until the button is released, nothing moves
    CRect rect;
    GetItemRect(item, &rect);
    // The drag window is a popup, so it needs the item's rectangle in screen coordinates.
    ClientToScreen(&rect);
    m_pDragWnd = new CFHDragWnd;
    if (!m_pDragWnd->Create(rect, this, item, m_hditemHotItem)) {
        delete m_pDragWnd;
        m_pDragWnd = nullptr;
    }
    // An empty rectangle contains no point, so without a usable target DragColumn never reports a
    // drop on it.
    m_rcDropTarget.SetRectEmpty();
    if (CWnd* target = CWnd::FromHandle(m_hDropTarget); target != nullptr && ::IsWindow(m_hDropTarget)) {
        CWnd* parent = target->GetParent();
        // A target with a parent is judged by whether that parent is visible, and only a target
        // without one by its own visibility.
        if (parent != nullptr ? parent->IsWindowVisible() : target->IsWindowVisible())
            target->GetWindowRect(&m_rcDropTarget);
    }
}

// Moves the image with the cursor, works out the insertion place and records what a release here
// would mean. The cases are tried in order: over an item, a persistent column off the header, the
// drop target, and anywhere else.
void CFlatHeaderCtrl::DragColumn(CPoint point) {
    if (m_pDragWnd == nullptr)
        return; // the parent refused the drag
    CPoint screen = point;
    ClientToScreen(&screen);
    m_pDragWnd->CentreOn(screen);
    HDHITTESTINFO hit{};
    hit.pt = point;
    const int over = HitTest(&hit);
    int target = -1;
    if (over >= 0) {
        CRect rect;
        GetItemRect(over, &rect);
        HDITEM order{};
        order.mask = HDI_ORDER;
        GetItem(over, &order);
        // Dividers are numbered by display position. Over the item at position 2 that spans 100 to
        // 200, x = 140 gives divider 2 and x = 160 gives divider 3.
        target = order.iOrder + (point.x > rect.CenterPoint().x ? 1 : 0);
        ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
        m_iDropResult = FHDR_ONHEADER;
    } else if (m_hditemexHotItem.style & HDF_EX_PERSISTENT) {
        ::SetCursor(LoadCursor(nullptr, IDC_NO));
        m_iDropResult = FHDR_PERSISTENT;
    } else if (m_rcDropTarget.PtInRect(screen)) {
        ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
        m_iDropResult = FHDR_DROPTARGET;
    } else {
        ::SetCursor(m_nDontDropCursor != 0 ? LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nDontDropCursor))
                                           : LoadCursor(nullptr, IDC_NO));
        m_iDropResult = FHDR_OFFHEADER;
    }
    // The dividers on both sides of the dragged column would leave it where it is. For a column at
    // position 2 these are 2 and 3, and both hide the marker.
    if (target == m_hditemHotItem.iOrder || target == m_hditemHotItem.iOrder + 1)
        target = -1;
    // OnSetHotDivider updates m_iHotDivider, so the message is sent only when the divider changes.
    if (target != m_iHotDivider)
        SendMessage(HDM_SETHOTDIVIDER, FALSE, target);
}

// Finishes a drag by drop or by cancel. On a drop the parent is told first and can keep the old
// order by answering nonzero; on a cancel it is not notified. The column must move before the
// state is reset, because MoveColumn needs the hot divider.
void CFlatHeaderCtrl::EndColumnDrag(BOOL bDrop) {
    const int item = m_iPressed;
    if (bDrop && NotifyParent(HDN_ENDDRAG, item, 0) == 0 && m_iHotDivider >= 0 && m_pDragWnd != nullptr)
        MoveColumn(item, m_iHotDivider);
    DestroyDragWindows();
    if (GetCapture() == this)
        ReleaseCapture();
    m_bDragging = FALSE;
    m_iPressed = -1;
    m_iHotDivider = -1;
    Invalidate();
}

void CFlatHeaderCtrl::MoveColumn(int item, int divider) {
    const int count = GetItemCount();
    std::vector<int> order(static_cast<size_t>(count));
    if (count == 0 || !GetOrderArray(order.data(), count))
        return;
    const auto from = std::find(order.begin(), order.end(), item);
    if (from == order.end())
        return;
    const int fromPlace = static_cast<int>(from - order.begin());
    order.erase(from);
    // Taking the item out shifts the later places down by one. In 0 1 2 3, moving item 1 to
    // divider 3 leaves 0 2 3 and inserts at place 2, giving 0 2 1 3. Moving item 3 to divider 1
    // needs no correction and gives 0 3 1 2.
    const int place = std::clamp(fromPlace < divider ? divider - 1 : divider, 0, count - 1);
    order.insert(order.begin() + place, item);
    SetOrderArray(count, order.data());
}

LRESULT CFlatHeaderCtrl::OnSetHotDivider(WPARAM wParam, LPARAM lParam) {
    int divider = static_cast<int>(lParam);
    CRect client;
    GetClientRect(&client);
    if (wParam != 0) {
        // LOWORD and HIWORD are unsigned, so the casts to short are needed to keep negative
        // coordinates: 0xFFF6 becomes -10.
        CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        ScreenToClient(&point);
        HDHITTESTINFO hit{};
        hit.pt = point;
        const int over = HitTest(&hit);
        divider = -1;
        if (over >= 0) {
            CRect rect;
            GetItemRect(over, &rect);
            HDITEM order{};
            order.mask = HDI_ORDER;
            GetItem(over, &order);
            divider = order.iOrder + (point.x > rect.CenterPoint().x ? 1 : 0);
        }
    }
    // Stored before any marker work, so a drop still finds its place if the marker window cannot
    // be made.
    m_iHotDivider = divider;
    const int count = GetItemCount();
    if (divider < 0 || divider > count + 1 || count == 0) {
        if (m_pDropWnd != nullptr) {
            // The marker deletes itself when its window is destroyed, so the pointer has to be
            // cleared at once.
            m_pDropWnd->DestroyWindow();
            m_pDropWnd = nullptr;
        }
        return divider;
    }
    // The marker is created when first needed and then only moved, until the divider becomes
    // invalid or the drag ends.
    if (m_pDropWnd == nullptr) {
        m_pDropWnd = new CFHDropWnd(m_crHotDivider);
        if (!m_pDropWnd->Create(client.Height())) {
            delete m_pDropWnd;
            m_pDropWnd = nullptr;
            return divider;
        }
    }
    CRect rect;
    int x = 0;
    // A divider past the last item has no item to its right, so the marker goes to the right edge
    // of the last one in display order.
    if (divider >= count) {
        GetItemRect(OrderToIndex(count - 1), &rect);
        x = rect.right;
    } else {
        GetItemRect(OrderToIndex(divider), &rect);
        x = rect.left - 1;
    }
    CPoint at(x, client.Height() / 2);
    ClientToScreen(&at);
    m_pDropWnd->SetWindowPos(at.x, at.y);
    return divider;
}

LRESULT CFlatHeaderCtrl::OnCancelMode(WPARAM, LPARAM) {
    if (m_bDragging) {
        m_nClickFlags = 0;
        // The system is taking the mouse away, so the drag ends without a drop and the columns
        // keep their order.
        EndColumnDrag(FALSE);
    }
    return Default();
}

// Can be called repeatedly, since each pointer is cleared once its window is gone. The end of a
// drag, the window's destruction and the destructor all rely on this.
void CFlatHeaderCtrl::DestroyDragWindows() {
    if (m_pDragWnd != nullptr) {
        m_pDragWnd->DestroyWindow(); // it deletes itself
        m_pDragWnd = nullptr;
    }
    if (m_pDropWnd != nullptr) {
        m_pDropWnd->DestroyWindow();
        m_pDropWnd = nullptr;
    }
}

void CFlatHeaderCtrl::OnDestroy() {
    // The marker window was created without an owner, so destroying the header would not take it
    // along.
    DestroyDragWindows();
    CHeaderCtrl::OnDestroy();
}

// ---- tool tips --------------------------------------------------------------------------------

INT_PTR CFlatHeaderCtrl::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const {
    const INT_PTR standard = CHeaderCtrl::OnToolHitTest(point, pTI);
    // A hit found by the base class wins, and the header's items are tried only when it reports
    // none.
    if (standard != -1)
        return standard;
    HDHITTESTINFO hit{};
    hit.pt = point;
    const auto item = static_cast<int>(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (item < 0)
        return -1;
    if (pTI != nullptr) {
        pTI->cbSize = sizeof(TOOLINFOA);
        pTI->hwnd = m_hWnd;
        GetItemRect(item, &pTI->rect);
        pTI->uId = FH_TOOL_ID;
        pTI->uFlags |= TTF_ALWAYSTIP;
        // The text is not given here but requested later through TTN_NEEDTEXTA, which the message
        // map sends to OnToolTipText under the same FH_TOOL_ID.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    // All items share one tool id, so the returned index is what tells them apart.
    return item;
}

// The tip of the item under the mouse, cut to the request's own buffer; an item without a tip
// text gets none.
void CFlatHeaderCtrl::OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (m_iHotIndex < 0 || m_iHotIndex >= static_cast<int>(m_arrayHdrItemEx.size()))
        return;
    const CString& tip = m_arrayHdrItemEx[static_cast<size_t>(m_iHotIndex)].toolTip;
    if (tip.IsEmpty())
        return;
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    // One byte is kept for the terminator. The buffer holds 80 characters, so a tip of 100 is cut
    // to 79 and the zero goes to position 79.
    const size_t length = std::min(static_cast<size_t>(tip.GetLength()), sizeof info->szText - 1);
    std::memcpy(info->szText, static_cast<LPCSTR>(tip), length);
    info->szText[length] = '\0';
    info->lpszText = info->szText;
}

// ---- pop-up menu ----------------------------------------------------------------------------

BOOL CFlatHeaderCtrl::BuildPopupMenu(CMenu& menu) {
    const int count = m_pMenuHost->GetMenuColumnCount();
    if (count <= 0 || !menu.CreatePopupMenu())
        return FALSE;
    for (int column = 0; column < count; ++column) {
        const CFlatHeaderMenuHost::MenuColumn entry = m_pMenuHost->GetMenuColumn(column);
        if (!Listed(entry))
            continue;
        // A visible column is ticked. A required one is greyed, so it can be seen but not toggled.
        UINT flags = MF_STRING | (entry.visible ? MF_CHECKED : 0u) | (entry.required ? MF_GRAYED : 0u);
        // The command id carries the host's column index, not the menu position. If column 1 is
        // skipped, column 2 still gets ID_HEADER_COLUMN + 2, and OnPopupSelect recovers the index
        // by subtraction.
        menu.AppendMenu(flags, ID_HEADER_COLUMN + static_cast<UINT>(column), entry.text);
    }
    if (menu.GetMenuItemCount() == 0)
        return FALSE;
    menu.AppendMenu(MF_SEPARATOR);
    AppendString(menu, *m_pMenuHost, ID_HEADER_SHOWALL, IDS_HEADER_SHOWALL);
    AppendString(menu, *m_pMenuHost, ID_HEADER_RESET, IDS_HEADER_RESET);
    if (m_pMenuHost->CanStoreColumns())
        AppendString(menu, *m_pMenuHost, ID_HEADER_STORE, IDS_HEADER_STORE);
    if (m_pMenuHost->CanExportList()) {
        menu.AppendMenu(MF_SEPARATOR);
        AppendString(menu, *m_pMenuHost, ID_HEADER_EXPORT, IDS_HEADER_EXPORT);
    }
    return TRUE;
}

void CFlatHeaderCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    zuk::Guarded("CFlatHeaderCtrl::OnRButtonDown - unexpected error", [&] {
        CMenu menu;
        // Without a host or any listed column no menu appears, but the base class still gets the
        // click below.
        if (m_pMenuHost == nullptr || !BuildPopupMenu(menu))
            return;
        CPoint screen = point;
        ClientToScreen(&screen);
        // With TPM_RETURNCMD the call waits and returns the chosen id instead of sending a command
        // message. A result of 0 means the menu was closed without a choice.
        const UINT chosen =
            static_cast<UINT>(menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
        if (chosen != 0)
            OnPopupSelect(chosen);
    });
    CHeaderCtrl::OnRButtonDown(nFlags, point);
}

void CFlatHeaderCtrl::OnPopupSelect(UINT nID) {
    if (m_pMenuHost == nullptr)
        return;
    zuk::Guarded("CFlatHeaderCtrl::OnPopupSelect - unexpected error", [&] {
        switch (nID) {
        case ID_HEADER_STORE:
            // The host is asked again here, since the id may reach this method without the menu
            // having been built.
            if (m_pMenuHost->CanStoreColumns())
                m_pMenuHost->StoreColumns();
            break;
        case ID_HEADER_EXPORT:
            m_pMenuHost->ExportList();
            break;
        case ID_HEADER_SHOWALL:
        case ID_HEADER_RESET:
            // Both act on the columns the menu lists, never on the hidden key column.
            for (int column = 0; column < m_pMenuHost->GetMenuColumnCount(); ++column) {
                if (!Listed(m_pMenuHost->GetMenuColumn(column)))
                    continue;
                if (nID == ID_HEADER_SHOWALL)
                    m_pMenuHost->ShowColumn(column);
                else
                    m_pMenuHost->ResetColumn(column);
            }
            break;
        default:
            // Other ids are taken as column commands. The index is checked against the host's
            // current count, so an id outside the column range does nothing.
            if (nID >= ID_HEADER_COLUMN && static_cast<int>(nID - ID_HEADER_COLUMN) < m_pMenuHost->GetMenuColumnCount())
                m_pMenuHost->ToggleColumn(static_cast<int>(nID - ID_HEADER_COLUMN));
            break;
        }
    });
}
