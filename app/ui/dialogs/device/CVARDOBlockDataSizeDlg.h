// "Datenblockgrösse": the size of the device's data blocks in kByte (0 to 32). The caller sets
// m_nBlockSize before DoModal and reads it after IDOK; the device itself counts half-kilobytes.
#pragma once

#include "afxwin/dialogs/CDialog.h"

class CVARDOBlockDataSizeDlg : public CDialog {
public:
    static constexpr int kMaxBlockSize = 32;

    explicit CVARDOBlockDataSizeDlg(CWnd* pParent = nullptr);

    int m_nBlockSize = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeEditBlockSize();

    DECLARE_MESSAGE_MAP()
};
