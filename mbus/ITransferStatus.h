// Progress and cancel of the long operations of the M-Bus masters (file transfer, address search,
// logger read-out). The masters run on the caller's thread and report through this interface; the
// transfer status window implements it, and without one the operations run silently and are never
// cancelled.
#pragma once

#include "afx/CString.h"

class ITransferStatus {
public:
    virtual ~ITransferStatus() = default;

    // Starts a new operation with the given range; show false keeps the window hidden. A cancel of
    // an earlier operation is forgotten.
    virtual void InitStatusDlg(bool show, int minimum, int maximum) = 0;
    // Moves the progress on and lets the caller's windows work; false once the user has cancelled.
    virtual bool UpdateProgress(int position, const CString& text) = 0;
    // Ends the operation's display.
    virtual void DeleteStatusDlg() = 0;
};
