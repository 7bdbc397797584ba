#include "afxwin/window/Menu.h"

#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowNonClient.h"
#include "afxwin/window/WindowTable.h"
#include "win/Resource.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace afxwin {
namespace {

struct MenuItem {
    UINT id;
    UINT flags;
    CString text;
    HMENU popup;
};

struct MenuRecord {
    std::vector<MenuItem> items;
    QPointer<QMenu> shown; // the Qt menu while it exists
    HWND owner = nullptr;  // the window its commands go to
};

std::map<HMENU, std::unique_ptr<MenuRecord>>& Menus() {
    static auto& menus = *new std::map<HMENU, std::unique_ptr<MenuRecord>>; // lives as long as the process
    return menus;
}

MenuRecord* Find(HMENU menu) {
    auto found = Menus().find(menu);
    return found != Menus().end() ? found->second.get() : nullptr;
}

HMENU NewMenu() {
    static UINT_PTR next = 0x30000;
    next += 4;
    auto handle = reinterpret_cast<HMENU>(next);
    Menus()[handle] = std::make_unique<MenuRecord>();
    return handle;
}

// The item that `item` names: a position with MF_BYPOSITION, else a command id (searched in
// sub-menus too, as Win32 does).
MenuItem* Locate(HMENU menu, UINT item, UINT flags) {
    MenuRecord* record = Find(menu);
    if (record == nullptr)
        return nullptr;
    if (flags & MF_BYPOSITION)
        return item < record->items.size() ? &record->items[item] : nullptr;
    for (MenuItem& candidate : record->items) {
        if (!(candidate.flags & MF_POPUP) && candidate.id == item)
            return &candidate;
        if (candidate.flags & MF_POPUP)
            if (MenuItem* inner = Locate(candidate.popup, item, flags))
                return inner;
    }
    return nullptr;
}

// Builds the resource's items of one level; returns the entry after the level's last.
const MenuItemResource* Build(HMENU menu, const MenuItemResource* entry, const MenuItemResource* end) {
    while (entry < end) {
        const MenuItemResource& item = *entry++;
        const UINT flags = item.flags & ~MF_END;
        if (flags & MF_POPUP) {
            HMENU popup = CreatePopupMenu();
            entry = Build(popup, entry, end);
            AppendMenu(menu, flags, reinterpret_cast<UINT_PTR>(popup), item.text);
        } else {
            AppendMenu(menu, flags, item.id, item.text);
        }
        if (item.flags & MF_END)
            break;
    }
    return entry;
}

void Populate(HMENU menu, HWND owner);
void Refresh(HMENU menu);

QMenu* ShowAs(HMENU menu, HWND owner, QWidget* parent) {
    MenuRecord* record = Find(menu);
    if (record->shown)
        return record->shown;
    auto* shown = new QMenu(parent);
    record->shown = shown;
    record->owner = owner;
    QObject::connect(shown, &QMenu::aboutToShow, shown, [menu, owner] {
        if (owner != nullptr)
            SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELONG(0, 0));
        Refresh(menu);
    });
    if (owner != nullptr) {
        QObject::connect(shown, &QMenu::hovered, shown, [menu, owner, shown](QAction* action) {
            // Qt tells every open menu of the chain; the item is this menu's own when it is there.
            const auto position = shown->actions().indexOf(action);
            MenuRecord* current = Find(menu);
            if (position < 0 || current == nullptr || static_cast<std::size_t>(position) >= current->items.size())
                return;
            const MenuItem& item = current->items[static_cast<std::size_t>(position)];
            const UINT id = item.flags & MF_POPUP ? static_cast<UINT>(position) : item.id;
            SendMessage(owner, WM_MENUSELECT, MAKELONG(id, item.flags & 0xFFFF), reinterpret_cast<LPARAM>(menu));
        });
        QObject::connect(shown, &QMenu::aboutToHide, shown,
                         [owner] { SendMessage(owner, WM_MENUSELECT, MAKELONG(0, 0xFFFF), 0); });
    }
    Populate(menu, owner);
    return shown;
}

// The Qt menu made again from the items, so that inserted, deleted and changed items show.
void Populate(HMENU menu, HWND owner) {
    MenuRecord* record = Find(menu);
    QMenu* shown = record->shown;
    for (QAction* action : shown->actions())
        if (action->menu() == nullptr)
            delete action;
        else
            shown->removeAction(action);
    for (const MenuItem& item : record->items) {
        if (item.flags & MF_SEPARATOR) {
            shown->addSeparator();
        } else if (item.flags & MF_POPUP) {
            if (Find(item.popup) == nullptr)
                continue;
            QMenu* sub = ShowAs(item.popup, owner, shown);
            sub->setTitle(ToQString(static_cast<LPCSTR>(item.text)));
            shown->addMenu(sub);
        } else {
            // The text after a tab is the accelerator: Qt's menu sets it in a column of its own.
            QAction* action = shown->addAction(ToQString(static_cast<LPCSTR>(item.text)));
            const UINT id = item.id;
            action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            action->setCheckable((item.flags & MF_CHECKED) != 0);
            action->setChecked((item.flags & MF_CHECKED) != 0);
            QObject::connect(action, &QAction::triggered, shown, [owner, id] {
                if (owner != nullptr)
                    PostMessage(owner, WM_COMMAND, MAKELONG(id, 0), 0);
            });
        }
    }
}

void Refresh(HMENU menu) {
    MenuRecord* record = Find(menu);
    if (record != nullptr && record->shown)
        Populate(menu, record->owner);
}

UINT Change(HMENU menu, UINT item, UINT flags, UINT mask) {
    MenuItem* found = Locate(menu, item, flags);
    if (found == nullptr)
        return static_cast<UINT>(-1);
    UINT previous = found->flags & mask;
    found->flags = (found->flags & ~mask) | (flags & mask);
    Refresh(menu);
    return previous;
}

} // namespace

void SetMenuItemRadio(HMENU menu, UINT position, BOOL on) {
    Change(menu, position, MF_BYPOSITION | (on ? MF_CHECKED | MFT_RADIOCHECK : 0), MF_CHECKED | MFT_RADIOCHECK);
}

void SetMenuItemText(HMENU menu, UINT position, LPCSTR text) {
    if (MenuItem* item = Locate(menu, position, MF_BYPOSITION))
        item->text = text;
    Refresh(menu);
}

} // namespace afxwin

using afxwin::Find;

HMENU CreateMenu() {
    return afxwin::NewMenu();
}

HMENU CreatePopupMenu() {
    return afxwin::NewMenu();
}

BOOL DestroyMenu(HMENU menu) {
    afxwin::MenuRecord* record = Find(menu);
    if (record == nullptr)
        return FALSE;
    for (const afxwin::MenuItem& item : record->items)
        if (item.flags & MF_POPUP)
            DestroyMenu(item.popup);
    delete record->shown.data();
    afxwin::Menus().erase(menu);
    return TRUE;
}

HMENU LoadMenu(HINSTANCE instance, UINT id) {
    HRSRC found = FindResource(instance, MAKEINTRESOURCE(id), RT_MENU);
    if (found == nullptr)
        return nullptr;
    const auto* resource = static_cast<const afxwin::MenuResource*>(win::ResourceData(found));
    HMENU menu = CreateMenu();
    afxwin::Build(menu, resource->items, resource->items + resource->count);
    return menu;
}

namespace afxwin {
namespace {

MenuItem NewItem(UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    const bool popup = (flags & MF_POPUP) != 0;
    return MenuItem{popup ? static_cast<UINT>(-1) : static_cast<UINT>(idOrPopup), flags & ~MF_BYPOSITION,
                    text != nullptr ? text : "", popup ? reinterpret_cast<HMENU>(idOrPopup) : nullptr};
}

// The menu and index that `item` names (by position, or the menu holding the command id).
bool Place(HMENU menu, UINT item, UINT flags, HMENU* holder, std::size_t* index) {
    MenuRecord* record = Find(menu);
    if (record == nullptr)
        return false;
    if (flags & MF_BYPOSITION) {
        *holder = menu;
        *index = item;
        return item <= record->items.size();
    }
    for (std::size_t i = 0; i < record->items.size(); ++i) {
        const MenuItem& candidate = record->items[i];
        if (!(candidate.flags & MF_POPUP) && candidate.id == item) {
            *holder = menu;
            *index = i;
            return true;
        }
        if ((candidate.flags & MF_POPUP) && Place(candidate.popup, item, flags, holder, index))
            return true;
    }
    return false;
}

// Takes the item out of its menu; with `destroy` its sub-menu goes too.
BOOL Take(HMENU menu, UINT item, UINT flags, bool destroy) {
    HMENU holder = nullptr;
    std::size_t index = 0;
    if (!Place(menu, item, flags, &holder, &index))
        return FALSE;
    auto& items = Find(holder)->items;
    if (index >= items.size())
        return FALSE;
    const MenuItem taken = items[index];
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    if (destroy && (taken.flags & MF_POPUP))
        ::DestroyMenu(taken.popup);
    else if (taken.flags & MF_POPUP) // the sub-menu lives on: its Qt menu leaves this one
        if (MenuRecord* sub = Find(taken.popup); sub != nullptr && sub->shown)
            delete sub->shown.data();
    Refresh(holder);
    return TRUE;
}

} // namespace
} // namespace afxwin

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    afxwin::MenuRecord* record = Find(menu);
    if (record == nullptr)
        return FALSE;
    record->items.push_back(afxwin::NewItem(flags, idOrPopup, text));
    afxwin::Refresh(menu);
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    HMENU holder = nullptr;
    std::size_t index = 0;
    if (!afxwin::Place(menu, position, flags, &holder, &index))
        return (flags & MF_BYPOSITION) ? AppendMenu(menu, flags, idOrPopup, text) : FALSE;
    auto& items = Find(holder)->items;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(index, items.size())),
                 afxwin::NewItem(flags, idOrPopup, text));
    afxwin::Refresh(holder);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return afxwin::Take(menu, position, flags, true);
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return afxwin::Take(menu, position, flags, false);
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    HMENU holder = nullptr;
    std::size_t index = 0;
    if (!afxwin::Place(menu, position, flags, &holder, &index))
        return FALSE;
    auto& items = Find(holder)->items;
    if (index >= items.size())
        return FALSE;
    items[index] = afxwin::NewItem(flags, idOrPopup, text);
    afxwin::Refresh(holder);
    return TRUE;
}

int GetMenuItemCount(HMENU menu) {
    afxwin::MenuRecord* record = Find(menu);
    return record != nullptr ? static_cast<int>(record->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    afxwin::MenuItem* item = afxwin::Locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (item == nullptr || (item->flags & MF_POPUP))
        return static_cast<UINT>(-1);
    return item->flags & MF_SEPARATOR ? 0 : item->id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    afxwin::MenuItem* item = afxwin::Locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return item != nullptr && (item->flags & MF_POPUP) ? item->popup : nullptr;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    return afxwin::Change(menu, item, flags, MF_GRAYED | MF_DISABLED);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    return afxwin::Change(menu, item, flags, MF_CHECKED);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    afxwin::MenuItem* found = afxwin::Locate(menu, item, flags);
    return found != nullptr ? found->flags & ~MF_END : static_cast<UINT>(-1);
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags) {
    afxwin::MenuItem* found = afxwin::Locate(menu, item, flags);
    if (found == nullptr || buffer == nullptr || maxCount <= 0)
        return 0;
    return static_cast<int>(win::CopyOut(found->text, static_cast<std::size_t>(found->text.GetLength()), buffer,
                                         static_cast<DWORD>(maxCount)));
}

BOOL SetMenu(HWND hWnd, HMENU menu) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    if (record == nullptr || (record->style & WS_CHILD))
        return FALSE;
    record->menu = menu;
    auto* bar = record->widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    delete bar;
    auto* frame = qobject_cast<QMainWindow*>(record->widget.data());
    if (menu == nullptr) {
        if (frame == nullptr)
            afxwin::WindowNonClient::Calculate(hWnd, afxwin::WindowNonClient::Reason::FrameChanged);
        return TRUE;
    }
    bar = new QMenuBar(record->widget);
    if (frame != nullptr)
        frame->setMenuBar(bar); // a frame keeps its menu bar above its client area
    for (const afxwin::MenuItem& item : Find(menu)->items) {
        if (!(item.flags & MF_POPUP))
            continue;
        QMenu* popup = afxwin::ShowAs(item.popup, hWnd, bar);
        popup->setTitle(afxwin::ToQString(static_cast<LPCSTR>(item.text)));
        bar->addMenu(popup);
    }
    // Any other window takes the bar into its non-client area: the client area moves below it.
    if (frame == nullptr) {
        bar->show();
        afxwin::WindowNonClient::Calculate(hWnd, afxwin::WindowNonClient::Reason::FrameChanged);
    }
    return TRUE;
}

HMENU GetMenu(HWND hWnd) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(hWnd);
    return record != nullptr && !(record->style & WS_CHILD) ? record->menu : nullptr;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND hWnd, const RECT*) {
    if (Find(menu) == nullptr)
        return FALSE;
    INT_PTR chosen = 0;
    if (!afxwin::ModalPoint::Answer(afxwin::ModalRequest{afxwin::ModalKind::PopupMenu, "", "", flags, nullptr, menu},
                                    &chosen)) {
        SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
        QMenu* shown = afxwin::ShowAs(menu, nullptr, nullptr);
        QAction* action = shown->exec(QPoint(x, y));
        QList<QAction*> actions = shown->actions();
        qsizetype index = actions.indexOf(action);
        chosen = index >= 0 ? GetMenuItemID(menu, static_cast<int>(index)) : 0;
    }
    if (chosen != 0 && !(flags & TPM_RETURNCMD))
        PostMessage(hWnd, WM_COMMAND, MAKELONG(static_cast<UINT>(chosen), 0), 0);
    return flags & TPM_RETURNCMD ? static_cast<BOOL>(chosen) : TRUE;
}
