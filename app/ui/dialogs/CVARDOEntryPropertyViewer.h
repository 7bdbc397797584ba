// Opening a listed entry's properties from the find, references and template dialogs: a copy of
// the entry in the element sheet with its editable flag off (OK disabled, "Beenden"), so that
// nothing can be stored. The callers' lists hold the entries' unique IDs.
#pragma once

#include "afx/CString.h"

class CVARDOManagerView;
class CVARDOWorkTableCollection;

class CVARDOEntryPropertyViewer {
public:
    // `owner` begins the log texts ("<owner>::GetEntryPropertyAt - ..."); an empty `uniqueId`
    // opens nothing and succeeds. False when the entry or its copy cannot be had.
    static bool Show(const char* owner, const CString& uniqueId, CVARDOWorkTableCollection* programs,
                     CVARDOManagerView* view);
};
