// The types of OLE data transfer: clipboard formats, format descriptions and drop effects.
#pragma once

#include "win/WinTypes.h"

using CLIPFORMAT = WORD;
// The same token as the clipboard's (afxwin/gdi/Clipboard.h), so that both headers can meet.
#define CF_TEXT 1u

#define DVASPECT_CONTENT 1
#define TYMED_HGLOBAL 1

struct DVTARGETDEVICE;

struct FORMATETC {
    CLIPFORMAT cfFormat;
    DVTARGETDEVICE* ptd;
    DWORD dwAspect;
    LONG lindex;
    DWORD tymed;
};
using LPFORMATETC = FORMATETC*;

using DROPEFFECT = DWORD;
#define DROPEFFECT_NONE 0u
#define DROPEFFECT_COPY 1u
#define DROPEFFECT_MOVE 2u
#define DROPEFFECT_LINK 4u
