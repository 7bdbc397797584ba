// The window class of a control that draws itself on the button face: registered once per
// process under its name, for every module (CS_GLOBALCLASS), with double clicks and a repaint on
// every resize.
#pragma once

#include "afxwin/window/CWnd.h"

namespace vardo {

// TRUE when the class is registered, now or before.
BOOL RegisterButtonFaceWindowClass(LPCSTR className);

} // namespace vardo
