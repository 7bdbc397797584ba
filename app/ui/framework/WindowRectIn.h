// Where a child window lies in another window's client area, as layouts and splitters need it.
#pragma once

#include "afxwin/window/CWnd.h"

// `pChild`'s window rectangle in `pParent`'s client coordinates; in screen coordinates when
// there is no parent to map into.
CRect WindowRectIn(const CWnd* pParent, const CWnd* pChild);
