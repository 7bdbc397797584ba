// The modeless dialog of an instruction template (template 580): it shows the template it was
// made for and keeps its mode (kImport or kExport). "OK" inserts an imported template into the
// view's current program or exports the template made from the selection; the template's
// further editing comes with the program dialogs.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOManagerView;
class CVARDOTemplate;

class CVARDOCommandsTemplateDlg : public CVARDOBaseDlg {
public:
    static constexpr int kImport = 0;
    static constexpr int kExport = 1;

    CVARDOCommandsTemplateDlg(CVARDOManagerView* view, CVARDOTemplate* commandsTemplate, int setting);
    ~CVARDOCommandsTemplateDlg() override;

    CVARDOTemplate* GetTemplate() const { return m_pTemplate; }
    int GetSetting() const { return m_nSetting; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CVARDOTemplate* m_pTemplate;
    int m_nSetting;
};
