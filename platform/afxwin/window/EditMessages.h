// What the edits' styles do to typed text, whatever widget shows it.
#pragma once

#include "afxwin/window/WinHandles.h"

#include <QString>

namespace afxwin {

// The characters that ES_UPPERCASE, ES_LOWERCASE and ES_NUMBER let through, as typed text
// becomes: empty when ES_NUMBER refuses a character.
QString TypedByStyle(DWORD style, const QString& typed);

} // namespace afxwin
