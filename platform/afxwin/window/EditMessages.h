// What the single-line and the multi-line edit answer alike, whatever widget shows the text.
#pragma once

#include "afxwin/window/WinHandles.h"

#include <QString>

class QEvent;
class QObject;

namespace afxwin {

class WindowHost;

// EM_GETSEL: the selection packed into the result, and into the DWORDs wParam and lParam point at.
LRESULT AnswerGetSel(int start, int end, WPARAM wParam, LPARAM lParam);
// EM_LIMITTEXT: 0 (or more than an edit can hold) means as much as an edit can hold.
int LimitOfMessage(WPARAM wParam);
// EM_SETREADONLY keeps ES_READONLY in the window's style, where GetStyle reads it.
void NoteReadOnly(HWND hWnd, bool readOnly);
// The characters that ES_UPPERCASE, ES_LOWERCASE and ES_NUMBER let through, as typed text
// becomes: empty when ES_NUMBER refuses a character.
QString TypedByStyle(DWORD style, const QString& typed);
// EN_SETFOCUS and EN_KILLFOCUS to the parent when the edit's widget gains or loses the focus.
void NotifyEditFocus(const WindowHost& host, QObject* watched, QEvent* event);

} // namespace afxwin
