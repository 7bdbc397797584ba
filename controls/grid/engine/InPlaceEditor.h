// What the engine's two in-place editors share: the keys that end an edit before translation,
// and the end notification that tells the engine how editing ended and with which text.
#pragma once

#include "afxwin/window/CWnd.h"

namespace grid {

// Tab, Return or Escape pressed in an editor (a key down seen before translation).
bool IsEndKey(const MSG& message);
// Sends the engine (the editor's parent) RCN_ENDEDIT with the editor's window, the cell, the key
// and the text, then posts the editor its close message.
void SendEndEdit(CWnd& editor, int iItem, int iSubItem, UINT nOption, UINT nKey, const CString& text);

} // namespace grid
