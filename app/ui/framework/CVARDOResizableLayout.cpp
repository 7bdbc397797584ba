#include "app/ui/framework/CVARDOResizableLayout.h"

#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/CWnd.h"
#include "app/core/Guard.h"

#include <algorithm>

namespace {

constexpr UINT kDialogClassAtom = 32770;
constexpr DWORD kTransparentToolbar = 0x8000; // TBSTYLE_TRANSPARENT

// What a static control's type answers; the types a table does not name take its default.
enum class Answer { No, Yes, OnlyCentred, UnlessCentred };

struct StaticRule {
    UINT type;
    Answer answer;
};

// Repainted completely when moved or sized.
constexpr StaticRule kRefreshRules[] = {
    {SS_LEFT, Answer::Yes},   {SS_CENTER, Answer::Yes},      {SS_RIGHT, Answer::Yes},
    {SS_BITMAP, Answer::Yes}, {SS_ENHMETAFILE, Answer::Yes}, {SS_ICON, Answer::No},
    {SS_SIMPLE, Answer::No},  {SS_ETCHEDHORZ, Answer::No},   {SS_ETCHEDVERT, Answer::No},
};
constexpr Answer kRefreshDefault = Answer::OnlyCentred;

// Clipped out of the erased background.
constexpr StaticRule kClipRules[] = {
    {SS_ICON, Answer::UnlessCentred}, {SS_ENHMETAFILE, Answer::UnlessCentred},
    {SS_BLACKRECT, Answer::Yes},      {SS_GRAYRECT, Answer::Yes},
    {SS_WHITERECT, Answer::Yes},      {SS_BITMAP, Answer::Yes},
    {SS_ETCHEDHORZ, Answer::Yes},     {SS_ETCHEDVERT, Answer::Yes},
};
constexpr Answer kClipDefault = Answer::No;

template <std::size_t N> BOOL StaticAnswer(const StaticRule (&rules)[N], Answer fallback, DWORD style) {
    const UINT type = style & SS_TYPEMASK;
    const auto* rule =
        std::find_if(std::begin(rules), std::end(rules), [type](const StaticRule& r) { return r.type == type; });
    const Answer answer = rule != std::end(rules) ? rule->answer : fallback;
    const bool centred = (style & SS_CENTERIMAGE) != 0;
    return answer == Answer::Yes || (answer == Answer::OnlyCentred && centred) ||
           (answer == Answer::UnlessCentred && !centred);
}

CString ClassOf(HWND hWnd) {
    char name[261] = {};
    ::GetClassName(hWnd, name, 260);
    return CString(name);
}

DWORD StyleOf(HWND hWnd) {
    return static_cast<DWORD>(::GetWindowLongPtr(hWnd, GWL_STYLE));
}

bool IsGroupBox(const CString& className, DWORD style) {
    return className.CompareNoCase("Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
}

int Percent(int length, int anchor) {
    return length * anchor / 100; // truncates toward zero
}

// The child's window region moved to its place, or its rectangle when it has none.
void ChildRegion(HWND hWnd, const CRect& rect, CRgn& region, bool simpleCounts) {
    region.CreateRectRgn(0, 0, 0, 0);
    const int kind = ::GetWindowRgn(hWnd, static_cast<HRGN>(region.m_hObject));
    if (kind == COMPLEXREGION || (simpleCounts && kind == SIMPLEREGION))
        region.OffsetRgn(rect.left, rect.top);
    else
        region.SetRectRgn(rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace

CVARDOResizableLayout::CVARDOResizableLayout() : m_listLayout(10), m_mapLayout(10) {}

CVARDOResizableLayout::~CVARDOResizableLayout() = default;

CRect CVARDOResizableLayout::ChildRectInClient(HWND hWnd) {
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    GetResizableWindow()->ScreenToClient(&rect);
    return rect;
}

void CVARDOResizableLayout::AddAnchor(HWND hWnd, CSize sizeTypeTL, CSize sizeTypeBR) {
    vardo::Guarded("CVARDOResizableLayout::AddAnchor", false, [&] {
        POSITION known = nullptr;
        if (m_mapLayout.Lookup(hWnd, known))
            return true; // the first anchor of a child stays
        LayoutInfo layout;
        layout.hWnd = hWnd;
        const CString className = ClassOf(hWnd);
        const DWORD style = StyleOf(hWnd);
        if (IsGroupBox(className, style))
            ::SetWindowLongPtr(hWnd, GWL_STYLE, static_cast<LONG_PTR>(style | WS_CLIPSIBLINGS));
        if (className.CompareNoCase("ListBox") == 0)
            layout.bAdjHScroll = TRUE;
        layout.bNeedRefresh = NeedsRefresh(hWnd);
        CRect parent;
        GetTotalClientRect(&parent);
        const CRect child = ChildRectInClient(hWnd);
        if (sizeTypeBR == AnchorNone)
            sizeTypeBR = sizeTypeTL;
        layout.sizeTypeTL = sizeTypeTL;
        layout.sizeTypeBR = sizeTypeBR;
        layout.sizeMarginTL = CSize(child.left - Percent(parent.Width(), sizeTypeTL.cx),
                                    child.top - Percent(parent.Height(), sizeTypeTL.cy));
        layout.sizeMarginBR = CSize(child.right - Percent(parent.Width(), sizeTypeBR.cx),
                                    child.bottom - Percent(parent.Height(), sizeTypeBR.cy));
        m_arrayLayout.InsertAt(m_iFirstCallback++, layout);
        m_mapLayout.SetAt(hWnd, m_listLayout.AddTail(layout));
        return true;
    });
}

void CVARDOResizableLayout::AddAnchor(UINT nID, CSize sizeTypeTL, CSize sizeTypeBR) {
    vardo::Guarded("CVARDOResizableLayout::AddAnchor", false, [&] {
        CWnd* child = GetResizableWindow()->GetDlgItem(static_cast<int>(nID));
        AddAnchor(child != nullptr ? child->m_hWnd : nullptr, sizeTypeTL, sizeTypeBR);
        return true;
    });
}

void CVARDOResizableLayout::AddAnchorCallback(UINT nCallbackID) {
    vardo::Guarded("CVARDOResizableLayout::AddAnchorCallback", false, [&] {
        LayoutInfo layout;
        layout.nCallbackID = nCallbackID;
        m_arrayLayout.Add(layout);
        return true;
    });
}

void CVARDOResizableLayout::RemoveAllAnchors() {
    vardo::Guarded("CVARDOResizableLayout::RemoveAllAnchors", false, [&] {
        m_iFirstCallback = 0;
        m_arrayLayout.RemoveAll();
        m_mapLayout.RemoveAll();
        m_listLayout.RemoveAll();
        return true;
    });
}

CRect CVARDOResizableLayout::AnchoredRect(const LayoutInfo& layout, const CSize& parent) {
    return CRect(Percent(parent.cx, layout.sizeTypeTL.cx) + layout.sizeMarginTL.cx,
                 Percent(parent.cy, layout.sizeTypeTL.cy) + layout.sizeMarginTL.cy,
                 Percent(parent.cx, layout.sizeTypeBR.cx) + layout.sizeMarginBR.cx,
                 Percent(parent.cy, layout.sizeTypeBR.cy) + layout.sizeMarginBR.cy);
}

void CVARDOResizableLayout::ArrangeLayout() {
    vardo::Guarded("CVARDOResizableLayout::ArrangeLayout", false, [&] {
        CRect parent;
        GetTotalClientRect(&parent);
        const INT_PTR count = m_arrayLayout.GetSize();
        HDWP batch = ::BeginDeferWindowPos(static_cast<int>(count));
        for (INT_PTR i = 0; i < count; ++i) {
            LayoutInfo layout = m_arrayLayout[i];
            if (layout.hWnd == nullptr) {
                if (i == m_iFirstCallback) { // the callbacks may need the controls in place
                    ::EndDeferWindowPos(batch);
                    batch = ::BeginDeferWindowPos(static_cast<int>(count - i));
                }
                if (!ResolveCallbackAnchor(layout))
                    continue;
            }
            if (CWnd::FromHandle(layout.hWnd) == nullptr)
                continue;
            UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREPOSITION;
            const CRect old = ChildRectInClient(layout.hWnd);
            const CRect next = AnchoredRect(layout, parent.Size());
            if (next == old)
                continue;
            BOOL refresh = layout.bNeedRefresh;
            if (layout.bAdjHScroll) {
                const int diff = next.Width() - old.Width();
                const int limit = CWnd::FromHandle(layout.hWnd)->GetScrollLimit(SB_HORZ);
                refresh = limit > 0 && ::GetScrollPos(layout.hWnd, SB_HORZ) > limit - diff;
            }
            if (refresh)
                flags |= SWP_NOCOPYBITS;
            if (next.TopLeft() == old.TopLeft())
                flags |= SWP_NOMOVE;
            if (next.Size() == old.Size())
                flags |= SWP_NOSIZE;
            batch =
                ::DeferWindowPos(batch, layout.hWnd, nullptr, next.left, next.top, next.Width(), next.Height(), flags);
        }
        ::EndDeferWindowPos(batch);
        return true;
    });
}

void CVARDOResizableLayout::CalcNewChildPosition(const LayoutInfo& layout, const CRect& rectParent, CRect& rectChild,
                                                 UINT& uFlags) {
    vardo::Guarded("CVARDOResizableLayout::CalcNewChildPosition", false, [&] {
        const CRect old = ChildRectInClient(layout.hWnd);
        CRect next = AnchoredRect(layout, rectParent.Size());
        next.OffsetRect(rectParent.TopLeft());
        uFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREPOSITION | SWP_NOCOPYBITS;
        if (next.TopLeft() == old.TopLeft())
            uFlags |= SWP_NOMOVE;
        if (next.Size() == old.Size())
            uFlags |= SWP_NOSIZE;
        rectChild = next;
        return true;
    });
}

BOOL CVARDOResizableLayout::GetAnchorPosition(HWND hWnd, const CRect& rectParent, CRect& rectChild, UINT* lpFlags) {
    return vardo::Guarded("CVARDOResizableLayout::GetAnchorPosition", FALSE, [&]() -> BOOL {
        POSITION position = nullptr;
        if (!m_mapLayout.Lookup(hWnd, position))
            return FALSE;
        UINT local = 0;
        CalcNewChildPosition(m_listLayout.GetAt(position), rectParent, rectChild,
                             lpFlags != nullptr ? *lpFlags : local);
        return TRUE;
    });
}

BOOL CVARDOResizableLayout::GetAnchorPosition(UINT nID, const CRect& rectParent, CRect& rectChild, UINT* lpFlags) {
    return vardo::Guarded("CVARDOResizableLayout::GetAnchorPosition", FALSE, [&]() -> BOOL {
        CWnd* child = GetResizableWindow()->GetDlgItem(static_cast<int>(nID));
        return child != nullptr && GetAnchorPosition(child->m_hWnd, rectParent, rectChild, lpFlags);
    });
}

BOOL CVARDOResizableLayout::NeedsRefresh(HWND hWnd) {
    return vardo::Guarded("CVARDOResizableLayout::NeedsRefresh", FALSE, [&]() -> BOOL {
        if (ClassOf(hWnd).CompareNoCase("Static") != 0)
            return FALSE;
        return StaticAnswer(kRefreshRules, kRefreshDefault, StyleOf(hWnd));
    });
}

BOOL CVARDOResizableLayout::LikesClipping(HWND hWnd) {
    return vardo::Guarded("CVARDOResizableLayout::LikesClipping", FALSE, [&]() -> BOOL {
        const CString className = ClassOf(hWnd);
        const DWORD style = StyleOf(hWnd);
        if (className.CompareNoCase("ToolbarWindow32") == 0 && (style & kTransparentToolbar))
            return FALSE;
        if (IsGroupBox(className, style))
            return FALSE;
        if (className.CompareNoCase("Static") != 0)
            return TRUE;
        return StaticAnswer(kClipRules, kClipDefault, style);
    });
}

void CVARDOResizableLayout::GetTotalClientRect(LPRECT lpRect) {
    GetResizableWindow()->GetClientRect(lpRect);
}

BOOL CVARDOResizableLayout::ResolveCallbackAnchor(LayoutInfo&) {
    return FALSE;
}

void CVARDOResizableLayout::ClipChildren(CDC* pDC) {
    vardo::Guarded("CVARDOResizableLayout::ClipChildren", false, [&] {
        for (INT_PTR i = 0; i < m_arrayLayout.GetSize(); ++i) {
            const HWND child = m_arrayLayout[i].hWnd;
            if (child != nullptr && ::IsWindowVisible(child))
                EnumAndClipChildWindow(child, pDC);
        }
        return true;
    });
}

void CVARDOResizableLayout::EnumAndClipChildWindow(HWND hWnd, CDC* pDC) {
    vardo::Guarded("CVARDOResizableLayout::EnumAndClipChildWindow", false, [&] {
        CRect rect = ChildRectInClient(hWnd);
        pDC->DPtoLP(&rect);
        CRgn region;
        ChildRegion(hWnd, rect, region, false);
        pDC->SelectClipRgn(&region, LikesClipping(hWnd) ? RGN_DIFF : RGN_OR);
        return true;
    });
}

void CVARDOResizableLayout::EraseBackground(CDC* pDC) {
    vardo::Guarded("CVARDOResizableLayout::EraseBackground", false, [&] {
        EraseBackgroundInner(pDC);
        return true;
    });
}

void CVARDOResizableLayout::EraseBackgroundInner(CDC* pDC) {
    vardo::Guarded("CVARDOResizableLayout::EraseBackground", false, [&] {
        CWnd* window = GetResizableWindow();
        HBRUSH brush = nullptr;
        if (::GetClassLongPtr(window->m_hWnd, GCW_ATOM) == kDialogClassAtom)
            brush = reinterpret_cast<HBRUSH>(window->SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(pDC->m_hDC),
                                                                 reinterpret_cast<LPARAM>(window->m_hWnd)));
        else
            brush = reinterpret_cast<HBRUSH>(::GetClassLongPtr(window->m_hWnd, GCLP_HBRBACKGROUND));
        CRgn region;
        GetClippingRegion(&region);
        pDC->FillRgn(&region, CBrush::FromHandle(brush));
        return true;
    });
}

void CVARDOResizableLayout::GetClippingRegion(CRgn* pRegion) {
    vardo::Guarded("CVARDOResizableLayout::GetClippingRegion", false, [&] {
        CRect client;
        GetResizableWindow()->GetClientRect(&client);
        pRegion->CreateRectRgnIndirect(&client);
        for (POSITION position = m_listLayout.GetHeadPosition(); position != nullptr;) {
            const LayoutInfo& layout = m_listLayout.GetNext(position);
            if (::IsWindowVisible(layout.hWnd))
                ClipChildWindow(layout, pRegion);
        }
        return true;
    });
}

void CVARDOResizableLayout::ClipChildWindow(const LayoutInfo& layout, CRgn* pRegion) {
    vardo::Guarded("CVARDOResizableLayout::ClipChildWindow", false, [&] {
        CRgn child;
        ChildRegion(layout.hWnd, ChildRectInClient(layout.hWnd), child, true);
        pRegion->CombineRgn(pRegion, &child, RGN_DIFF);
        return true;
    });
}
