/*
 * Runs a status bar whose panes after the first one hold child windows or COM controls. A map from
 * pane id to child owns the children; adding or removing one rebuilds the panes through
 * UpdateIndicators, which then moves the child windows onto them. Pane numbers are not stored:
 * they follow from the map's iteration order, starting at 1, so UpdateIndicators and
 * _ResizeChildWindows must walk the same map in the same way. OnDestroy and the destructor both
 * free the children.
 */
#include "app/ui/frame/CVARDOStatusBar.h"

#include "app/core/Guard.h"
#include "app/ui/frame/CVARDOStatusBarChildWnd.h"
#include "com/ComApi.h"
#include "com/Guid.h"

#include <memory>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CVARDOStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(CVARDOStatusBar, CStatusBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// The control's class: a class identifier in braces, otherwise a program id.
bool ControlClass(LPCSTR name, CLSID* clsid) {
    if (name == nullptr || *name == '\0')
        return false;
    const std::u16string wide(name, name + std::char_traits<char>::length(name));
    const HRESULT hr = name[0] == '{' ? CLSIDFromString(wide.c_str(), clsid) : CLSIDFromProgID(wide.c_str(), clsid);
    return SUCCEEDED(hr);
}

} // namespace

// 10 is the map's allocation block size, not a limit on the children.
CVARDOStatusBar::CVARDOStatusBar() : m_childMap(10) {}

// The main frame takes its children off before it goes, so a bar's window may end with the
// object, after this class's message map is gone and without its OnDestroy: the child windows go
// with the object too.
CVARDOStatusBar::~CVARDOStatusBar() {
    DeleteChildWindows();
}

void CVARDOStatusBar::DeleteChildWindows() {
    for (POSITION position = m_childMap.GetStartPosition(); position != nullptr;) {
        UINT id = 0;
        CVARDOStatusBarChildWnd* child = nullptr;
        m_childMap.GetNextAssoc(position, id, child);
        if (child->GetSafeHwnd() != nullptr)
            child->DestroyWindow();
        delete child;
    }
    // Leaves no dangling pointers, so the destructor's call after OnDestroy finds an empty map and
    // does nothing.
    m_childMap.RemoveAll();
}

int CVARDOStatusBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOStatusBar::OnCreate", -1, [&] {
        if (CStatusBar::OnCreate(lpCreateStruct) == -1)
            return -1;
        // Pane 0 is the message pane; UpdateIndicators keeps it in front of the children's panes.
        static const UINT kMessagePane = 0;
        SetIndicators(&kMessagePane, 1);
        return 0;
    });
}

BOOL CVARDOStatusBar::AddChildWindow(UINT nPaneID, int nWidth) {
    return vardo::Guarded("CVARDOStatusBar::AddChildWindow", FALSE, [&] {
        CVARDOStatusBarChildWnd* child = nullptr;
        // An id already in use is refused, because SetAt would overwrite the pointer and leak the
        // old child.
        if (m_childMap.Lookup(nPaneID, child))
            return FALSE;
        // Holds only a width for now: a pane is reserved, and the layout passes over the child
        // until it has a window.
        m_childMap.SetAt(nPaneID, new CVARDOStatusBarChildWnd(nWidth));
        UpdateIndicators();
        return TRUE;
    });
}

BOOL CVARDOStatusBar::AddChildControl(LPCSTR lpszControlName, UINT nPaneID, int nWidth, DWORD dwStyle) {
    return vardo::Guarded("CVARDOStatusBar::AddChildControl", FALSE, [&] {
        CVARDOStatusBarChildWnd* child = nullptr;
        if (m_childMap.Lookup(nPaneID, child))
            return FALSE;
        // Owned here until the map takes it over, so a failed class lookup or creation frees it
        // and leaves the map unchanged.
        auto created = std::make_unique<CVARDOStatusBarChildWnd>(nWidth);
        CLSID clsid{};
        // An empty rectangle: _ResizeChildWindows moves the control onto its pane.
        if (!ControlClass(lpszControlName, &clsid) ||
            !created->CreateControl(clsid, "", WS_CHILD | WS_VISIBLE | dwStyle, CRect(0, 0, 0, 0), this, nPaneID))
            return FALSE;
        m_childMap.SetAt(nPaneID, created.release());
        UpdateIndicators();
        return TRUE;
    });
}

BOOL CVARDOStatusBar::RemoveChildWindow(UINT nPaneID) {
    return vardo::Guarded("CVARDOStatusBar::RemoveChildWindow", FALSE, [&] {
        CVARDOStatusBarChildWnd* child = nullptr;
        if (!m_childMap.Lookup(nPaneID, child))
            return FALSE;
        if (child->GetSafeHwnd() != nullptr)
            child->DestroyWindow();
        delete child;
        // The entry must be gone before UpdateIndicators, which reads the width of each child in
        // the map.
        m_childMap.RemoveKey(nPaneID);
        UpdateIndicators();
        return TRUE;
    });
}

CVARDOStatusBarChildWnd* CVARDOStatusBar::GetChildWindow(UINT nPaneID) const {
    return vardo::Guarded("CVARDOStatusBar::GetChildWindow", static_cast<CVARDOStatusBarChildWnd*>(nullptr), [&] {
        CVARDOStatusBarChildWnd* child = nullptr;
        // The map keeps ownership; the pointer is valid until the child is removed or the bar
        // ends.
        return m_childMap.Lookup(nPaneID, child) ? child : nullptr;
    });
}

BOOL CVARDOStatusBar::UpdateIndicators() {
    return vardo::Guarded("CVARDOStatusBar::UpdateIndicators", FALSE, [&] {
        // One pane per child plus the message pane: three children give four zero ids, and the
        // loop below sets the real ones for panes 1 to 3.
        const std::vector<UINT> ids(static_cast<std::size_t>(m_childMap.GetCount()) + 1, 0u);
        if (!SetIndicators(ids.data(), static_cast<int>(ids.size())))
            return FALSE;
        int pane = 1;
        for (POSITION position = m_childMap.GetStartPosition(); position != nullptr; ++pane) {
            UINT id = 0;
            CVARDOStatusBarChildWnd* child = nullptr;
            m_childMap.GetNextAssoc(position, id, child);
            SetPaneInfo(pane, id, SBPS_NOBORDERS, child->GetWidth());
        }
        _ResizeChildWindows();
        return TRUE;
    });
}

BOOL CVARDOStatusBar::_ResizeChildWindows() {
    return vardo::Guarded("CVARDOStatusBar::_ResizeChildWindows", FALSE, [&] {
        if (m_childMap.IsEmpty())
            return TRUE;
        // Collects the moves so that the windows change place in one go; the count is only a
        // starting size.
        HDWP positions = ::BeginDeferWindowPos(static_cast<int>(m_childMap.GetCount()));
        int pane = 1;
        for (POSITION position = m_childMap.GetStartPosition(); position != nullptr; ++pane) {
            UINT id = 0;
            CVARDOStatusBarChildWnd* child = nullptr;
            m_childMap.GetNextAssoc(position, id, child);
            // The loop step still counts the pane, so the children after it keep their right pane
            // numbers.
            if (child->GetSafeHwnd() == nullptr)
                continue; // a placeholder
            CRect rect;
            GetItemRect(pane, &rect);
            positions = ::DeferWindowPos(positions, child->GetSafeHwnd(), nullptr, rect.left, rect.top, rect.Width(),
                                         rect.Height(), SWP_NOZORDER);
        }
        ::EndDeferWindowPos(positions);
        return TRUE;
    });
}

void CVARDOStatusBar::OnSize(UINT nType, int cx, int cy) {
    vardo::Guarded("CVARDOStatusBar::OnSize", [&] {
        CStatusBar::OnSize(nType, cx, cy);
        if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
            _ResizeChildWindows();
    });
}

void CVARDOStatusBar::OnDestroy() {
    vardo::Guarded("CVARDOStatusBar::OnDestroy", [&] {
        // The children go while the bar's window still exists and before the base class handles
        // the message.
        DeleteChildWindows();
        CStatusBar::OnDestroy();
    });
}
