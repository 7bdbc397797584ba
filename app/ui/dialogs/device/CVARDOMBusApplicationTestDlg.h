// "MBus Application - Ausleseergebnis " (template 503) for an M-Bus synchronisation entry:
// "Start" sends the entry's raw telegram (C, A, CI, user data, baud rate, port) once through the
// connected device and shows the reply in hexadecimal. The element page opens it modally with
// the entry once the synchronisation editor accepted its fields.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/dialogs/device/CVARDOBusTestDlg.h"

class CVARDOMbusSyncInstruction;

class CVARDOMBusApplicationTestDlg : public CVARDOBusTestDlg {
public:
    enum { IDD = 503 };

    explicit CVARDOMBusApplicationTestDlg(CWnd* pParent = nullptr);
    ~CVARDOMBusApplicationTestDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDestroy();
    void OnButtonStart();
    DECLARE_MESSAGE_MAP()

private:
    bool Initialize();
    void FillTelegram(IMBusSpecialInstruction& server);

    CEdit m_resultField;
    CEdit m_statusField;
    CEdit m_readTimeField;
    CButton m_startButton;
    CVARDOMbusSyncInstruction* m_pInstruction = nullptr;
};
