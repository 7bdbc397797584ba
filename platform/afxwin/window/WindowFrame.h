// A top-level window's frame as the user meets it: whether and how far the user may size it
// (WM_GETMINMAXINFO, WS_THICKFRAME) and where it goes when maximised. Private to the layer.
#pragma once

#include "afxwin/window/CWnd.h"

namespace afxwin {

// The window's answer to WM_GETMINMAXINFO, asked with the layer's defaults (the screen's
// available area when maximised; any size while tracking).
MINMAXINFO MinMaxInfoOf(HWND hWnd);
// Win32's default for WM_WINDOWPOSCHANGING: a sizable top-level window's new size held within
// its tracking sizes.
void HoldWithinTracking(HWND hWnd, WINDOWPOS& position);
// The user's sizing of a top-level window: within the tracking sizes with WS_THICKFRAME, and
// not at all without it. Child and maximised windows are left free.
void ApplySizeLimits(HWND hWnd);
// Lifts the user's limits, so that the program itself may place the window anywhere.
void ReleaseSizeLimits(HWND hWnd);
// Maximises the window into the rectangle its WM_GETMINMAXINFO gives: the desktop maximises a
// window over its own area, so a window that asks for another rectangle is placed there and
// counts as maximised until it is restored.
void ShowMaximized(HWND hWnd);
bool IsMaximized(HWND hWnd);
// Restores a window maximised into its own rectangle to where it was; false for any other.
bool RestoreFromMaximized(HWND hWnd);

} // namespace afxwin
