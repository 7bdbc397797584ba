// What CWnd::EnableToolTips gives, as a function of the layer: tips for a window's child
// windows as they stand now (call it again after the children change). The text is asked of the
// window with TTN_NEEDTEXT, idFrom the child's handle. FALSE when the tooltip control could not
// be made.
#pragma once

class CWnd;

namespace afxwin {

int EnableToolTips(CWnd& window, int enable);

} // namespace afxwin
