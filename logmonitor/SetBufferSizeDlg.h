// The buffer-size dialog (dialog 130): the number of characters the monitor keeps, 50 to
// 2,000,000, checked by the class library's range check.
#pragma once

#include "afxwin/dialogs/CDialog.h"

class SetBufferSizeDlg : public CDialog {
public:
    explicit SetBufferSizeDlg(CWnd* pParent = nullptr);

    int m_nBufferSize = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
