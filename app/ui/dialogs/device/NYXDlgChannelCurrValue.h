// The current value of one program entry in the connected device (template 631): the caller sets
// the entry's ID, name and unit before DoModal; the value is read when the dialog opens and on
// "Aktualisieren", and "Übertragen" writes the typed value into the device.
#pragma once

#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class NYXDlgChannelCurrValue : public CDialog {
public:
    NYXDlgChannelCurrValue(CComPtr<IVardoConnection> connection, CWnd* pParent);

    CString m_strId;
    CString m_strName;
    CString m_strUnit;
    // The PC's time of the last read request, "%d.%m.%Y %H:%M:%S".
    CString m_strReadTime;
    // "Keine Fehler" after a read that gave a number or a write the device took, else "Fehler".
    CString m_strStatus;
    // The value as "%f", or what the user typed.
    CString m_strValue;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonRefresh();
    void OnButtonTransfer();

private:
    bool WriteValue(double value);

    CComPtr<IVardoConnection> m_pConnection;

    DECLARE_MESSAGE_MAP()
};
