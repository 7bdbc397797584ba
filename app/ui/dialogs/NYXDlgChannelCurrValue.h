// The current value of one program entry in the connected device (template 631): the caller sets
// the entry's ID, name and unit before DoModal; the value is read when the dialog opens. Writing
// a value to the device comes with the device dialogs.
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
    // "Keine Fehler" after a read that gave a number, else "Fehler"; the value as "%f".
    CString m_strStatus;
    CString m_strValue;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonRefresh();

private:
    CComPtr<IVardoConnection> m_pConnection;
};
