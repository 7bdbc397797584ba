// The shell's folder browser: a dialog window with the caller's title above a tree of folders,
// an optional status line, OK and "Abbrechen". The window belongs to no CWnd, so the caller's
// callback may subclass it (BFFM_INITIALIZED) and take over its commands; the browser answers
// BFFM_SETSELECTION, BFFM_ENABLEOK and BFFM_SETSTATUSTEXT, and reports each new selection
// (BFFM_SELCHANGED). An item id list is the folder's path (cp1252) in memory freed by ILFree.
// Tab, Enter and Esc work as in a dialog while the browser has the focus: Enter gives the OK
// command (to a subclass first), Esc cancels.
// A test's answerer answers the folder dialog with IDOK (the OK command, which a subclass may
// handle) or anything else for "cancelled", or drives it.
#pragma once

#include "afxwin/window/CWnd.h"
#include "com/Unknown.h"

#define BIF_RETURNONLYFSDIRS 0x0001u
#define BIF_DONTGOBELOWDOMAIN 0x0002u
#define BIF_STATUSTEXT 0x0004u
// A path field below the tree: it shows the selected folder, and a path typed into it (a
// folder, a file or a device; relative ones below the selection) is what OK chooses.
#define BIF_EDITBOX 0x0010u

#define BFFM_INITIALIZED 1
#define BFFM_SELCHANGED 2
#define BFFM_SETSTATUSTEXT (WM_USER + 100)
#define BFFM_ENABLEOK (WM_USER + 101)
#define BFFM_SETSELECTION (WM_USER + 102)

// The ids of the browser's controls: the caller's code finds them by these.
#define IDC_BROWSE_TITLE 0x3742
#define IDC_BROWSE_TREE 1382
#define IDC_BROWSE_STATUS 1384
#define IDC_BROWSE_EDIT 14145

struct ITEMIDLIST;
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

struct BROWSEINFO {
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot;
    LPSTR pszDisplayName; // MAX_PATH characters: the chosen folder's name
    LPCSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
};
using LPBROWSEINFO = BROWSEINFO*;

// The chosen folder's item id list, null when the browser was cancelled.
LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi);
// The folder's path into `pszPath` (MAX_PATH characters); FALSE, with an empty text, for none.
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath);
void ILFree(LPITEMIDLIST pidl);

// The shell's allocator, in whose memory item id lists live. One object for the process; its
// references keep nothing alive.
struct IMalloc : IUnknown {
    STDMETHOD_(void*, Alloc)(SIZE_T cb) PURE;
    STDMETHOD_(void*, Realloc)(void* pv, SIZE_T cb) PURE;
    STDMETHOD_(void, Free)(void* pv) PURE;
    // The size is not kept: -1, as for memory the allocator does not know.
    STDMETHOD_(SIZE_T, GetSize)(void* pv) PURE;
    STDMETHOD_(int, DidAlloc)(void* pv) PURE;
    STDMETHOD_(void, HeapMinimize)() PURE;

protected:
    ~IMalloc() = default;
};
DECLARE_INTERFACE_IID(IMalloc, "00000002-0000-0000-C000-000000000046");
using LPMALLOC = IMalloc*;

HRESULT SHGetMalloc(LPMALLOC* ppMalloc);
