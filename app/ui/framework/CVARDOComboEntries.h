// Finding a stored text among the entries of a combo box's list.
#pragma once

#include "afx/CString.h"

class CComboBox;

class CVARDOComboEntries {
public:
    // The first entry that begins with `text`, ignoring case; -1 when none does.
    static int BeginningWith(const CComboBox& list, const CString& text);
};
