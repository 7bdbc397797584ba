// The frame's automatic documentation of the connected device: the options, the file, the
// read-out of the whole device and the document.
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/framework/CVARDOFileFault.h"
#include "win/WinBase.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/dataviews/CVARDOExportFile.h"
#include "app/ui/dialogs/programs/CVARDOAutoDocExportDlg.h"
#include "app/ui/autodoc/CVARDOAutoDocWriter.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/Resource.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/WaitCursor.h"

namespace {

// The same key serves to propose the folder and to remember it; if the two uses differed, the
// remembered folder would never be proposed.
constexpr const char* kAutoDocFolderKey = "LastSaveAutoDocumentationDir";

} // namespace

void CMainFrame::OnUpdateAutoDocumentation(CCmdUI* pCmdUI) {
    vardo::Guarded("CMainFrame::OnUpdateAutoDocumentation",
                   [&] { pCmdUI->Enable(IsTroviboxConnected() ? TRUE : FALSE); });
}

// Runs in a fixed order: make room in the view, ask for the contents, ask for the file, read the
// device, write. Both questions come before the slow read-out, so cancelling either costs no
// waiting.
void CMainFrame::OnDeviceAutoDocumentation() {
    vardo::Guarded("CMainFrame::OnDeviceAutoDocumentation", [&] {
        IVARDOProgramView* view = ProgramView();
        if (!IsTroviboxConnected() || view == nullptr || m_pDoc == nullptr) {
            vardo::LogFailure("CMainFrame::OnDeviceAutoDocumentation - Invalid connection");
            return;
        }
        // The read-out replaces the view's programs: changes not yet saved are offered for a file.
        CVARDOWorkTableCollection* programs = view->GetWorkTableCollection();
        // The question is asked only when there is something to lose: a modified document with at
        // least one program in the view.
        if (programs != nullptr && m_pDoc->IsModified() && programs->GetProgramCount() > 0) {
            // The answer decides only whether a file is offered; the view is emptied and the
            // modified flag cleared either way.
            if (IVARDOProgramView::AskYesNo(IDS_VARDO_SAVE_PROGRAMS_QUESTION, this))
                view->SaveAllProgramsInFile();
            view->RemoveAllProgramsFromView();
            m_pDoc->SetModifiedFlag(FALSE);
        }
        // The device is held in this local up to the end, since the writer below is handed only
        // the raw pointer.
        IVARDOProgramView::Device device = m_pDoc->GetConnectedUnit().GetDevice();
        if (!device) {
            vardo::LogFailure("CMainFrame::OnDeviceAutoDocumentation - Failed to get connected device");
            return;
        }
        CVARDOAutoDocExportDlg choice(this);
        if (choice.DoModal() != IDOK)
            return;
        CVARDOAutoDocOptions options;
        options.m_strSeparator = choice.m_strSeparator;
        options.m_nPrograms = choice.m_bPrograms;
        options.m_nConfiguration = choice.m_bConfiguration;
        options.m_nCalibration = choice.m_bCalibration;
        options.m_nNetworkVariables = choice.m_bNetworkVariables;
        options.m_nGlobalVariables = choice.m_bGlobalVariables;

        CString path;
        if (!CVARDOExportFile::ChooseSaveFile(this, kAutoDocFolderKey, path))
            return;

        // Created after the last dialog so that the dialogs keep the normal cursor. Its destructor
        // restores the cursor on each way out, early returns included.
        CWaitCursor wait;
        // The read-out has to come before the writer, which is given this view as its source.
        if (!view->ReadAllFromConnectedDevice()) {
            vardo::LogFailure("CMainFrame::OnDeviceAutoDocumentation - Failed to read all from connected device");
            return;
        }
        CVARDOAutoDocWriter writer(m_pApp, view);
        if (!writer.Write(path, options, device.get())) {
            // Fetched before anything else, because loading and formatting the text may call
            // system functions that overwrite the thread's last error.
            const DWORD cause = ::GetLastError();
            CString text;
            text.Format(vardo::LoadText(IDS_VARDO_AUTODOC_NOT_WRITTEN), path.GetString());
            CVARDOMessageDlg::Tell(CVARDOFileFault::WithCause(text, cause), this);
            return;
        }
        // Reached only after a successful write, so a cancelled or failed export leaves the folder
        // remembered earlier.
        CVARDOExportFile::RememberFolder(kAutoDocFolderKey, path);
    });
}
