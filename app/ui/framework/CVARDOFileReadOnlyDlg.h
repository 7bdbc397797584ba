// A file chooser that locks its file view against changes to the file system: no renaming,
// deleting, new folder, cutting, pasting, dragging or context menu, and no read-only box. Its
// buffers are strings, so a long path or filter is kept whole.
#pragma once

#include "afxwin/dialogs/CFileDialog.h"
#include "app/ui/framework/CVARDOTemplateStatic.h"

#include <string>
#include <vector>

class CVARDOFileReadOnlyDlg {
public:
    // `filter` holds `filterLength` bytes of the structure's "text\0pattern\0…" form; without
    // one every file is offered. The default extension is kept without its points, at most
    // three characters.
    CVARDOFileReadOnlyDlg(BOOL bOpenFileDialog, HWND hOwner, LPCSTR lpszInitialDir, LPCSTR lpszFileName,
                          LPCSTR lpszFilter, DWORD filterLength, LPCSTR lpszDefExt, DWORD dwFlags);
    virtual ~CVARDOFileReadOnlyDlg();

    // The open or save dialog's result: TRUE when a file was chosen.
    virtual BOOL DoModal();
    CString GetPathName() const;
    CString GetFileName() const;
    // The name's part behind its last '.', empty without one.
    CString GetFileExt() const;
    // The name's part in front of its last '.', empty without one.
    CString GetFileTitle() const;
    // The path's part in front of its last separator, empty without one.
    CString GetFolderPath() const;

    const OPENFILENAME& Structure() const { return m_ofn; }
    // The template preview the chooser carries, ready with its collection and pictures. The
    // chooser has no template of its own, so the preview gets no window in it.
    CVARDOTemplateStatic& Preview() { return m_preview; }

private:
    static UINT_PTR HookProc(HWND hdlg, UINT uiMsg, WPARAM wParam, LPARAM lParam);

    OPENFILENAME m_ofn{};
    CVARDOTemplateStatic m_preview;
    std::string m_filter;
    std::vector<char> m_file;
    std::vector<char> m_fileTitle;
    std::string m_initialDir;
    std::string m_defExt;
    BOOL m_bOpenFileDialog;
    HWND m_hOwner;
};
