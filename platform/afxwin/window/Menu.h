// Menus by handle: built from menu resources or item by item, shown as Qt menus. Before a
// pop-up shows, its owner window gets WM_INITMENUPOPUP; a chosen item sends WM_COMMAND.
#pragma once

#include "afxwin/window/WinHandles.h"

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
HMENU LoadMenu(HINSTANCE instance, UINT id);
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
// By position (MF_BYPOSITION) or before/at the item with that command id (also in sub-menus).
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags); // a sub-menu is destroyed with its item
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags); // a sub-menu lives on
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position); // -1 for a pop-up, 0 for a separator
HMENU GetSubMenu(HMENU menu, int position);
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags); // previous MF_GRAYED/MF_ENABLED, -1: none
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags); // previous MF_CHECKED/MF_UNCHECKED, -1: none
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags);
BOOL SetMenu(HWND hWnd, HMENU menu);
HMENU GetMenu(HWND hWnd);
// In tests the modal responder answers; otherwise the menu runs as Qt's pop-up.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND hWnd, const RECT* rect);

namespace afxwin {

void SetMenuItemRadio(HMENU menu, UINT position, BOOL on);
void SetMenuItemText(HMENU menu, UINT position, LPCSTR text);

} // namespace afxwin
