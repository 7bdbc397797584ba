// The waiting times of the device's two field-bus ports in milliseconds (template 646), each
// 0 to 1000; the main frame opens it with the device's values and sends the accepted ones.
#pragma once

#include "afxwin/dialogs/CDialog.h"

class NYXDlgModbusDelay : public CDialog {
public:
    enum { IDD = 646 };

    NYXDlgModbusDelay(int field1Delay, int field2Delay, CWnd* pParent = nullptr);

    int GetField1Delay() const { return m_nField1Delay; }
    int GetField2Delay() const { return m_nField2Delay; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nField1Delay;
    int m_nField2Delay;
};
