// WM_CTLCOLOR*: before a control paints, its parent may choose its colours. The parent gets a
// device context and the control, sets the text and background colours on the context and
// answers a brush for the control's background; an answer of 0 leaves the control's own colours.
#pragma once

#include "afxwin/window/CtlColorCodes.h"
#include "afxwin/window/WinHandles.h"

#include <QPalette>

class QWidget;

namespace afxwin {

// Asks the parent of `control` with `message` and shows the answer on `widget`: the brush's
// colour in the `background` role (and painted over the widget), the context's text colour in
// the `text` role. For the widget's paint event, before the widget paints.
void ApplyControlColors(HWND control, UINT message, QWidget* widget, QPalette::ColorRole background,
                        QPalette::ColorRole text);

} // namespace afxwin
