// The setup assistant (template 482, "Anwendungs-Assistent"), shown modally at the end of the
// start and by the frame's command. After IDOK its workspace path holds the full path of the
// workspace file it wrote. Its pages and the finish step belong to the assistant's own issues;
// until they come it writes nothing, so the path stays empty.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOAppAssistantDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOAppAssistantDlg(CWnd* pParent);
    ~CVARDOAppAssistantDlg() override;

    CString m_strWorkSpacePath;
};
