#include "afxwin/window/Menu.h"

#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"
#include "win/Resource.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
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

void Refresh(HMENU menu);

QMenu* ShowAs(HMENU menu, HWND owner, QWidget* parent) {
    MenuRecord* record = Find(menu);
    if (record->shown)
        return record->shown;
    auto* shown = new QMenu(parent);
    record->shown = shown;
    QObject::connect(shown, &QMenu::aboutToShow, shown, [menu, owner] {
        MenuRecord* current = Find(menu);
        int index = 0;
        if (owner != nullptr)
            SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELONG(index, 0));
        if (current != nullptr)
            Refresh(menu);
    });
    for (const MenuItem& item : record->items) {
        if (item.flags & MF_SEPARATOR) {
            shown->addSeparator();
        } else if (item.flags & MF_POPUP) {
            QMenu* sub = ShowAs(item.popup, owner, shown);
            sub->setTitle(ToQString(static_cast<LPCSTR>(item.text)));
            shown->addMenu(sub);
        } else {
            QAction* action = shown->addAction(ToQString(static_cast<LPCSTR>(item.text)).replace('\t', ' '));
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, shown, [owner, id] {
                if (owner != nullptr)
                    PostMessage(owner, WM_COMMAND, MAKELONG(id, 0), 0);
            });
        }
    }
    Refresh(menu);
    return shown;
}

void Refresh(HMENU menu) {
    MenuRecord* record = Find(menu);
    if (record == nullptr || !record->shown)
        return;
    QList<QAction*> actions = record->shown->actions();
    for (qsizetype i = 0; i < actions.size() && static_cast<std::size_t>(i) < record->items.size(); ++i) {
        const MenuItem& item = record->items[static_cast<std::size_t>(i)];
        actions[i]->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        actions[i]->setCheckable((item.flags & MF_CHECKED) != 0);
        actions[i]->setChecked((item.flags & MF_CHECKED) != 0);
        if (!(item.flags & (MF_SEPARATOR | MF_POPUP)))
            actions[i]->setText(ToQString(static_cast<LPCSTR>(item.text)).replace('\t', ' '));
    }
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

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    afxwin::MenuRecord* record = Find(menu);
    if (record == nullptr)
        return FALSE;
    const bool popup = (flags & MF_POPUP) != 0;
    record->items.push_back(afxwin::MenuItem{popup ? static_cast<UINT>(-1) : static_cast<UINT>(idOrPopup), flags,
                                             text != nullptr ? text : "",
                                             popup ? reinterpret_cast<HMENU>(idOrPopup) : nullptr});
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
    if (menu == nullptr)
        return TRUE;
    bar = new QMenuBar(record->widget);
    for (const afxwin::MenuItem& item : Find(menu)->items) {
        if (!(item.flags & MF_POPUP))
            continue;
        QMenu* popup = afxwin::ShowAs(item.popup, hWnd, bar);
        popup->setTitle(afxwin::ToQString(static_cast<LPCSTR>(item.text)));
        bar->addMenu(popup);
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
    if (!afxwin::ModalPoint::Answer(afxwin::ModalRequest{afxwin::ModalKind::PopupMenu, "", "", flags}, &chosen)) {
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
