// The open dialog of command template files: beside the file controls, the preview of the
// selected file's first template as the program view's grid and the number of its commands.
// It opens narrow with the preview hidden; "Vorschau" widens it and draws the grid.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CStatic.h"
#include "app/ui/framework/CVARDOFileDlgEx.h"
#include "app/ui/framework/CVARDOTemplateStatic.h"

class CVARDOTemplatePreviewFileDlg : public CVARDOFileDlgEx {
public:
    // The window is this much narrower while the preview is hidden.
    static constexpr int kPreviewAreaWidth = 230;

    CVARDOTemplatePreviewFileDlg(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                                 DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                                 CWnd* pParentWnd = nullptr);

    // IDOK, IDCANCEL, or -1 after an unexpected failure.
    INT_PTR DoModal() override;

    int FullWidth() const { return m_nFullWidth; }
    int PreviewWidth() const { return m_nPreviewWidth; }
    CVARDOTemplateStatic& Preview() { return m_preview; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnInitDone() override;
    void OnFileNameChange() override;
    void OnFolderChange() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnChangeEditFileName();
    void OnChangeEditFolder();
    void OnCheckPreview();
    DECLARE_MESSAGE_MAP()

private:
    // OK off, the text in the preview and the count emptied.
    void ShowNothing();

    int m_nFullWidth = 0;
    int m_nFullHeight = 0;
    int m_nPreviewWidth = 0;
    BOOL m_bPreview = FALSE;
    CEdit m_editFileName;
    CEdit m_editCount;
    CButton m_buttonOk;
    CStatic m_staticFolder;
    CButton m_checkPreview;
    CVARDOTemplateStatic m_preview;
};
