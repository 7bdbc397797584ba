// The program's file dialog as the windows that keep their last folder use it: it opens in
// that folder and offers files of one extension; its flags are the file dialog's OFN_ ones.
#pragma once

#include "afx/CString.h"
#include "afxwin/dialogs/CFileDialog.h"

class CWnd;

class CVARDOFileChooser {
public:
    // The path the user chooses, empty when the dialog is cancelled or fails. The dialog offers
    // "*.<extension>" under `filter` and opens in `folder`, where it starts of its own when that
    // is empty.
    static CString Choose(BOOL open, const CString& extension, DWORD flags, const CString& filter,
                          const CString& folder, CWnd* parent);
};
