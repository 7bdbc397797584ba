// The class library's own German texts: the idle message, the prompts and tool tips of the
// standard commands ("prompt\ntip") and the indicator texts. A program's string table may give
// any of them a text of its own; what it leaves out comes from here.
#pragma once

#include "afx/CString.h"

namespace afxwin {

// The program's string `id`, else the class library's; FALSE (and an empty text) when neither has it.
BOOL LoadFrameworkString(CString& text, UINT id);

} // namespace afxwin
