// "Benutzername eingeben": the name of the person who works with the program, handed to every
// device connection. The caller puts the stored name into m_strUserName before DoModal and reads
// it after IDOK. A name is taken when it has more than two characters and its first three differ
// from each other.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CNYXUserDialog : public CVARDOBaseDlg {
public:
    explicit CNYXUserDialog(CWnd* pParent = nullptr);

    // More than two characters, the first three pairwise different (letter case counts).
    static bool IsValidUserName(const CString& name);
    // More than two characters of which two of the first three are equal.
    static bool HasRepeatedStart(const CString& name);

    CString m_strUserName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeEditUserName();
    void OnButtonOK();

    DECLARE_MESSAGE_MAP()

private:
    void EnableOk(bool enable);
    void StandBesideStartPicture();

    bool m_bShowingPreset = false;
};
