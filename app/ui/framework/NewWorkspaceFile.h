// Where a new workspace goes before the user chose: the temporary folder, and the file a folder
// and a name make in the program's edition. The new-element pages and the assistant's workspace
// pages share them, and the document offers the folder, so that the file the sheet checks is the
// file the document writes.
#pragma once

#include "afx/CString.h"

class IVARDOApplication;

namespace vardo {

// The temporary folder without the separator at its end ("/" for the root).
CString TemporaryWorkspaceFolder();
// "<folder>/<name>.tbq" in the TBQ edition, ".vtm" in the others (also without an application).
CString NewWorkspaceFileName(const IVARDOApplication* app, const CString& folder, const CString& name);

} // namespace vardo
