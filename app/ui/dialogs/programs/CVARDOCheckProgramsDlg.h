// Before instructions are generated from M-Bus template rows (template 617): whether they go into
// a new program sheet or the current one, and which existing instructions count as the same (by
// name, type, address). The answers preset the dialog from the profile's "Settings" at every
// opening and are written back on OK only.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOCheckProgramsDlg : public CVARDOBaseDlg {
public:
    enum { IDD = 617 };

    explicit CVARDOCheckProgramsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // The answers (0 or 1), read by the caller after IDOK.
    int m_nCreateNewProgram = 1;
    int m_nCheckForSameName = 0;
    int m_nCheckForSameType = 0;
    int m_nCheckForSameAddress = 1;

protected:
    void OnOK() override;
    void OnRadioNewProgram();
    void OnRadioCurrentProgram();
    void OnCheckSameName();
    void OnCheckSameType();
    void OnCheckSameAddress();
    DECLARE_MESSAGE_MAP()

private:
    BOOL Initialize();
    void ShowNewProgram();
    int Checked(int id) const;
};
