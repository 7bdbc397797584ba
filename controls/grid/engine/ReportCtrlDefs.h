// The records, styles, flags and notification codes the report engine exchanges with its callers
// and its parent window. The values are those the grid's view and the stored layouts rely on.
#pragma once

#include "afxwin/window/CWnd.h"

// Texts cross the engine's records through buffers of this size, as its callers' buffers are.
inline constexpr int kReportTextBuffer = 256;

// Engine window styles (the control-specific low bits of the window style).
#define RCS_SINGLESEL 0x0001u
#define RCS_SHOWSELALWAYS 0x0002u
#define RCS_SHOWCOLORALWAYS 0x0004u
#define RCS_ALTERNATEROWS 0x0008u
#define RCS_HGRID 0x0010u
#define RCS_VGRID 0x0020u
#define RCS_NOHEADER 0x0040u
#define RCS_NOSORT 0x0080u
#define RCS_DRAGHIDE 0x0100u
#define RCS_TEMPLATEROW 0x0200u
#define RCS_GRIDFILL 0x0400u
#define RCS_VIRTUAL 0x0800u
#define RCS_CELLFOCUS 0x1000u
#define RCS_CELLTIPS 0x2000u

// Attributes of SetAttribute.
#define RCA_MARGIN 1
#define RCA_CHECKSIZE 2
#define RCA_EMPTYTEXT 3
#define RCA_GRIDSTYLE 4
#define RCA_SORTTIPFORMAT 5
#define RCA_NOTIFYMASK 6
#define RCA_CACHE 7
#define RCA_SEPARATOR 8

// Column format bits beyond the header item format.
#define RCSF_NOFIT 0x00040000u
#define RCSF_SORTTIP 0x00080000u
#define RCSF_RESERVEIMAGE 0x01000000u
#define RCSF_RESERVECHECK 0x02000000u
#define RCSF_NOFOCUS 0x04000000u
#define RCSF_CELLBUTTON 0x08000000u

// Item state bits; the first two belong to the engine.
#define RCIS_FOCUSED 0x0001u
#define RCIS_SELECTED 0x0002u
#define RCIS_BOLD 0x0004u
#define RCIS_READONLY 0x0008u
#define RCIS_OWNERDRAW 0x0010u

// RCITEM mask bits.
#define RCIF_TEXT 0x0001u
#define RCIF_TEXTCOLOR 0x0002u
#define RCIF_IMAGE 0x0004u
#define RCIF_CHECK 0x0008u
#define RCIF_BKCOLOR 0x0010u
#define RCIF_PREVIEW 0x0020u
#define RCIF_STATE 0x0040u
#define RCIF_LPARAM 0x0080u
#define RCIF_ALIGN 0x0100u

// Parts of GetItemRect.
#define RCIR_BOUNDS 0
#define RCIR_IMAGE 1
#define RCIR_CHECK 2
#define RCIR_TEXT 3

// Hit-test flags.
#define RCHT_NOWHERE 0x0001u
#define RCHT_ONITEMIMAGE 0x0002u
#define RCHT_ONITEMCHECK 0x0004u
#define RCHT_ONITEMTEXT 0x0008u
#define RCHT_ONITEMPREVIEW 0x0010u
#define RCHT_ONTEMPLATEROW 0x0020u
#define RCHT_ABOVE 0x0100u
#define RCHT_BELOW 0x0200u
#define RCHT_TORIGHT 0x0400u
#define RCHT_TOLEFT 0x0800u

// Find flags.
#define RCFI_TEXT 0x0001u
#define RCFI_PARTIAL 0x0002u
#define RCFI_IMAGE 0x0004u
#define RCFI_CHECK 0x0008u
#define RCFI_LPARAM 0x0010u
#define RCFI_WRAP 0x0100u
#define RCFI_UP 0x0200u

// Notification codes, counted down from 0xF800; code c has mask bit (0xF800 - c) % 32.
#define RCN_FIRST 0xF800u
#define RCN_DRAWPREVIEW (RCN_FIRST - 0)
#define RCN_ITEMCLICK (RCN_FIRST - 1)
#define RCN_ITEMDBLCLICK (RCN_FIRST - 2)
#define RCN_SELECTIONCHANGING (RCN_FIRST - 3)
#define RCN_SELECTIONCHANGED (RCN_FIRST - 4)
#define RCN_HEADERCLICK (RCN_FIRST - 5)
#define RCN_COLUMNCHANGED (RCN_FIRST - 6)
#define RCN_ITEMDELETED (RCN_FIRST - 7)
#define RCN_ITEMCALLBACK (RCN_FIRST - 8)
#define RCN_BEGINEDIT (RCN_FIRST - 9)
#define RCN_ENDEDIT (RCN_FIRST - 10)
#define RCN_KEYDOWN (RCN_FIRST - 11)
#define RCN_DIVIDERDBLCLICK (RCN_FIRST - 12)
#define RCN_ITEMRCLICK (RCN_FIRST - 13)
#define RCN_DRAWCELL (RCN_FIRST - 15)
#define RCN_FOCUSCHANGED (RCN_FIRST - 16)
#define RCN_VSCROLL (RCN_FIRST - 17)
#define RCN_HSCROLL (RCN_FIRST - 18)
#define RCN_SORTCHANGED (RCN_FIRST - 19)
#define RCN_BUTTONQUERY (RCN_FIRST - 20)
#define RCN_BUTTONCLICK (RCN_FIRST - 21)

// One cell and its item, as callers read and write them.
struct RCITEM {
    UINT nMask = 0;
    int iItem = -2;
    int iSubItem = -1;
    LPSTR lpszText = nullptr;
    int iTextMax = 0;
    int iTextColor = -1;
    int iImage = -1;
    int iCheck = -1;
    int iBkColor = -1;
    int nAlign = -1;
    int nPreview = 0;
    UINT nState = 0;
    DWORD lParam = 0;
};
using LPRCITEM = RCITEM*;

// A record that reads one cell with its text into `buffer`, and whatever `mask` adds.
inline RCITEM TextRecord(int iItem, int iSubItem, LPSTR buffer, int size, UINT mask = RCIF_TEXT) {
    RCITEM record;
    record.nMask = mask;
    record.iItem = iItem;
    record.iSubItem = iSubItem;
    record.lpszText = buffer;
    record.iTextMax = size;
    return record;
}

// A column definition as InsertSubItem and SetSubItem take it.
struct RCSUBITEM {
    UINT nFormat = 0;
    int iWidth = -1;
    int iMinWidth = 0;
    int iMaxWidth = -1;
    int iImage = 0;
    LPCSTR lpszText = nullptr;
};
using LPRCSUBITEM = RCSUBITEM*;

struct RCHITTESTINFO {
    POINT point{};
    UINT nFlags = 0;
    int iItem = -2;
    int iSubItem = -1;
    int iRow = -2;
    int iColumn = -1;
    RECT rcItem{};
};
using LPRCHITTESTINFO = RCHITTESTINFO*;

struct RCFINDINFO {
    UINT nFlags = 0;
    LPCSTR lpszText = nullptr;
    int iImage = -1;
    int iCheck = -1;
    DWORD lParam = 0;
};
using LPRCFINDINFO = RCFINDINFO*;

struct NMRCITEM {
    NMHDR hdr{};
    UINT nKeys = 0;
    POINT point{};
    UINT nFlags = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT nState = 0;
    DWORD lParam = 0;
};
using LPNMRCITEM = NMRCITEM*;

struct NMRCCOLUMN {
    NMHDR hdr{};
    int iSubItem = 0;
};
using LPNMRCCOLUMN = NMRCCOLUMN*;

struct NMRCCALLBACK {
    NMHDR hdr{};
    RCITEM item;
};
using LPNMRCCALLBACK = NMRCCALLBACK*;

struct NMRCEDIT {
    NMHDR hdr{};
    int iItem = 0;
    int iSubItem = 0;
    UINT nOption = 0;
    HWND hWndEditor = nullptr;
    RECT rcItem{};
    UINT nKey = 0;
    LPCSTR lpszText = nullptr;
    DWORD lParam = 0;
};
using LPNMRCEDIT = NMRCEDIT*;

struct NMRCPREVIEW {
    NMHDR hdr{};
    int iItem = 0;
    UINT nState = 0;
    HDC hDC = nullptr;
    RECT rcItem{};
    DWORD lParam = 0;
};
using LPNMRCPREVIEW = NMRCPREVIEW*;

struct NMRCDRAWCELL {
    NMHDR hdr{};
    LPRCITEM pItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem{};
};
using LPNMRCDRAWCELL = NMRCDRAWCELL*;

// The host's comparison: sub-item, item 1, item 2; negative, 0 or positive.
using PFNRCCOMPARE = int (*)(int iSubItem, int iItem1, int iItem2);
