// Text for the clipboard as the program's windows put it there: CF_TEXT in a movable shared
// memory block that ends in a zero byte, handed over under the owner's clipboard.
#pragma once

#include "afx/CString.h"

class CWnd;

class CVARDOClipboardText {
public:
    // False, with nothing put there, when the block cannot be had or the clipboard not opened.
    static bool Put(CWnd& owner, const CString& text);
};
