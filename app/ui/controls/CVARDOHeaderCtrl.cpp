/*
 * Paints a column header by hand. OnPaint picks a memory or direct device context and DrawCtrl
 * walks the items in display order, passing those in the clip box to a DrawItem overload. The
 * drawing helpers report the width they used, so that bitmap, image and caption can share one
 * cell. The handlers share cached state: system colours are read at construction and on a colour
 * change, the image size when an image list is set.
 */
#include "app/ui/controls/CVARDOHeaderCtrl.h"

#include "app/core/Guard.h"
#include "app/ui/framework/CVARDOMemDC.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CPen.h"

#include <algorithm>

namespace {

constexpr int kHeaderCaptionBuffer = 80;
constexpr COLORREF kCaptionColour = 0xFF0000; // blue, whatever the system's text colour

} // namespace

IMPLEMENT_DYNCREATE(CVARDOHeaderCtrl, CWnd) // the layer's header keeps no class record of its own

BEGIN_MESSAGE_MAP(CVARDOHeaderCtrl, CHeaderCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
ON_MESSAGE(HDM_SETIMAGELIST, OnSetImageList)
ON_MESSAGE(HDM_LAYOUT, OnLayout)
END_MESSAGE_MAP()

CVARDOHeaderCtrl::CVARDOHeaderCtrl() {
    ReadSystemColours();
}

void CVARDOHeaderCtrl::ReadSystemColours() {
    m_highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    m_shadow = GetSysColor(COLOR_BTNSHADOW);
    m_face = GetSysColor(COLOR_BTNFACE);
    m_text = GetSysColor(COLOR_BTNTEXT);
}

BOOL CVARDOHeaderCtrl::ModifyProperty(WPARAM property, LPARAM value) {
    return vardo::Guarded("CVARDOHeaderCtrl::ModifyProperty", FALSE, [&]() -> BOOL {
        switch (property) {
        case 1:
            m_spacing = static_cast<int>(value);
            break;
        case 2:
            m_arrowSize = CSize(LOWORD(value), HIWORD(value));
            break;
        case 3:
            m_staticBorder = static_cast<BOOL>(value);
            break;
        case 4:
            m_spare = static_cast<UINT>(value);
            break;
        default:
            return FALSE;
        }
        Invalidate(TRUE);
        return TRUE;
    });
}

void CVARDOHeaderCtrl::OnPaint() {
    vardo::Guarded("CVARDOHeaderCtrl::OnPaint", [&] {
        CPaintDC dc(this);
        if (m_doubleBuffer) {
            CVARDOMemDC memory(&dc);
            DrawCtrl(&memory);
        } else {
            DrawCtrl(&dc);
        }
    });
}

BOOL CVARDOHeaderCtrl::OnEraseBkgnd(CDC*) {
    return TRUE; // the paint fills the whole clip box
}

void CVARDOHeaderCtrl::DrawCtrl(CDC* pDC) {
    vardo::Guarded("CVARDOHeaderCtrl::DrawCtrl", [&] {
        CRect clip;
        if (pDC->GetClipBox(clip) == RGN_ERROR)
            return;
        pDC->FillSolidRect(clip, m_face);
        CPen highlight(PS_SOLID, 1, m_highlight);
        CPen shadow(PS_SOLID, 1, m_shadow);
        CPen* oldPen = pDC->SelectObject(&shadow);
        CFont* oldFont = pDC->SelectObject(GetFont());
        pDC->SetBkColor(m_face);
        pDC->SetTextColor(m_text);

        const int count = GetItemCount();
        int width = 0;
        for (int position = 0; position < count; ++position) {
            // Position counts from left to right, index is the item's own number; they differ once
            // columns are rearranged. With the order 2, 0, 1 position 0 yields index 2, and
            // GetItem and GetItemRect expect the index.
            const int index = OrderToIndex(position);
            char caption[kHeaderCaptionBuffer] = {};
            HDITEM item{};
            item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE;
            item.pszText = caption;
            item.cchTextMax = kHeaderCaptionBuffer;
            GetItem(index, &item);
            CRect rect;
            GetItemRect(index, rect);
            // Both comparisons include the edge because the divider's light line lies at
            // rect.right. An item from 0 to 100 is still drawn when the clip box starts at 100,
            // which restores that line.
            if (rect.right >= clip.left && rect.left <= clip.right) {
                if (item.fmt & HDF_OWNERDRAW) {
                    DRAWITEMSTRUCT draw{};
                    draw.CtlType = ODT_HEADER;
                    draw.CtlID = GetDlgCtrlID();
                    draw.itemID = index;
                    draw.itemAction = ODA_DRAWENTIRE;
                    draw.hwndItem = m_hWnd;
                    draw.hDC = pDC->m_hDC;
                    draw.rcItem = rect;
                    DrawItem(&draw);
                } else {
                    CRect inner(rect);
                    inner.DeflateRect(m_spacing, 0);
                    DrawItem(pDC, inner, &item);
                }
                if (position < count - 1) {
                    pDC->SelectObject(&shadow);
                    // LineTo leaves out its end point, so with top 0 and bottom 20 the pixels 2 to
                    // 17 are drawn.
                    pDC->MoveTo(rect.right - 1, rect.top + 2);
                    pDC->LineTo(rect.right - 1, rect.bottom - 2);
                    pDC->SelectObject(&highlight);
                    pDC->MoveTo(rect.right, rect.top + 2);
                    pDC->LineTo(rect.right, rect.bottom - 2);
                }
            }
            // Added for skipped items too, since the frame below spans all columns: widths 100, 80
            // and 60 give a frame 240 wide even if one item was repainted.
            width += item.cxy;
        }
        if (width > 0) {
            CRect client;
            GetClientRect(client);
            client.right = client.left + width;
            pDC->Draw3dRect(client, m_highlight, m_shadow);
        }
        // The pens are locals and are destroyed on return; the old pen has to be back in the
        // device context first, as GDI does not delete a selected pen.
        pDC->SelectObject(oldFont);
        pDC->SelectObject(oldPen);
    });
}

void CVARDOHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// Space is given out in order: bitmap at the right, image at the left, caption in what remains.
// With spacing 6, a rect from 6 to 94 and two pictures 16 wide, the right edge moves to 72 and the
// caption starts at 28. A helper's result of 0 leaves the space to the caption.
void CVARDOHeaderCtrl::DrawItem(CDC* pDC, CRect rect, LPHDITEM pItem) {
    if (pDC == nullptr || pItem == nullptr)
        return;
    vardo::Guarded("CVARDOHeaderCtrl::DrawItem", [&] {
        if (pItem->fmt & HDF_BITMAP) {
            if (CBitmap* bitmap = CBitmap::FromHandle(pItem->hbm)) {
                BITMAP info{};
                bitmap->GetBitmap(&info);
                if (const int used = DrawBitmap(pDC, rect, pItem, bitmap, info, TRUE))
                    rect.right -= used + m_spacing;
            }
        }
        CRect caption(rect);
        if (const int used = DrawImage(pDC, rect, pItem, FALSE))
            caption.left += used + m_spacing;
        DrawText(pDC, caption, pItem);
    });
}

int CVARDOHeaderCtrl::DrawBitmap(CDC* pDC, CRect rect, LPHDITEM, CBitmap* pBitmap, const BITMAP& info,
                                 BOOL rightAligned) {
    return vardo::Guarded("CVARDOHeaderCtrl::DrawBitmap", 0, [&]() -> int {
        if (pBitmap == nullptr || rect.Width() < info.bmWidth || rect.Width() < 1)
            return 0;
        const int x = rightAligned ? rect.right - info.bmWidth : rect.left;
        const int y = rect.CenterPoint().y - info.bmHeight / 2;
        CDC memory;
        if (!memory.CreateCompatibleDC(pDC))
            return 0;
        CBitmap* old = memory.SelectObject(pBitmap);
        const BOOL copied = pDC->BitBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
        // A bitmap can be selected into one device context at a time, so it is taken out again
        // before the memory context goes.
        memory.SelectObject(old);
        return copied ? info.bmWidth : 0;
    });
}

int CVARDOHeaderCtrl::DrawImage(CDC* pDC, CRect rect, LPHDITEM pItem, BOOL rightAligned) {
    return vardo::Guarded("CVARDOHeaderCtrl::DrawImage", 0, [&]() -> int {
        CImageList* images = GetImageList();
        // Index 0 counts as no image, which is also what the zeroed HDITEM starts with.
        if (pDC == nullptr || pItem == nullptr || images == nullptr || pItem->iImage == 0 || rect.Width() <= 0)
            return 0;
        const int x = rightAligned ? rect.right - m_imageSize.cx : rect.left;
        const int y = rect.CenterPoint().y - m_imageSize.cy / 2;
        const CSize size(std::min<int>(rect.Width(), m_imageSize.cx), m_imageSize.cy);
        // CLR_DEFAULT makes DrawEx use the list's own background colour, so the face colour set by
        // DrawCtrl is lent to the list and taken back afterwards.
        const COLORREF old = images->SetBkColor(pDC->GetBkColor());
        images->DrawEx(pDC, pItem->iImage, CPoint(x, y), size, CLR_DEFAULT, CLR_DEFAULT, ILD_NORMAL);
        images->SetBkColor(old);
        // The full width is returned even when the image was narrowed. With 10 pixels left, an
        // image 16 wide and spacing 6, the caption's width becomes -12 and DrawText skips it.
        return m_imageSize.cx;
    });
}

int CVARDOHeaderCtrl::DrawText(CDC* pDC, CRect rect, LPHDITEM pItem) {
    return vardo::Guarded("CVARDOHeaderCtrl::DrawText", 0, [&]() -> int {
        pDC->SetTextColor(kCaptionColour);
        if (rect.Width() <= 0 || !(pItem->mask & HDI_TEXT) || !(pItem->fmt & HDF_STRING))
            return 0;
        const CString caption(pItem->pszText);
        const CSize extent = pDC->GetTextExtent(caption);
        pDC->DrawText(caption, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        const int used = std::min<int>(rect.Width(), extent.cx);
        return used > 0 ? used : 0;
    });
}

LRESULT CVARDOHeaderCtrl::OnSysColorChange(WPARAM, LPARAM) {
    vardo::Guarded("CVARDOHeaderCtrl::OnSysColorChange", [&] {
        Default();
        ReadSystemColours();
    });
    return 0;
}

// Images of one list share a size, so image 0 stands for all. Default then passes the message on,
// and the control itself stores the list.
LRESULT CVARDOHeaderCtrl::OnSetImageList(WPARAM, LPARAM lParam) {
    if (CImageList* images = CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(lParam))) {
        IMAGEINFO info{};
        if (images->GetImageInfo(0, &info))
            m_imageSize = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    }
    return Default();
}

LRESULT CVARDOHeaderCtrl::OnLayout(WPARAM, LPARAM lParam) {
    auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
    // The rectangle is widened before Default because the control computes its layout from it;
    // with a border 1 pixel wide, 200 becomes 202.
    if (m_staticBorder && layout != nullptr && layout->prc != nullptr)
        layout->prc->right += GetSystemMetrics(SM_CXBORDER) * 2;
    return Default();
}
