#include "afxwin/window/LoadImage.h"

#include "afxwin/window/Cursors.h"

HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT) {
    // Qt scales cursors and icons to the screen itself, so the size asked for changes nothing.
    switch (type) {
    case IMAGE_CURSOR:
        return ::LoadCursor(instance, name);
    case IMAGE_ICON:
        return ::LoadIcon(instance, name);
    default:
        return nullptr;
    }
}
