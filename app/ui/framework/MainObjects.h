// What every dialog and page of the program finds once its window exists: the application
// object, its document and the document's program view, stopping at the first that is missing
// with the level-3 line "<owner>::Initialize - Failed to get main application|document|view".
#pragma once

#include "win/WinTypes.h"

class IVARDOApplication;
class IVARDODocument;
class IVARDOProgramView;

namespace vardo {

BOOL FindMainObjects(const char* owner, IVARDOApplication*& app, IVARDODocument*& doc, IVARDOProgramView*& view);

} // namespace vardo
