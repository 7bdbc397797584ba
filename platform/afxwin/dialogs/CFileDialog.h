// The file open and save dialog: Qt's non-native file dialog inside a window of the layer.
// With OFN_ENABLETEMPLATE the window is built from the caller's classic file-dialog template
// (its system control ids stand for the file dialog, which takes their place; the template's
// other controls stay beside it), and the template's file-name edit and folder label follow
// the user's choice, so a derived dialog's message map sees EN_CHANGE as it would.
#pragma once

#include "afx/Position.h"
#include "afxwin/dialogs/CDialog.h"

#include <string>
#include <vector>

namespace afxwin {
class FileDialogWidget;
}

// The caller's hook of an explorer-style dialog: the procedure of a child dialog inside the file
// dialog (its parent), which answers CDM_ messages. Nonzero: the hook handled the message.
using LPOFNHOOKPROC = UINT_PTR (*)(HWND hdlg, UINT uiMsg, WPARAM wParam, LPARAM lParam);

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
};

struct OFNOTIFY {
    NMHDR hdr;
    OPENFILENAME* lpOFN;
    LPSTR pszFile;
};

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // `lpszFilter` in the "text|pattern|text|pattern||" form; patterns separated by ';'.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    ~CFileDialog() override;

    OPENFILENAME m_ofn{};
    // The structure the running dialog reads and fills: m_ofn, unless a derived dialog hands
    // the dialog a copy of its own for the time it runs.
    OPENFILENAME* m_pOFN = &m_ofn;

    INT_PTR DoModal() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    // The chosen files of a multiple selection.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

protected:
    BOOL CreateDialogWindow(CWnd* pParentWnd) override;
    const afxwin::DialogResource* FindTemplate() const override;
    void OnModalShown() override;
    virtual void OnInitDone();
    virtual void OnFileNameChange();
    virtual void OnFolderChange();
    // FALSE accepts the chosen name; TRUE keeps the dialog open.
    virtual BOOL OnFileNameOK();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    BOOL m_bOpenFileDialog;

private:
    void EmbedFileDialog();
    // With OFN_ENABLEHOOK and a hook: the hook's child dialog, told of WM_INITDIALOG.
    void CreateHookChild();
    void NotifyHook(UINT code);
    static LRESULT HookChildProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CopyFolderPath(int size, LPSTR buffer) const;
    void OnAccept();
    void OnSelectionChanged(const CString& name);
    void OnFolderEntered(const CString& folder);
    bool ConfirmReplace(const CString& path);
    void ShowPattern(const CString& typed);
    bool StoreResult(const std::vector<CString>& paths);
    CString WithDefaultExtension(const CString& path) const;

    std::string m_filter; // the caller's filter with '\0' for '|' and two terminators, as the structure holds it
    CString m_strDefExt;
    CString m_strTitle;
    std::vector<char> m_fileBuffer;
    std::vector<CString> m_chosen;
    afxwin::FileDialogWidget* m_widget = nullptr;
    HWND m_hookChild = nullptr;
};

// The system's functions over the same dialog: the structure's filter in the "text\0pattern\0"
// form ending with a second zero; TRUE when a file was chosen.
BOOL GetOpenFileName(OPENFILENAME* lpofn);
BOOL GetSaveFileName(OPENFILENAME* lpofn);
