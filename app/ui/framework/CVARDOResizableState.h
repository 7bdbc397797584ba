// The placement mix-in of resizable windows: the window's placement kept as the profile string
// "WindowPlacement" of a section, "left,top,right,bottom,show command,flags".
#pragma once

#include "afxwin/window/CWnd.h"

class CVARDOResizableState {
public:
    CVARDOResizableState();
    virtual ~CVARDOResizableState();

    // Rectangle only: the window rectangle in screen coordinates with show command 1 and flags 0.
    BOOL SaveWindowPlacement(LPCSTR pszSection, BOOL bRectOnly);
    // FALSE, leaving the window where it is, unless all six numbers are there.
    BOOL LoadWindowPlacement(LPCSTR pszSection, BOOL bRectOnly);

    virtual CWnd* GetResizableWindow() = 0;

    static constexpr const char* kPlacementEntry = "WindowPlacement";
};
