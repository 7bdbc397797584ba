// "Geräte Name": the name of a new device or network. The caller puts its proposal into m_strName
// before DoModal; the field starts with it selected, so that an unchanged OK takes it, and the
// caller reads the name after IDOK. The field takes at most 16 digits, letters, '_', '.' and '-'.
#pragma once

#include "afx/CString.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOTroviboxNameDlg : public CVARDOBaseDlg {
public:
    static constexpr int kMaxNameChars = 16;

    explicit CVARDOTroviboxNameDlg(CWnd* pParent = nullptr);

    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeEditTroviboxName();
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    CVARDOTroviEdit m_name;
};
