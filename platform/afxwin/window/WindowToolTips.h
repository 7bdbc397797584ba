// What CWnd::EnableToolTips gives, as a function of the layer: tips for the tools the window's
// OnToolHitTest finds under the mouse (by default its shown child windows). The text of a
// callback tool is asked of the tool's window with TTN_NEEDTEXT. FALSE when the tooltip control
// could not be made.
#pragma once

class CWnd;

namespace afxwin {

int EnableToolTips(CWnd& window, int enable);

} // namespace afxwin
