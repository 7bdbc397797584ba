#include "app/ui/framework/CVARDOTemplatePreviewFileDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/ui/Resource.h"
#include "win/FullPathName.h"
#include "zukcommon/CFileUtility.h"

BEGIN_MESSAGE_MAP(CVARDOTemplatePreviewFileDlg, CVARDOFileDlgEx)
ON_WM_CREATE()
ON_EN_CHANGE(0x0480, OnChangeEditFileName)
ON_EN_CHANGE(0x0440, OnChangeEditFolder)
ON_BN_CLICKED(IDC_VARDO_TEMPLATE_PREVIEW_CHECK, OnCheckPreview)
END_MESSAGE_MAP()

namespace {

constexpr int kFileNameEdit = 0x0480;
constexpr int kFolderLabel = 0x0440;
constexpr DWORD kFullPathRoom = 1024;
// The flags the dialog always runs with, whatever the caller gave: hook, its own template, and
// only existing files in existing folders, without the network button.
constexpr DWORD kFlags =
    OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON;

} // namespace

CVARDOTemplatePreviewFileDlg::CVARDOTemplatePreviewFileDlg(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName,
                                                           DWORD dwFlags, LPCSTR lpszFilter, CWnd* pParentWnd)
    : CVARDOFileDlgEx(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd) {}

INT_PTR CVARDOTemplatePreviewFileDlg::DoModal() {
    return vardo::Guarded("CVARDOTemplatePreviewFileDlg::DoModal", INT_PTR{-1}, [&] {
        // The template is the program's own, not the language module's.
        m_ofn.hInstance = ::GetModuleHandle(nullptr);
        m_ofn.Flags = kFlags;
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_VARDO_TEMPLATE_PREVIEW_DLG);
        // The run's copy comes back whole but for the extension offset, which keeps the value
        // it had before.
        const WORD extension = m_ofn.nFileExtension;
        const INT_PTR result = RunOnCopy();
        m_ofn.nFileExtension = extension;
        return result;
    });
}

void CVARDOTemplatePreviewFileDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOFileDlgEx::DoDataExchange(pDX);
    DDX_Control(pDX, kFileNameEdit, m_editFileName);
    DDX_Control(pDX, kFolderLabel, m_staticFolder);
    DDX_Control(pDX, IDOK, m_buttonOk);
    DDX_Control(pDX, IDC_VARDO_TEMPLATE_COUNT, m_editCount);
    DDX_Control(pDX, IDC_VARDO_TEMPLATE_PREVIEW_CHECK, m_checkPreview);
    DDX_Control(pDX, IDC_VARDO_TEMPLATE_PREVIEW, m_preview);
}

BOOL CVARDOTemplatePreviewFileDlg::OnInitDialog() {
    return CVARDOFileDlgEx::OnInitDialog();
}

void CVARDOTemplatePreviewFileDlg::OnInitDone() {
    CVARDOFileDlgEx::OnInitDone();
}

void CVARDOTemplatePreviewFileDlg::OnFileNameChange() {
    CVARDOFileDlgEx::OnFileNameChange();
}

void CVARDOTemplatePreviewFileDlg::OnFolderChange() {
    CVARDOFileDlgEx::OnFolderChange();
}

BOOL CVARDOTemplatePreviewFileDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return CVARDOFileDlgEx::OnNotify(wParam, lParam, pResult);
}

int CVARDOTemplatePreviewFileDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOFileDlgEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect rect;
    GetWindowRect(&rect);
    m_nFullWidth = rect.Width();
    m_nFullHeight = rect.Height();
    SetWindowPos(nullptr, 0, 0, m_nFullWidth - kPreviewAreaWidth, m_nFullHeight, SWP_NOMOVE | SWP_NOZORDER);
    return 0;
}

void CVARDOTemplatePreviewFileDlg::OnCheckPreview() {
    vardo::Guarded("CVARDOTemplatePreviewFileDlg::OnCheckPreview", [&] {
        if (m_checkPreview.GetSafeHwnd() == nullptr || m_preview.GetSafeHwnd() == nullptr)
            return;
        m_bPreview = m_checkPreview.GetCheck() == BST_CHECKED;
        CRect preview;
        m_preview.GetWindowRect(&preview);
        m_nPreviewWidth = preview.Width();
        m_preview.PaintTemplate(m_bPreview);
        const int width = m_bPreview ? m_nFullWidth : m_nFullWidth - m_nPreviewWidth - 30;
        SetWindowPos(nullptr, 0, 0, width, m_nFullHeight, SWP_NOMOVE | SWP_NOZORDER);
    });
}

void CVARDOTemplatePreviewFileDlg::ShowNothing() {
    m_buttonOk.EnableWindow(FALSE);
    m_preview.PaintTemplate(FALSE);
    m_editCount.SetWindowText("");
}

void CVARDOTemplatePreviewFileDlg::OnChangeEditFileName() {
    vardo::Guarded("CVARDOTemplatePreviewFileDlg::OnChangeEditFileName", [&] {
        if (m_editFileName.GetSafeHwnd() == nullptr || m_staticFolder.GetSafeHwnd() == nullptr ||
            m_buttonOk.GetSafeHwnd() == nullptr || GetSafeHwnd() == nullptr || m_preview.GetSafeHwnd() == nullptr)
            return;
        CString name;
        m_editFileName.GetWindowText(name);
        char full[kFullPathRoom] = {};
        const DWORD length = ::GetFullPathName(name, kFullPathRoom, full, nullptr);
        if (length == 0 || length >= kFullPathRoom) {
            ShowNothing();
            const CString line =
                "CVARDOTemplatePreviewFileDlg::OnChangeEditFileName - Failed to get full path for file: " + name;
            vardo::LogLine(zuk::CMonitor::Notice, line);
            return;
        }
        if (!zuk::CFileUtility::existDirectory(static_cast<LPCSTR>(CVARDOFileSpec(full).Directory()))) {
            ShowNothing();
            return;
        }
        const BOOL loaded = m_preview.LoadTemplate(full);
        m_buttonOk.EnableWindow(loaded);
        m_preview.PaintTemplate(m_bPreview && loaded);
        CString count;
        if (loaded)
            count = vardo::DecimalText(m_preview.GetCountCommands());
        m_editCount.SetWindowText(count);
    });
}

void CVARDOTemplatePreviewFileDlg::OnChangeEditFolder() {}
