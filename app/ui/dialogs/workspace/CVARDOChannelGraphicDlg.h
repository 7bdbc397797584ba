// How a chart channel is drawn: the device and the channel are shown, the colour is chosen on
// its swatch and read back after IDOK.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOChannelGraphicDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOChannelGraphicDlg(CWnd* pParent = nullptr);

    CString m_strDeviceName;
    CString m_strMacAddress;
    CString m_strChannel;
    CString m_strChannelName;
    CString m_strUnit;
    int m_nColour = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonColour();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

    DECLARE_MESSAGE_MAP()
};
