/*
 * Wraps menu handles in CMenu objects and tracks which object owns which handle. Attach enters an
 * object in the owner map and Detach takes it out; the destructor destroys the menu only while its
 * object is entered there. FromHandle returns the owner or, for a handle without one, a temporary
 * kept in a second map.
 */
#include "afxwin/window/CMenu.h"

#include "afxwin/window/CWnd.h"
#include "win/Resource.h"

#include <map>
#include <memory>

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

std::map<HMENU, std::unique_ptr<CMenu>>& Temporaries() {
    static auto& temporaries = *new std::map<HMENU, std::unique_ptr<CMenu>>; // lives as long as the process
    return temporaries;
}

std::map<HMENU, CMenu*>& MenuOwners() {
    // Never deleted, so a CMenu with static lifetime can still look itself up here when it is
    // destroyed at exit.
    static auto& owners = *new std::map<HMENU, CMenu*>; // lives as long as the process
    return owners;
}

} // namespace

namespace afxwin::detail {
CMenu* MenuFromHandle(HMENU hMenu) {
    return CMenu::FromHandle(hMenu);
}
} // namespace afxwin::detail

CMenu::~CMenu() {
    // A temporary isn't entered as owner, so its end leaves the menu alone. An object whose handle
    // was later attached to another CMenu finds that one here and leaves the menu too.
    auto owner = MenuOwners().find(m_hMenu);
    if (owner != MenuOwners().end() && owner->second == this)
        DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
    // A negative item count marks a handle that is not a menu.
    if (hMenu == nullptr || ::GetMenuItemCount(hMenu) < 0)
        return nullptr;
    if (auto owner = MenuOwners().find(hMenu); owner != MenuOwners().end())
        return owner->second;
    // The lookup adds an empty slot on first use, filled below; later calls for the handle return
    // the same object, until DestroyMenu drops it. The caller must not delete it.
    auto& temporary = Temporaries()[hMenu];
    if (!temporary) {
        temporary = std::make_unique<CMenu>();
        temporary->m_hMenu = hMenu;
    }
    return temporary.get();
}

BOOL CMenu::Attach(HMENU hMenu) {
    // Null is refused, so a failed load or create call passed straight in here comes back as
    // FALSE.
    if (hMenu == nullptr || m_hMenu != nullptr)
        return FALSE;
    m_hMenu = hMenu;
    MenuOwners()[hMenu] = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU hMenu = m_hMenu;
    MenuOwners().erase(hMenu);
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    return Attach(::LoadMenu(win::GetResourceModule(), nIDResource));
}

BOOL CMenu::CreateMenu() {
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::DestroyMenu() {
    // The handle is kept in a local because the erase below deletes this object when it is itself
    // the temporary; no member may be used after it. Detach has already cleared m_hMenu, so that
    // destructor doesn't destroy the menu a second time.
    HMENU hMenu = Detach();
    Temporaries().erase(hMenu);
    return hMenu != nullptr && ::DestroyMenu(hMenu);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    // Holds 511 characters and the terminator. Being zeroed, it leaves rString empty if the call
    // writes nothing.
    char buffer[512] = {};
    const int length = ::GetMenuString(m_hMenu, nIDItem, buffer, sizeof buffer, nFlags);
    rString = buffer;
    return length;
}

UINT CMenu::GetMenuItemCount() const {
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}

UINT CMenu::GetMenuItemID(int nPos) const {
    return ::GetMenuItemID(m_hMenu, nPos);
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    // An item without a submenu gives a null handle, which FromHandle returns as null.
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    return ::GetMenuState(m_hMenu, nID, nFlags);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, CWnd::SafeHwnd(pWnd), lpRect);
}
