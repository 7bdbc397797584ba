// The options of the device's automatic documentation (template 624): the column separator and
// which parts are written. OK can be pressed only while at least one part is chosen. Every
// opening starts from the defaults; the caller reads the separator text and the five switches
// after IDOK.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

#include <array>

class CVARDOAutoDocExportDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOAutoDocExportDlg(CWnd* pParent = nullptr);

    // The chosen separator as the list shows it ("Tab", "Strichpunkt", "Leerzeichen").
    CString m_strSeparator;
    int m_bPrograms = 1;
    int m_bConfiguration = 1;
    int m_bCalibration = 1;
    int m_bNetworkVariables = 1;
    int m_bGlobalVariables = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Fills the separator list, chooses its first entry and checks the parts from the switches.
    BOOL Inialize();
    // The switches from the check boxes; OK is enabled while one is set.
    BOOL CheckButtonState();
    void OnSelchangeSeparator();
    void OnClickPart(UINT part);

    DECLARE_MESSAGE_MAP()

private:
    // The five switches, in the order of the check boxes.
    std::array<int*, 5> Switches();

    CComboBox m_separator;
};
