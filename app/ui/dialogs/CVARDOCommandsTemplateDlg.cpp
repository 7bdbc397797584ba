#include "app/ui/dialogs/CVARDOCommandsTemplateDlg.h"

#include "app/programs/CVARDOTemplate.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/Resource.h"

CVARDOCommandsTemplateDlg::CVARDOCommandsTemplateDlg(CVARDOManagerView* view, CVARDOTemplate* commandsTemplate,
                                                     int setting)
    : CVARDOBaseDlg(IDD_VARDO_COMMANDS_TEMPLATE_DLG, nullptr), m_pTemplate(commandsTemplate), m_nSetting(setting) {
    m_pView = view;
}

CVARDOCommandsTemplateDlg::~CVARDOCommandsTemplateDlg() = default;

BOOL CVARDOCommandsTemplateDlg::OnInitDialog() {
    CVARDOBaseDlg::OnInitDialog();
    if (m_pTemplate != nullptr)
        SetDlgItemText(IDC_VARDO_COMMANDS_TEMPLATE_NAME, m_pTemplate->GetName());
    return TRUE;
}

void CVARDOCommandsTemplateDlg::OnOK() {
    if (m_pView == nullptr || m_pTemplate == nullptr)
        return;
    // The view's call may replace this window: nothing of it is used afterwards.
    CVARDOManagerView* view = m_pView;
    CVARDOTemplate* commandsTemplate = m_pTemplate;
    if (m_nSetting == kExport)
        view->ExportTemplate(commandsTemplate);
    else
        view->AddTemplateToCurrentProgram(commandsTemplate);
}
