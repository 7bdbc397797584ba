// The main frame's commands on the device's access and its help: the SRAM reset, the manuals
// and the help topics. The password, web access and port commands open dialogs of their own.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/dialogs/CFileDialog.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/ShellExecute.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "com/_com_error.h"

namespace {

constexpr int kGerman = 1;
constexpr int kEnglish = 0;

// The extension is compared without regard to case, so "Manual.PDF" passes, while "manual.pdf.exe"
// fails because only the last four characters count.
bool IsPdfFile(const CString& path) {
    return path.GetLength() >= 4 && path.Right(4).CompareNoCase(".pdf") == 0;
}

} // namespace

// Takes the folder of the help file and adds the manuals' subfolder. With a folder of "C:\Vardo\",
// the first edition in German gives "C:\Vardo/doc/de"; another edition gives "C:\Vardo/doc"
// whatever the language.
CString CMainFrame::ManualsFolder(const CString& helpFile, bool firstEdition, int language) {
    CString folder = CVARDOFileSpec(helpFile).Directory();
    if (folder.IsEmpty())
        folder = helpFile; // a help path without a folder is taken whole
    // Trailing separators of either kind go first, so that the slash added below is not doubled.
    // The length test keeps a folder that is a lone separator from being emptied.
    while (folder.GetLength() > 1 && (folder.Right(1) == "/" || folder.Right(1) == "\\"))
        folder = folder.Left(folder.GetLength() - 1);
    folder += "/doc";
    // A language that is neither of the two known values adds nothing, and the dialog then opens
    // in the common folder.
    if (firstEdition && language == kGerman)
        folder += "/de";
    else if (firstEdition && language == kEnglish)
        folder += "/en";
    return folder;
}

void CMainFrame::OnSramReset() {
    vardo::Guarded("CMainFrame::OnSramReset", [&] {
        if (AfxMessageBox(IDS_SRAM_RESET_QUESTION, MB_YESNO) != IDYES)
            return;
        CComPtr<IVardoConnection> connection = m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (!connection) {
            vardo::LogFailure("CMainFrame::OnSramReset - Invalid connection");
            return;
        }
        VARIANT result;
        VariantInit(&result);
        com::ThrowIfFailed(connection->ResetSRam(&result));
        // The answer is read before VariantClear, which resets the variant's type. An answer of
        // another type than VT_BOOL counts as a failed reset.
        const bool reset = result.vt == VT_BOOL && result.boolVal != VARIANT_FALSE;
        VariantClear(&result);
        AfxMessageBox(reset ? IDS_SRAM_RESET_DONE : IDS_SRAM_RESET_FAILED, MB_OK);
    });
}

// Only a PDF file goes to the shell: what the desktop would do with any other chosen file is not
// the manuals' business.
void CMainFrame::OnManuals() {
    vardo::Guarded("CMainFrame::OnManuals", [&] {
        if (m_pApp == nullptr)
            return;
        const CString helpFile = m_pApp->m_pszHelpFilePath != nullptr ? m_pApp->m_pszHelpFilePath : "";
        const CString folder = ManualsFolder(helpFile, m_pApp->IsTBQEdition() != FALSE, m_pApp->GetLanguageFromProfile());
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, "PDF|*.pdf||", this);
        dialog.m_ofn.nFilterIndex = 1;
        // The dialog borrows this buffer and does not copy it, so `folder` has to stay alive and
        // unchanged until DoModal returns.
        dialog.m_ofn.lpstrInitialDir = folder.GetString();
        if (dialog.DoModal() != IDOK)
            return;
        const CString chosen = dialog.GetPathName();
        // The filter only limits what the dialog lists; a user can still type the name of another
        // existing file, hence the check on the result.
        if (!IsPdfFile(chosen)) {
            vardo::LogFailure("CMainFrame::OnManuals - Not a manual: " + chosen);
            return;
        }
        ShellExecute(m_hWnd, nullptr, chosen, nullptr, CVARDOFileSpec(helpFile).Directory(), SW_HIDE);
    });
}

void CMainFrame::ShowHelpTopic(const char* topic) {
    if (m_pApp == nullptr || m_pApp->m_pszHelpFilePath == nullptr)
        return;
    // Builds the address of a page inside the compiled help: "vardo.chm" and "start.htm" give
    // "vardo.chm::/start.htm". The string is a named local because the call below receives only
    // its address.
    const CString page = CString(m_pApp->m_pszHelpFilePath) + "::/" + topic;
    m_pApp->HtmlHelp(reinterpret_cast<DWORD_PTR>(page.GetString()), HH_DISPLAY_TOPIC);
}

void CMainFrame::OnQAmrHelp() {
    vardo::Guarded("CMainFrame::OnQAmrHelp", [&] { ShowHelpTopic("HCAonlinehelp.htm"); });
}

void CMainFrame::OnOnlineHelp() {
    vardo::Guarded("CMainFrame::OnOnlineHelp", [&] {
        ShowHelpTopic(m_pApp != nullptr && m_pApp->IsTBQEdition() ? "tbq_start.htm" : "start.htm");
    });
}
