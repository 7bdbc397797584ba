// The assistant's modem connection page (template 501, "Modem/Seriell"): the device's number and
// password, the local serial port and its rate, and the modem's initialisation.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/assistant/CVARDOConnectionBasePropPage.h"

class CVARDOConnectionModemPropPage : public CVARDOConnectionBasePropPage {
    DECLARE_DYNCREATE(CVARDOConnectionModemPropPage)
public:
    static constexpr int kPorts = 16;

    CVARDOConnectionModemPropPage();

    // The number of a port name "COM<n>" (any case); 0 for another name.
    static int PortNumberOf(const CString& portName);

    CString m_strPhone;
    CString m_strPassword;
    CString m_strPortName;
    CString m_strBaud;
    CString m_strModemInit = "ATX3";
    CStringArray m_bauds;
    CStringArray m_portNames;
    CComboBox m_port;
    CComboBox m_baud;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void ReadFields() override;
    bool HasKeyMembers() const override;
    CComPtr<IVardoConnection> Connect() override;
    void WriteRecord(CVARDOConnection& record) const override;
    bool PrepareFields() override;
    void OnDestroyFields() override;
    void OnSelChangePort();
    void OnSelChangeBaud();
    DECLARE_MESSAGE_MAP()

private:
    // The selected entry's text into `text`; left as it is without a selection.
    static void ReadSelection(const CComboBox& list, CString& text);
};
