// The compiled form of the resource kinds that the resource compiler (tools/rc) writes into a
// module's resource table. Plain constant data, readable without the window layer.
#pragma once

#include "win/Resource.h"

#include <cstddef>

namespace afxwin {

struct DialogItemResource {
    const char* windowClass; // "Button", "Edit" …
    const char* text;
    UINT id;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;             // dialog units
    const char* const* initStrings; // combo box items from the dialog-init data
    std::size_t initCount;
};

struct DialogResource {
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    const char* caption;
    const char* fontFace;
    WORD pointSize;
    WORD weight;
    BYTE italic;
    const DialogItemResource* items;
    std::size_t count;
    UINT menu = 0; // the template's MENU: the menu bar's resource id, 0 without one
};

// One item of a menu template: MF_POPUP items are followed by their sub-menu's items; MF_END
// marks the last item of a level.
struct MenuItemResource {
    UINT flags;
    UINT id;
    const char* text;
};

struct MenuResource {
    const MenuItemResource* items;
    std::size_t count;
};

struct AcceleratorResource {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct AcceleratorTableResource {
    const AcceleratorResource* entries;
    std::size_t count;
};

struct ToolbarResource {
    WORD width;
    WORD height;
    const UINT* buttons; // 0: separator
    std::size_t count;
};

// BITMAP, ICON, CURSOR: the image file's bytes (PNG or SVG), as the module's folder holds it.
struct ImageResource {
    const unsigned char* data;
    std::size_t size;
    const char* format; // "PNG", "SVG", "BMP", "ICO"
};

struct VersionStringResource {
    const char* name;
    const char* value;
};

struct VersionResource {
    WORD fileVersion[4];
    WORD productVersion[4];
    const VersionStringResource* strings;
    std::size_t count;
};

} // namespace afxwin
