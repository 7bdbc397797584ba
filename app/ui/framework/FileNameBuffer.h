// What the program's file dialogs do to the caller's file-name buffer before they open.
#pragma once

#include "afxwin/dialogs/CFileDialog.h"

namespace vardo {

// Clears the buffer behind the initial name and its terminating zero, so that the dialog
// finds no leftovers of an earlier, longer name there.
void ClearBehindInitialName(OPENFILENAME& ofn);

} // namespace vardo
