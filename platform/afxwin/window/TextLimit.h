// A field's text limit as Win32's edits and combo boxes keep it: it bounds what the user types
// or pastes and what code inserts, but never cuts a text already there, nor one set as the
// window's text. Qt's own limit would cut the text whenever it changes, so the hosts keep the
// limit themselves and use these.
#pragma once

#include "win/WinTypes.h"

#include <limits>

class QKeyEvent;
class QLineEdit;
class QString;

namespace afxwin {

// Win32's limit of a single-line field until a limit is set.
inline constexpr int kDefaultTextLimit = 30000;
// A maximum length for Qt's line edits that never cuts a text.
inline constexpr int kUnboundedQtLimit = std::numeric_limits<int>::max();

// The limit EM_LIMITTEXT and CB_LIMITTEXT set from their wParam: 0, or more than a field can
// hold, is as much as it can hold.
int TextLimitOf(WPARAM requested);
// How many characters the limit lets in beside the text outside the selection (0 or more).
int TextRoom(int limit, int length, int selectionStart, int selectionEnd);
// Whether a key's text goes into the field and so counts against the limit: control
// characters and keys without text pass unchecked.
bool TypesText(const QString& keyText);
// Whether what a key types, as the field's style lets it through, finds no room beside the
// field's text; keys that type nothing are not the limit's to refuse.
bool TypedPastLimit(const QString& typed, int room);
// A line edit's selection as Win32 reports it: with nothing selected, both ends at the caret.
void LineEditSelection(const QLineEdit& edit, int& start, int& end);
// The room `limit` leaves in a line edit beside its text outside the selection.
int LineEditRoom(const QLineEdit& edit, int limit);
// Puts `text` in place of the line edit's selection, cut to what `limit` lets in.
void InsertWithinLimit(QLineEdit& edit, const QString& text, int limit);
// Ctrl+V in a field: the paste goes through the window's procedure as WM_PASTE, where a
// subclass can refuse it. Whether the key was the paste, and so is done with.
bool SendPasteKey(const QKeyEvent& key, HWND window);
// The line edit's context menu from now on: Qt's standard menu, its Paste sent to `window` as
// WM_PASTE, where the paste meets the limit and a subclass can refuse it, as with Ctrl+V. The menu
// is a modal point: an installed answerer (the tests' responder) chooses Paste by answering WM_PASTE.
void UseEditMenu(QLineEdit& edit, HWND window);

} // namespace afxwin
