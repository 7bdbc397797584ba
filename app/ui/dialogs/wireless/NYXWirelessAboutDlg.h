// "Wireless Receiver Info": a short text about the wireless receivers the device drives.
#pragma once

#include "afxwin/dialogs/CDialog.h"

class NYXWirelessAboutDlg : public CDialog {
public:
    explicit NYXWirelessAboutDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
};
