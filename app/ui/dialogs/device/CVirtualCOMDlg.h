// The virtual COM port (template 681): the server bridges a serial port of the PC to a bus port
// of the connected device over the open connection. The dialog chooses the ports and the line,
// starts the bridge, counts down while it is idle and stops it when it closes. The settings are
// kept per user in the profile section "VirtualCom".
#pragma once

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CProgressCtrl.h"
#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CVirtualCOMDlg : public CDialog {
public:
    explicit CVirtualCOMDlg(CWnd* pParent);
    ~CVirtualCOMDlg() override;

    // Set by the caller before DoModal; may be null.
    CComPtr<IVardoConnection> m_pConnection;
    // The bridge was started here and not yet stopped.
    bool m_bRunning = false;
    // Milliseconds, 0 to 500.
    int m_nNagleTimeOut = 5;

    // The countdown line for `idleSeconds` of the 300 a bridge may stay idle, from the template's
    // format; "timeout" once they are over.
    static CString CountdownText(const CString& format, int idleSeconds);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter does nothing: the dialog never closes with a bridge left running.
    void OnOK() override {}
    void OnCancel() override { OnButtonClose(); }
    void OnButtonConnect();
    void OnButtonClose();
    void OnButtonHelp();
    void OnPresetMBus();
    void OnPresetModBus();
    void OnPresetAsciiBus();
    void CheckVirtualCom();

private:
    static void StatusTimerProc(HWND hWnd, UINT message, UINT_PTR id, DWORD time);
    void FillLists();
    void ApplyPreset(int devicePort, int baud, int parity);
    void StoreSettings();
    void StopStatusTimer();

    CString m_strCountdownFormat;
    CComboBox m_virtualPorts;
    CComboBox m_devicePorts;
    CComboBox m_baudRates;
    CComboBox m_parities;
    CProgressCtrl m_idleBar;

    DECLARE_MESSAGE_MAP()
};
