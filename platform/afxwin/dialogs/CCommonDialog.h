// The base of the common dialogs that show one of Qt's own dialogs inside a window of the
// layer: the window takes the Qt dialog as its only child and ends with IDOK when the Qt dialog
// is accepted, IDCANCEL when it is rejected, so that the modal loop, the owner handling and a
// test's answerer treat it as any other dialog.
#pragma once

#include "afxwin/dialogs/CDialog.h"

class QDialog;

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);

protected:
    // Builds the window titled `title` around `embedded`, which becomes the window's child.
    BOOL CreateAround(CWnd* pParentWnd, const CString& title, QDialog* embedded);
};
