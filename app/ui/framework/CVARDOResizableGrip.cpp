#include "app/ui/framework/CVARDOResizableGrip.h"

#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/window/MoreUserCodes.h"

namespace {

constexpr UINT kCornerFlags = SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

CSize GripMetrics() {
    return CSize(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
}

LRESULT CornerHit(HWND grip) {
    return (::GetWindowLongPtr(grip, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
}

} // namespace

// ---- The grip window ----

BOOL CVARDOResizableGrip::CSizeGrip::PreCreateWindow(CREATESTRUCT& cs) {
    const CSize size = GripMetrics();
    m_size = SIZE{size.cx, size.cy};
    cs.cx = size.cx;
    cs.cy = size.cy;
    return CScrollBar::PreCreateWindow(cs);
}

BOOL CVARDOResizableGrip::CSizeGrip::IsRightToLeft() {
    return (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

void CVARDOResizableGrip::CSizeGrip::ApplyTriangle() {
    if (!m_bTriangular) {
        SetWindowRgn(nullptr, FALSE);
        return;
    }
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    const POINT corners[] = {{rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}};
    CRgn triangle;
    triangle.CreatePolygonRgn(corners, 3, WINDING);
    SetWindowRgn(static_cast<HRGN>(triangle.Detach()), IsWindowVisible());
}

void CVARDOResizableGrip::CSizeGrip::SetTriangular(BOOL bEnable) {
    m_bTriangular = bEnable;
    if (m_hWnd != nullptr)
        ApplyTriangle();
}

void CVARDOResizableGrip::CSizeGrip::CreateImages() {
    CClientDC dc(this);
    m_dcGrip.CreateCompatibleDC(&dc);
    m_dcMask.CreateCompatibleDC(&dc);
    m_bmGrip.CreateCompatibleBitmap(&dc, m_size.cx, m_size.cy);
    m_bmMask.CreateBitmap(m_size.cx, m_size.cy, 1, 1, nullptr);
}

void CVARDOResizableGrip::CSizeGrip::DeleteImages() {
    m_dcGrip.DeleteDC();
    m_dcMask.DeleteDC();
    m_bmGrip.DeleteObject();
    m_bmMask.DeleteObject();
}

void CVARDOResizableGrip::CSizeGrip::SetTransparent(BOOL bActivate) {
    if (bActivate && !m_bTransparent) {
        m_bTransparent = TRUE;
        CreateImages();
    } else if (!bActivate && m_bTransparent) {
        m_bTransparent = FALSE;
        DeleteImages();
    }
}

LRESULT CVARDOResizableGrip::CSizeGrip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_STATIC; // the dialog manager never gives the grip the focus
    case WM_NCHITTEST:
        return CornerHit(m_hWnd);
    case WM_DESTROY:
        SetTransparent(FALSE);
        break;
    case WM_SETTINGCHANGE: {
        const CSize size = GripMetrics();
        const CSize change(size.cx - m_size.cx, size.cy - m_size.cy);
        m_size = SIZE{size.cx, size.cy};
        if (m_bTransparent) {
            DeleteImages();
            CreateImages();
        }
        CRect rect;
        GetWindowRect(&rect);
        rect.left -= change.cx; // the right and bottom edges stay
        rect.top -= change.cy;
        GetParent()->ScreenToClient(&rect);
        MoveWindow(&rect);
        if (m_bTriangular)
            ApplyTriangle();
        break;
    }
    default:
        break;
    }
    return CScrollBar::WindowProc(message, wParam, lParam);
}

// ---- The mix-in ----

CVARDOResizableGrip::CVARDOResizableGrip()
    : m_nGripWidth(GetSystemMetrics(SM_CXVSCROLL)), m_nGripHeight(GetSystemMetrics(SM_CYHSCROLL)) {}

CVARDOResizableGrip::~CVARDOResizableGrip() = default;

BOOL CVARDOResizableGrip::CreateGripWindow(const CRect& rect) {
    return m_wndGrip.Create(WS_CHILD | WS_CLIPSIBLINGS | SBS_SIZEGRIP, rect, GetResizableWindow(), 0);
}

// The procedure that replaces the grip's own while the dialog form holds it; the old one is kept
// in the window's property.
LRESULT CVARDOResizableGrip::GripWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto old = reinterpret_cast<WNDPROC>(::GetProp(hWnd, kGripProperty));
    if (message == WM_NCHITTEST)
        return CornerHit(hWnd);
    if (message == WM_DESTROY) {
        ::RemoveProp(hWnd, kGripProperty);
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    }
    return old != nullptr ? ::CallWindowProc(old, hWnd, message, wParam, lParam) : 0;
}

BOOL CVARDOResizableGrip::CreateGrip() {
    const BOOL created = CreateGripWindow(CRect(0, 0, m_nGripWidth, m_nGripHeight));
    if (!created)
        return FALSE;
    // Pixel (x, y) of the grip stays exactly when x + y >= the grip's width.
    CRgn region;
    region.CreateRectRgn(0, 0, m_nGripWidth, m_nGripHeight);
    for (int y = 0; y < m_nGripHeight; ++y) {
        CRgn row;
        row.CreateRectRgn(0, y, m_nGripWidth - y, y + 1);
        region.CombineRgn(&region, &row, RGN_DIFF);
    }
    if (m_wndGrip.m_hWnd != nullptr) {
        m_wndGrip.SetWindowRgn(static_cast<HRGN>(region.Detach()), FALSE);
        const LONG_PTR old = ::GetWindowLongPtr(m_wndGrip.m_hWnd, GWLP_WNDPROC);
        ::SetProp(m_wndGrip.m_hWnd, kGripProperty, reinterpret_cast<HANDLE>(old));
        ::SetWindowLongPtr(m_wndGrip.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GripWindowProc));
        PlaceGrip();
        ShowGrip(TRUE);
    }
    return created;
}

void CVARDOResizableGrip::MoveGripToCorner(const SIZE& size, UINT extraFlags) {
    if (m_wndGrip.m_hWnd == nullptr)
        return;
    CWnd* window = GetResizableWindow();
    CRect client;
    window->GetClientRect(&client);
    ::SetWindowPos(m_wndGrip.m_hWnd, HWND_BOTTOM, client.right - size.cx, client.bottom - size.cy, 0, 0,
                   kCornerFlags | extraFlags);
    m_wndGrip.EnableWindow(!window->IsZoomed());
}

void CVARDOResizableGrip::PlaceGrip() {
    MoveGripToCorner(SIZE{m_nGripWidth, m_nGripHeight}, 0);
}

void CVARDOResizableGrip::ShowGrip(BOOL bShow) {
    if (m_wndGrip.m_hWnd != nullptr)
        m_wndGrip.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CVARDOResizableGrip::CreateGripEx(BOOL bVisible, BOOL bTriangular, BOOL bTransparent) {
    if (!CreateGripWindow(CRect(0, 0, 0, 0))) // the grip takes its own size
        return FALSE;
    m_wndGrip.SetTriangular(bTriangular);
    m_wndGrip.SetTransparent(bTransparent);
    SetGripVisible(bVisible);
    UpdateGrip();
    return TRUE;
}

void CVARDOResizableGrip::UpdateGrip() {
    MoveGripToCorner(m_wndGrip.m_size, IsGripVisible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
}

void CVARDOResizableGrip::RequestGripShow(DWORD* pStatus, DWORD dwMask) {
    if (*pStatus & dwMask)
        return;
    *pStatus |= dwMask;
    ++m_nShowCount;
}

void CVARDOResizableGrip::ReleaseGripShow(DWORD* pStatus, DWORD dwMask) {
    if (!(*pStatus & dwMask))
        return;
    *pStatus &= ~dwMask;
    --m_nShowCount;
}

BOOL CVARDOResizableGrip::IsGripVisible() {
    return m_nShowCount > 0;
}

void CVARDOResizableGrip::SetGripVisible(BOOL bVisible) {
    m_nShowCount = bVisible ? 1 : 0;
}

BOOL CVARDOResizableGrip::SetGripBkMode(int nBkMode) {
    if (m_wndGrip.m_hWnd == nullptr || (nBkMode != TRANSPARENT && nBkMode != OPAQUE))
        return FALSE;
    m_wndGrip.SetTransparent(nBkMode == TRANSPARENT);
    return TRUE;
}

void CVARDOResizableGrip::SetGripTriangular(BOOL bEnable) {
    m_wndGrip.SetTriangular(bEnable);
}
