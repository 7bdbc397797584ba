// A disabled top-level window (EnableWindow FALSE, as a modal dialog does to its owner) takes no
// input from the user but looks as it did: Win32 greys no window's contents for it. Qt's
// setEnabled would grey every control inside, so the layer refuses the input itself.
#pragma once

class QWidget;

namespace afxwin {

class DisabledWindows {
public:
    // While `disabled`, the mouse, the keyboard and drops meant for `window` or anything inside
    // it are dropped; the window's widgets keep their enabled look.
    static void Set(QWidget* window, bool disabled);
};

} // namespace afxwin
