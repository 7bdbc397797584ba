// The wait cursor while long operations run; Begin and End nest. CWaitCursor shows it for the
// lifetime of a scope.
#pragma once

namespace afxwin {

class WaitCursor {
public:
    static void Begin();
    static void End();
    static void Restore();
    static int Depth();
};

} // namespace afxwin

class CWaitCursor {
public:
    CWaitCursor() { afxwin::WaitCursor::Begin(); }
    ~CWaitCursor() { afxwin::WaitCursor::End(); }
    void Restore() { afxwin::WaitCursor::Restore(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
