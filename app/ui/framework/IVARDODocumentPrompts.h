// What the document asks the user in the middle of its own operations: the window that owns the
// question opens the dialog, the document keeps the operation and its order. The main frame
// answers them.
#pragma once

#include "afx/CString.h"

class IVARDODocumentPrompts {
public:
    // The user's name for the device server, offered as `name`; false when the user declined.
    virtual bool AskUserName(CString& name) = 0;

protected:
    IVARDODocumentPrompts() = default;
    IVARDODocumentPrompts(const IVARDODocumentPrompts&) = default;
    IVARDODocumentPrompts& operator=(const IVARDODocumentPrompts&) = default;
    virtual ~IVARDODocumentPrompts() = default;
};
