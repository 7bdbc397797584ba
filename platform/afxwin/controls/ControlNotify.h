// WM_NOTIFY from a control to its parent: the header's sender fields filled in, the parent's
// answer returned (0 when the control has no parent any more).
#pragma once

#include "afxwin/window/CWnd.h"

namespace afxwin {

LRESULT SendNotify(HWND from, UINT code, NMHDR* header);

} // namespace afxwin
