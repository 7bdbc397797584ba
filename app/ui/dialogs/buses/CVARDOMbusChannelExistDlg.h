// The question for an M-Bus instruction that exists in the device program already (template
// 326): update it or skip it, and whether the answer holds for every further one.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOMbusChannelExistDlg : public CVARDOBaseDlg {
public:
    enum { IDD = 326 };

    explicit CVARDOMbusChannelExistDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // Shown: the instruction's name, address and "Primär" or "Sekundär".
    CString m_strName;
    CString m_strAddress;
    CString m_strType;
    // The answers after IDOK.
    BOOL m_bUpdate = TRUE;
    BOOL m_bNoFurtherQuestion = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRadioUpdate();
    void OnRadioSkip();
    DECLARE_MESSAGE_MAP()

private:
    void ShowUpdate(bool update);
};
