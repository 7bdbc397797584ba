// Drag lists: list boxes from which the user drags items. Once the mouse, pressed on an item,
// leaves the drag distance, the list's parent hears of the drag through the registered message
// DRAGLISTMSGSTRING (wParam: the list's id, lParam: a DRAGLISTINFO): DL_BEGINDRAG (TRUE lets the
// drag go on), DL_DRAGGING with every move (answered by the cursor to show), and DL_DROPPED on
// the release or DL_CANCELDRAG on Escape or a lost focus. Points are screen coordinates.
#pragma once

#include "afxwin/window/CWnd.h"

#define DRAGLISTMSGSTRING "commctrl_DragListMsg"

#define DL_BEGINDRAG (WM_USER + 133)
#define DL_DRAGGING (WM_USER + 134)
#define DL_DROPPED (WM_USER + 135)
#define DL_CANCELDRAG (WM_USER + 136)

// The answers to DL_DRAGGING: the cursor shown.
#define DL_CURSORSET 0
#define DL_STOPCURSOR 1
#define DL_COPYCURSOR 2
#define DL_MOVECURSOR 3

struct DRAGLISTINFO {
    UINT uNotification;
    HWND hWnd;
    POINT ptCursor;
};
using LPDRAGLISTINFO = DRAGLISTINFO*;

// Makes the list box a drag list; FALSE for a window that is no list box.
BOOL MakeDragList(HWND hLB);
// The item under the screen point, or -1. With bAutoScroll a point just above or below the list
// scrolls it one item.
int LBItemFromPt(HWND hLB, POINT pt, BOOL bAutoScroll);
// Shows the insertion mark in the parent, left of the list at the top of item nItem (at the
// bottom of the last for the item count); -1 takes it away.
void DrawInsert(HWND handParent, HWND hLB, int nItem);

namespace afxwin {

// The number of the registered drag list message.
UINT DragListMessage();

} // namespace afxwin
