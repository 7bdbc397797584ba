// The class library's file dialog with a DoModal of its own: the dialog runs on this object, so
// that a derived dialog's message map sees the messages of its template's controls, and on a
// copy of the structure sized by the system's version (the extended size from version code 6 on).
#pragma once

#include "afxwin/dialogs/CFileDialog.h"

class CVARDOFileDlgEx : public CFileDialog {
    DECLARE_DYNAMIC(CVARDOFileDlgEx)
public:
    CVARDOFileDlgEx(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                    DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                    CWnd* pParentWnd = nullptr);
    ~CVARDOFileDlgEx() override;

    // IDOK when a file was chosen, IDCANCEL otherwise, -1 after an unexpected failure.
    INT_PTR DoModal() override;
    // 0 when the version cannot be had; 1 Win32s; 2 to 4 the 9x family by minor version 0, 10 or
    // other; 5 NT 4; 6, 7 and 8 later NT by minor version 0, 1 or other.
    static int GetWindowsVersionCode();

    // The extended structure: the base's, then the fields newer systems read.
    struct OpenFileNameEx {
        OPENFILENAME ofn;
        void* pvReserved;
        DWORD dwReserved;
        DWORD FlagsEx;
    };

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The course of DoModal without its failure guard, for derived dialogs that log their own.
    INT_PTR RunOnCopy();

    DECLARE_MESSAGE_MAP()

private:
    void RefreshFromCopy();

    OpenFileNameEx m_extended{};
};
