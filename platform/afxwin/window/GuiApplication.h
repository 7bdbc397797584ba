// The Qt application that windows need. A program of this system makes its own (TBQ, the tests'
// main); a plain COM client that loads a control server (the device server's tests, a program
// without windows of its own) has none, and the layer makes one when the first window is created.
#pragma once

namespace afxwin {

class GuiApplication {
public:
    // True when windows can be made: the process's application is used when there is one, else
    // one is made on this thread and kept for the rest of the process. Without a display the
    // layer's application draws offscreen. False in a process whose Qt application has no
    // widgets (a QCoreApplication).
    static bool Ensure();
};

} // namespace afxwin
