#include "afxwin/window/EditMessages.h"

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

#include <QEvent>

namespace afxwin {
namespace {

constexpr int kLargestLimit = 0x7FFFFFFE;

} // namespace

LRESULT AnswerGetSel(int start, int end, WPARAM wParam, LPARAM lParam) {
    if (wParam != 0)
        *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
    if (lParam != 0)
        *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
    return MAKELONG(start, end);
}

int LimitOfMessage(WPARAM wParam) {
    return wParam == 0 || wParam > static_cast<WPARAM>(kLargestLimit) ? kLargestLimit : static_cast<int>(wParam);
}

void NoteReadOnly(HWND hWnd, bool readOnly) {
    if (WindowRecord* record = FindWindowRecord(hWnd))
        record->style = readOnly ? record->style | ES_READONLY : record->style & ~ES_READONLY;
}

QString TypedByStyle(DWORD style, const QString& typed) {
    if (style & ES_NUMBER)
        for (QChar c : typed)
            if (!c.isDigit())
                return {};
    return style & ES_UPPERCASE ? typed.toUpper() : style & ES_LOWERCASE ? typed.toLower() : typed;
}

void NotifyEditFocus(const WindowHost& host, QObject* watched, QEvent* event) {
    if (watched == host.Widget() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        host.NotifyParent(event->type() == QEvent::FocusIn ? EN_SETFOCUS : EN_KILLFOCUS);
}

} // namespace afxwin
