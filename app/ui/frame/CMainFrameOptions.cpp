// The main frame's options command.
#include "app/ui/frame/CMainFrame.h"

#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/pages/settings/CVARDOOptionDisconnectionPropPage.h"
#include "app/ui/pages/settings/CVARDOSaveOptionPropPage.h"
#include "app/ui/pages/settings/CVARDOSettingsPropSheet.h"

void CMainFrame::OnApplicationOptions() {
    vardo::Guarded("CMainFrame::OnApplicationOptions", [&] {
        const bool help = m_pApp != nullptr && m_pApp->IsHelpInstalled();
        CVARDOSaveOptionPropPage save(help);
        CVARDOOptionDisconnectionPropPage disconnection(help);
        CVARDOSettingsPropSheet sheet;
        sheet.AddPage(&save);
        sheet.AddPage(&disconnection);
        if (sheet.DoModal() == IDOK)
            if (IVARDOProgramView* view = ProgramView())
                view->StartSaveBackupTimer();
    });
}
