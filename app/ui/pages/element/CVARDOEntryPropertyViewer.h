// Opening a listed entry's properties from the find, references, template and external-reference
// dialogs: a copy of the entry in the element sheet. The find and references dialogs show it with
// the sheet's editable flag off (OK disabled, "Beenden"), so that nothing can be stored; the
// template dialog lets an input's address be set and takes the accepted texts back itself.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"

#include <memory>

class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;
class IVARDOProgramView;

class CVARDOEntryPropertyViewer {
public:
    // What the sheet's page showed when it was accepted with OK.
    struct Accepted {
        bool ok = false;
        CString name;
        CString unit;
        CString address;
    };

    // `owner` begins the log texts ("<owner>::GetEntryPropertyAt - ..."); an empty `uniqueId`
    // opens nothing and succeeds. False when the entry or its copy cannot be had.
    static bool Show(const char* owner, const CString& uniqueId, CVARDOWorkTableCollection* programs,
                     IVARDOProgramView* view);
    // The sheet on `copy`, which the page owns from now on. Without `programs` the page stores
    // nothing into a program; `device`, when given, is the device the entry belongs to.
    static Accepted Open(std::unique_ptr<CVARDOWorkTableEntry> copy, CVARDOWorkTableCollection* programs,
                         bool editable, const NYXAutoRelease<CVARDOTroviBox>& device = {});
};
