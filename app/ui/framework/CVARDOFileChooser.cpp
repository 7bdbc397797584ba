#include "app/ui/framework/CVARDOFileChooser.h"

#include "app/ui/framework/CVARDOFileDlg.h"

CString CVARDOFileChooser::Choose(BOOL open, const CString& extension, DWORD flags, const CString& filter,
                                  const CString& folder, CWnd* parent) {
    CVARDOFileDlg chooser(open, extension, "*." + extension, flags, filter, parent);
    if (!folder.IsEmpty())
        chooser.m_ofn.lpstrInitialDir = folder.GetString();
    return chooser.DoModal() == IDOK ? chooser.GetPathName() : CString();
}
