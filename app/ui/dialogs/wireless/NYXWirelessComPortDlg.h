// "Konfiguration der COMPorts": for the device's ports "Mbus", "Field1" and "Field2", whether a
// wireless receiver is active there, its radio protocol, and the port's baud rate and data
// format, read from the device and set on it as one port table. Nothing is sent but by
// "Comports setzen"; OK only closes.
#pragma once

#include "afx/CString.h"
#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class NYXWirelessComPortDlg : public CDialog {
public:
    // `connection` is the document's current connection, possibly empty.
    NYXWirelessComPortDlg(IVardoConnection* connection, CWnd* pParent = nullptr);

    bool ReadConfigFromDevice();
    bool SetConfigData();

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedBtnRead();
    void OnBnClickedBtnSave();

    DECLARE_MESSAGE_MAP()

    CComPtr<IVardoConnection> m_pConnection;
    CComPtr<INYXWirelessReceiver> m_pReceiver;
    // The table last read: what it carries beyond the rows' fields goes back as it came.
    CComPtr<INYXWirelessConfigData> m_pTable;

private:
    BOOL InitDialogFields();
    void EnableControls(bool on);
    void SetStatus(UINT textId);
    // The list entry the combo shows: its selection, or an entry equal to the typed text; -1
    // after telling the user that the text is none.
    int ChosenEntry(UINT comboId, const char* rowName);
};
