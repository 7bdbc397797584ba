/*
 * Implements the frame as a window of its own with a colour gradient as caption band. OnPaint
 * enters the base class's PaintFrame, which calls back into PaintCaption here. The icon is drawn
 * from m_Images, which SetCaptionText fills through HoldIcon, and not from the handle.
 */
#include "app/ui/framework/CVARDOPropPageFrameDefault.h"

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/gdi/IconInfo.h"
#include "afxwin/gdi/SystemFont.h"

BEGIN_MESSAGE_MAP(CVARDOPropPageFrameDefault, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr const char* kFrameClass = "VARDOPropPageFrame";

// The caption band's colours: the inactive caption at the left, the background already at the
// band's top right at the right, so the band fades into it.
void CaptionColours(CDC* pDc, const CRect& rect, COLORREF& left, COLORREF& right) {
    left = ::GetSysColor(COLOR_INACTIVECAPTION);
    right = pDc->GetPixel(rect.right - 1, rect.top);
}

} // namespace

CVARDOPropPageFrameDefault::CVARDOPropPageFrameDefault() = default;

CVARDOPropPageFrameDefault::~CVARDOPropPageFrameDefault() {
    m_Images.DeleteImageList();
}

LPCSTR CVARDOPropPageFrameDefault::FrameClass() {
    // The static runs the registration once per process; a failure is remembered too, and the
    // method then keeps returning nullptr.
    static const bool registered = [] {
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &::DefWindowProc;
        wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
        wc.lpszClassName = kFrameClass;
        return ::RegisterClass(&wc) != 0;
    }();
    return registered ? kFrameClass : nullptr;
}

BOOL CVARDOPropPageFrameDefault::CreateFrameWindow(DWORD dwWindowStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(FrameClass(), "Page Frame", dwWindowStyle, rect, pParentWnd, nID);
}

void CVARDOPropPageFrameDefault::HoldIcon(CImageList& images, HICON hIcon) {
    // The old list goes first, so each early return leaves no image behind and the caption is
    // painted without an icon.
    images.DeleteImageList();
    ICONINFO info{};
    if (hIcon == nullptr || !::GetIconInfo(hIcon, &info))
        return;
    ::DeleteObject(info.hbmColor);
    // The mask gives the size of the list's image. GetIconInfo creates both bitmaps for the
    // caller, so both are deleted here.
    BITMAP mask{};
    ::GetObject(info.hbmMask, sizeof mask, &mask);
    ::DeleteObject(info.hbmMask);
    if (!images.Create(mask.bmWidth, mask.bmHeight, ILC_COLOR32 | ILC_MASK, 0, 1))
        return;
    if (images.Add(hIcon) < 0)
        images.DeleteImageList();
}

void CVARDOPropPageFrameDefault::SetCaptionText(LPCSTR lpszCaption, HICON hIcon) {
    // The base call only marks the band for repainting; the new image is in place by the time
    // WM_PAINT arrives.
    CVARDOPropPageFrame::SetCaptionText(lpszCaption, hIcon);
    HoldIcon(m_Images, hIcon);
}

void CVARDOPropPageFrameDefault::PaintCaptionContent(CDC* pDc, CRect rect, LPCSTR lpszCaption, HICON hIcon,
                                                     CImageList& images) {
    CRect text = rect;
    if (hIcon != nullptr && images.GetSafeHandle() != nullptr && images.GetImageCount() == 1) {
        IMAGEINFO info{};
        images.GetImageInfo(0, &info);
        const CSize size(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
        // Centred in the band: with rows 0 to 20 and an icon 16 high, the top is 10 - 8 = 2. A
        // width of 16 covers columns 3 to 18, and the text starts at 16 + 3 + 2 = 21.
        images.Draw(pDc, 0, CPoint(3, rect.CenterPoint().y - size.cy / 2), ILD_TRANSPARENT);
        text.left += size.cx + 3;
    }
    text.left += 2;
    const COLORREF colour = pDc->SetTextColor(::GetSysColor(COLOR_CAPTIONTEXT));
    const int mode = pDc->SetBkMode(TRANSPARENT);
    CGdiObject* font = pDc->SelectStockObject(SYSTEM_FONT);
    pDc->DrawText(lpszCaption, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    if (font != nullptr)
        pDc->SelectObject(font);
    pDc->SetBkMode(mode);
    pDc->SetTextColor(colour);
}

void CVARDOPropPageFrameDefault::PaintCaption(CDC* pDc, CRect rect, LPCSTR lpszCaption, HICON hIcon) {
    COLORREF left = 0;
    COLORREF right = 0;
    // Has to come before the first line is drawn, because the right colour is read from the pixels
    // still on the screen.
    CaptionColours(pDc, rect, left, right);
    // One vertical line a column, each channel stepping evenly from the left colour to the right.
    const double columns = rect.right > rect.left ? rect.right - rect.left : 1;
    // From 100 to 200 over 50 columns a channel gains 2 per column. An empty width counts as one
    // column, which avoids a division by zero.
    const double step[3] = {(GetRValue(right) - GetRValue(left)) / columns,
                            (GetGValue(right) - GetGValue(left)) / columns,
                            (GetBValue(right) - GetBValue(left)) / columns};
    // Kept as doubles so that steps below 1 add up; only the pen's colour is cut to whole numbers.
    double channel[3] = {static_cast<double>(GetRValue(left)), static_cast<double>(GetGValue(left)),
                         static_cast<double>(GetBValue(left))};
    for (int x = rect.left; x <= rect.right; ++x) {
        CPen pen(PS_SOLID, 1,
                 RGB(static_cast<int>(channel[0]), static_cast<int>(channel[1]), static_cast<int>(channel[2])));
        CPen* previous = pDc->SelectObject(&pen);
        pDc->MoveTo(x, rect.top);
        pDc->LineTo(x, rect.bottom);
        // The pen must be out of the device context before it is destroyed at the end of the pass.
        pDc->SelectObject(previous);
        for (int i = 0; i < 3; ++i)
            channel[i] += step[i];
    }
    PaintCaptionContent(pDc, rect, lpszCaption, hIcon, m_Images);
}

void CVARDOPropPageFrameDefault::OnPaint() {
    // CPaintDC also validates the update region; without it WM_PAINT would keep coming back.
    CPaintDC dc(this);
    PaintFrame(&dc);
}
