/*
 * Both palette calls ignore their arguments and return a fixed answer.
 */
#include "afxwin/gdi/CPalette.h"

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

HPALETTE SelectPalette(HDC, HPALETTE, BOOL) {
    return nullptr;
}

UINT RealizePalette(HDC) {
    return 0;
}
