// The modal dialog "Eintrag ändern" over one device row of the known-device page: the entry's
// key, the offsets and factors of its four data bytes and its event ID. It writes into the row
// and the row's scaling; nothing goes to the device here.
#pragma once

#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/wireless/NYXWirelessTableDlg.h"

#include "afxwin/dialogs/CDialog.h"

class NYXWirelessReceiverChangeKey : public CDialog {
public:
    explicit NYXWirelessReceiverChangeKey(CWnd* pParent = nullptr);

    // The row to edit with the page's scaling of it; both outlive the dialog.
    void SetRow(const CTroviListXRow& row, NYXWirelessTableDlg::DataByteScaling* scaling);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBnClickedShowKey();
    void OnCbnDropdownEventId();
    void EnableByProtocol(long protocol);

    DECLARE_MESSAGE_MAP()

private:
    // The four data bytes' numbers as typed, false (with its message shown) when one is out of range.
    bool ReadScaling(NYXWirelessTableDlg::DataByteScaling& scaling);

    CTroviListXRow m_row;
    NYXWirelessTableDlg::DataByteScaling* m_pScaling = nullptr;
};
