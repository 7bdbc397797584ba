// The input the window being handled sees: the keys and buttons down and the cursor position of
// the event being handled (GetKeyState, GetMessagePos), and the cursor tests may place.
#pragma once

#include "afx/CPoint.h"
#include "win/WinTypes.h"

#include <Qt>

namespace afxwin {

class InputState {
public:
    static InputState& Instance();

    void SetFromEvent(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, CPoint screenPosition);
    void SetModifiers(Qt::KeyboardModifiers modifiers);
    SHORT KeyState(int virtualKey) const;
    CPoint MessagePosition() const { return m_position; }
    DWORD MessageTime() const { return m_time; }

    // An injected cursor position overrides the real one until cleared.
    void InjectCursor(CPoint position);
    void ClearInjectedCursor();
    CPoint CursorPosition() const;

private:
    Qt::KeyboardModifiers m_modifiers;
    Qt::MouseButtons m_buttons;
    CPoint m_position;
    DWORD m_time = 0;
    bool m_injected = false;
    CPoint m_injectedPosition;
};

} // namespace afxwin
