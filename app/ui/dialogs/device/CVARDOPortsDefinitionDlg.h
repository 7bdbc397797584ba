// "Ports definieren": which of the device's ports 4 to 7 are outputs, 0 or 1 each. The caller
// sets the flags before DoModal and writes them to the device after IDOK; a click on a box
// changes its flag at once, so that "Übernehmen" only closes.
#pragma once

#include "afx/CString.h"
#include "afxwin/gdi/CFont.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOPortsDefinitionDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOPortsDefinitionDlg(CWnd* pParent = nullptr);

    int m_nPort4 = 0;
    int m_nPort5 = 0;
    int m_nPort6 = 0;
    int m_nPort7 = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // A click on a box stores its check state in its flag.
    void OnCheckPort(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    // The info text's bold Arial; it lives as long as the dialog that shows it.
    CFont m_infoFont;
};
