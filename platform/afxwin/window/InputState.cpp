/*
 * Keeps one process-wide snapshot of keys, buttons, position and time. SetFromEvent replaces all
 * of it and SetModifiers the keys and time, so KeyState is as fresh as the last such call.
 * CursorPosition alone asks for the live cursor, unless a position was injected.
 */
#include "afxwin/window/InputState.h"

#include "afxwin/window/WinUserCodes.h"
#include "win/Clock.h"

#include <QCursor>

namespace afxwin {

InputState& InputState::Instance() {
    static InputState state;
    return state;
}

void InputState::SetFromEvent(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, CPoint screenPosition) {
    m_modifiers = modifiers;
    m_buttons = buttons;
    m_position = screenPosition;
    m_time = win::Clock::TickCount();
}

// Buttons and position stay those of the last SetFromEvent.
void InputState::SetModifiers(Qt::KeyboardModifiers modifiers) {
    m_modifiers = modifiers;
    m_time = win::Clock::TickCount();
}

SHORT InputState::KeyState(int virtualKey) const {
    struct KeyBit {
        int key;
        bool down;
    };
    const KeyBit keys[] = {
        {VK_SHIFT, m_modifiers.testFlag(Qt::ShiftModifier)}, {VK_CONTROL, m_modifiers.testFlag(Qt::ControlModifier)},
        {VK_MENU, m_modifiers.testFlag(Qt::AltModifier)},    {VK_LBUTTON, m_buttons.testFlag(Qt::LeftButton)},
        {VK_RBUTTON, m_buttons.testFlag(Qt::RightButton)},   {VK_MBUTTON, m_buttons.testFlag(Qt::MiddleButton)},
    };
    // A key that is down gives 0x8000, negative as a SHORT, so callers may test the sign or the
    // bit. Keys outside the table read as up.
    for (const KeyBit& bit : keys)
        if (bit.key == virtualKey)
            return bit.down ? static_cast<SHORT>(0x8000) : 0;
    return 0;
}

void InputState::InjectCursor(CPoint position) {
    m_injected = true;
    m_injectedPosition = position;
}

void InputState::ClearInjectedCursor() {
    m_injected = false;
}

CPoint InputState::CursorPosition() const {
    if (m_injected)
        return m_injectedPosition;
    QPoint position = QCursor::pos();
    return CPoint(position.x(), position.y());
}

} // namespace afxwin
