// The main frame's commands that only show a dialog of the program: the standard workspace and
// the host of the outside module control.
#include "app/ui/frame/CMainFrame.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/dialogs/workspace/CVARDOStandardWorkspaceDlg.h"
#include "app/ui/dialogs/workspace/CVARDOTrovimoduleConfigDlg.h"

void CMainFrame::OnStandardWorkspace() {
    vardo::Guarded("CMainFrame::OnStandardWorkspace", [&] {
        CVARDOStandardWorkspaceDlg dialog(this);
        if (dialog.DoModal() != IDOK)
            return;
        m_strStandardWorkspace = dialog.m_strPath;
        if (m_pApp != nullptr)
            m_pApp->WriteProfileString("Settings", "StandardWorkspace", m_strStandardWorkspace);
    });
}

void CMainFrame::OnConfigurationTroviModule() {
    ShowModal<CVARDOTrovimoduleConfigDlg>("CMainFrame::OnConfigurationTroviModule", this);
}
