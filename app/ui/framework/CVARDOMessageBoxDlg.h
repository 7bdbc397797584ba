// A yes/no question (template 412) with the box "Diese Meldung nicht mehr anzeigen"; the caller
// stores IsDontShowAgain in its setting.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CStatic.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOMessageBoxDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOMessageBoxDlg(CWnd* pParent = nullptr);

    void SetNoButtonText(const CString& text) { m_strNoText = text; }
    void ShowYesButton(bool show) { m_bShowYes = show; }
    bool IsDontShowAgain() const { return m_bDontShowAgain; }

    CString m_strText;
    CStatic m_text;
    CButton m_dontShowAgain;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void NoteTheBox();

    bool m_bShowYes = true;
    CString m_strNoText;
    bool m_bDontShowAgain = false;
};
