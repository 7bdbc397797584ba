/*
 * Answers the messages that edit controls share, turning them into calls on the virtual methods
 * each kind implements over its own widget. Requests arrive through ControlMessage, while keys and
 * focus changes arrive through eventFilter.
 */
#include "afxwin/window/EditControlHost.h"

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/TextLimit.h"
#include "afxwin/window/WindowTable.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

namespace afxwin {
EditControlHost::EditControlHost(WindowRecord& record, QWidget* widget) : WindowHost(record, widget) {}

UINT EditControlHost::DialogCode(const MSG*) const {
    return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
}

bool EditControlHost::eventFilter(QObject* watched, QEvent* event) {
    // The base filter runs first, so a key it handles is not also turned into a paste. Focus
    // notices go out whatever it answered.
    const bool handled = WindowHost::eventFilter(watched, event);
    // Ctrl+V went by as WM_KEYDOWN and character 22; the paste itself is WM_PASTE's.
    if (!handled && watched == Widget() && event->type() == QEvent::KeyPress &&
        SendPasteKey(*static_cast<QKeyEvent*>(event), Handle()))
        return true;
    if (watched == Widget() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        NotifyParent(event->type() == QEvent::FocusIn ? EN_SETFOCUS : EN_KILLFOCUS);
    return handled;
}

// Selected text does not count, as typing replaces it: with limit 10, length 8 and three
// characters selected, 5 more fit.
int EditControlHost::Room() const {
    int start = 0;
    int end = 0;
    Selection(start, end);
    return TextRoom(Limit(), TextLength(), start, end);
}

void EditControlHost::Select(int start, int end) {
    if (start == -1) {
        Deselect();
        return;
    }
    const int length = TextLength();
    if (end < 0 || end > length)
        end = length; // (0, -1) selects everything
    // With 5 characters, (2, 99) becomes (2, 5). The ends are not sorted, so (4, 1) is passed on
    // as it is.
    SelectRange(std::clamp(start, 0, length), end);
}

bool EditControlHost::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    int start = 0;
    int end = 0;
    switch (message) {
    // The packed result holds 16 bits per position, so 70000 comes back as 4464; the pointers
    // receive full values.
    case EM_GETSEL:
        Selection(start, end);
        if (wParam != 0)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam != 0)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        *result = MAKELONG(start, end);
        return true;
    case EM_SETSEL:
        Select(static_cast<int>(wParam), static_cast<int>(lParam));
        *result = 0;
        return true;
    case EM_REPLACESEL:
        ReplaceSelection(ToQString(lParam != 0 ? reinterpret_cast<const char*>(lParam) : ""));
        if (wParam == FALSE) // the replacement cannot be undone, as Win32's empties its buffer
            ForgetUndo();
        *result = 0;
        return true;
    case EM_LIMITTEXT:
        SetLimit(TextLimitOf(wParam));
        *result = 0;
        return true;
    case EM_GETLIMITTEXT:
        *result = Limit();
        return true;
    case EM_SETREADONLY:
        // EditHost::ApplyStyle sets read-only again from the style, so changing the widget alone
        // would be lost at the next password character change.
        if (WindowRecord* record = FindWindowRecord(Handle())) // where GetStyle reads it
            record->style = wParam != 0 ? record->style | ES_READONLY : record->style & ~ES_READONLY;
        SetReadOnly(wParam != 0);
        *result = TRUE;
        return true;
    default:
        return false;
    }
}

} // namespace afxwin
