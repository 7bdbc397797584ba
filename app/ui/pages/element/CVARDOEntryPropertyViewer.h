// A listed entry's properties in the element sheet, as the program view opens them for the find,
// references, template and external-reference dialogs and the assistant. The find and references
// dialogs show it with the sheet's editable flag off (OK disabled, "Beenden"), so that nothing can
// be stored; the template dialog lets an input's address be set and takes the accepted texts back
// itself.
#pragma once

#include "app/ui/framework/IVARDOProgramView.h"

#include <memory>

class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOEntryPropertyViewer {
public:
    // The sheet on `copy`, which the page owns from now on. Without `programs` the page stores
    // nothing into a program; `device`, when given, is the device the entry belongs to.
    static IVARDOProgramView::AcceptedEntry Open(std::unique_ptr<CVARDOWorkTableEntry> copy,
                                                 CVARDOWorkTableCollection* programs, bool editable,
                                                 const IVARDOProgramView::Device& device);
};
