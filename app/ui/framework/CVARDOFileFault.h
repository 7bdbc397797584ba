// Why a file could not be written, in the user's words: the file layer leaves the cause of a
// failed write as the thread's last error, and a message that tells the failed save names it.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CWnd;

class CVARDOFileFault {
public:
    // The cause as a clause of a sentence ("der Datenträger ist voll"); a cause the layer does
    // not name reads as an error while writing.
    static CString Cause(DWORD error);
    // The text `textId` with the path for its first "%s" and the cause for its second.
    static CString Text(UINT textId, const CString& path, DWORD error);
    // A message of its own that names the file it could not write, with the cause added.
    static CString WithCause(const CString& text, DWORD error);
    // Tells the user in the program's message dialog that `path` could not be saved, with the
    // cause that the file layer left as the thread's last error.
    static void TellNotSaved(const CString& path, CWnd* parent = nullptr);
};
