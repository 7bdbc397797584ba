// The properties of one data point of an OPC network: the texts the opener sets, the two rates
// at which the OPC server polls it, and, for a network variable of a device from firmware 2010
// on, a value written into the device's network table. "Beenden" is the only way out; the
// opener takes back the value and the rates however the dialog closed.
#pragma once

#include "afx/CString.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOOpcChannelPropertyDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOOpcChannelPropertyDlg(CWnd* pParent = nullptr);

    CString m_strNetworkName;
    CString m_strNetworkType;
    CString m_strName;
    CString m_strId;
    CString m_strAddress;
    CString m_strUnit;
    CString m_strTypeText; // the type's display name
    CString m_strProgram;
    CString m_strValue;
    CString m_strScanRate;
    CString m_strSamplingRate;
    CString m_strType; // the type name (DEF_…)

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeValue();
    void OnChangeScanRate();
    void OnChangeSamplingRate();
    void OnButtonValueFill();
    void OnButtonRatesFill();

    DECLARE_MESSAGE_MAP()

private:
    // Copies the field into `text` and enables `button` while it is not empty.
    void TakeText(UINT field, CString& text, UINT button);

    CVARDOTroviEdit m_value;
};
