// Locks the file view of an open file dialog of the layer against changes to the file system:
// no renaming, deleting, new folder, dragging or context menu. It stands in for what a hook
// does to the system's explorer view, whose windows the layer's dialog does not have.
#pragma once

#include "win/Windows.h"

namespace afxwin {

// `fileDialog` is the dialog window (the parent of a hook's child dialog). FALSE when it is
// no file dialog of the layer.
BOOL LockFileView(HWND fileDialog);

} // namespace afxwin
