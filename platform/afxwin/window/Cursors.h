// Cursors, carets and the input state of the event being handled.
#pragma once

#include "afxwin/window/WinHandles.h"
#include "win/Resource.h"

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)

// Null instance: a standard cursor (IDC_*); else a CURSOR resource of the module.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// Frees a cursor LoadCursor loaded from resources; standard cursors stay.
BOOL DestroyCursor(HCURSOR cursor);
// Frees an icon loaded from resources or made from an image.
BOOL DestroyIcon(HICON icon);
// A handle of its own to the same picture and hot spot, freed with DestroyIcon or DestroyCursor
// apart from the original (also for a standard cursor); null for a handle that is none.
HICON CopyIcon(HICON icon);
inline HCURSOR CopyCursor(HCURSOR cursor) {
    return CopyIcon(cursor);
}
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);

SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);
DWORD GetMessagePos();
LONG GetMessageTime();

BOOL CreateCaret(HWND hWnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hWnd);
BOOL HideCaret(HWND hWnd);
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(LPPOINT point);

class QCursor;
class QIcon;
class QImage;

namespace afxwin {

// The image of an icon or cursor handle; a null icon for a handle that is none.
QIcon IconOf(HICON icon);
// A new icon of the image, which the caller destroys; null for a null image.
HICON IconFromImage(const QImage& image);
// The picture and hot spot of a cursor handle; the default cursor for one that is none.
QCursor CursorOf(HCURSOR cursor);
// The caret's rectangle in its window's client area while it shows there, else empty.
RECT VisibleCaret(HWND hWnd);
// The cursor over the window while the pointer is in it, as its window class names it; a null or
// unknown cursor leaves the window's as it is.
void SetClassCursor(HWND hWnd, HCURSOR cursor);

} // namespace afxwin
