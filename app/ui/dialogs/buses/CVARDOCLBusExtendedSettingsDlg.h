// How a CL-Bus meter is read (template 686): five read-out modes as one radio group, opened on the
// mode the instruction's flags choose and giving back the flags of the chosen mode on OK.
#pragma once

#include "afxwin/dialogs/CDialog.h"
#include "win/WinTypes.h"

class CVARDOCLBusExtendedSettingsDlg : public CDialog {
public:
    CVARDOCLBusExtendedSettingsDlg(BYTE flags, CWnd* pParent);

    // The flags given, and after OK those of the chosen mode (0 when none is ticked).
    BYTE m_nFlags;
    // The ticked radio button, -1 for none.
    int m_nMode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
