// The modeless dialog of an instruction template (template 580): it shows the template it was
// made for and keeps its further setting. Its editing comes with the program dialogs; until then
// it only shows the template's name.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOManagerView;
class CVARDOTemplate;

class CVARDOCommandsTemplateDlg : public CVARDOBaseDlg {
public:
    CVARDOCommandsTemplateDlg(CVARDOManagerView* view, CVARDOTemplate* commandsTemplate, int setting);
    ~CVARDOCommandsTemplateDlg() override;

    CVARDOTemplate* GetTemplate() const { return m_pTemplate; }
    int GetSetting() const { return m_nSetting; }

protected:
    BOOL OnInitDialog() override;

private:
    CVARDOTemplate* m_pTemplate;
    int m_nSetting;
};
