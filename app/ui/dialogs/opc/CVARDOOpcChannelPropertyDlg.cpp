/*
 * Shows one OPC data point and, where allowed, sends a typed value to the device. The opener fills
 * the public texts before the dialog opens, and the data exchange puts them into the fields.
 * OnInitDialog then decides once whether a write is possible and records that by setting
 * m_pConnection. The change handlers copy value and rates into their members while the user types,
 * so the opener finds current texts without a confirming button. OnButtonValueFill is the one
 * handler that reaches the device.
 */
#include "app/ui/dialogs/opc/CVARDOOpcChannelPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComVariant.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CVARDOOpcChannelPropertyDlg, CVARDOBaseDlg)
ON_EN_CHANGE(IDC_VARDO_OPC_CHANNEL_VALUE, OnChangeValue)
ON_EN_CHANGE(IDC_VARDO_OPC_SCAN_RATE, OnChangeScanRate)
ON_EN_CHANGE(IDC_VARDO_OPC_SAMPLING_RATE, OnChangeSamplingRate)
ON_BN_CLICKED(IDC_VARDO_OPC_VALUE_FILL, OnButtonValueFill)
ON_BN_CLICKED(IDC_VARDO_OPC_RATES_FILL, OnButtonRatesFill)
END_MESSAGE_MAP()

namespace {
constexpr int kValuePlaces = 6;
// Network variables are written from this firmware on.
constexpr int kWritableNetworkVariableFirmware = 2010;
// Table IDs up to this one are not written.
constexpr long kHighestUnwrittenTableId = 1000;
constexpr long kHighestTableId = 65535;
} // namespace

CVARDOOpcChannelPropertyDlg::CVARDOOpcChannelPropertyDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_OPC_CHANNEL_PROPERTY_DLG, pParent) {}

void CVARDOOpcChannelPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_OPC_NETWORK_NAME, m_strNetworkName);
    DDX_Text(pDX, IDC_VARDO_OPC_NETWORK_TYPE, m_strNetworkType);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_ID, m_strId);
    DDX_Text(pDX, IDC_VARDO_OPC_CHANNEL_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_UNIT, m_strUnit);
    DDX_Text(pDX, IDC_VARDO_OPC_CHANNEL_TYPE, m_strTypeText);
    DDX_Text(pDX, IDC_VARDO_OPC_CHANNEL_PROGRAM, m_strProgram);
    DDX_Text(pDX, IDC_VARDO_OPC_CHANNEL_VALUE, m_strValue);
    DDX_Text(pDX, IDC_VARDO_OPC_SCAN_RATE, m_strScanRate);
    DDX_Text(pDX, IDC_VARDO_OPC_SAMPLING_RATE, m_strSamplingRate);
}

BOOL CVARDOOpcChannelPropertyDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOOpcChannelPropertyDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        // The value field is subclassed before the base call, because that call runs the data
        // exchange and the text should land in a control already set up for decimals.
        m_value.SubclassDlgItem(IDC_VARDO_OPC_CHANNEL_VALUE, this, EDT_DECIMAL);
        m_value.SetType(EDT_DECIMAL, kValuePlaces);
        CVARDOBaseDlg::OnInitDialog();
        // Three conditions must hold: the type name matches regardless of case, a view exists, and
        // its firmware is at least 2010. Firmware 2009 leaves the connection unassigned here.
        // OnButtonValueFill tests only m_pConnection, so this is the place where type and firmware
        // are enforced.
        const bool writable = m_strType.CompareNoCase("DEF_NETWORK_VARIABLE") == 0 && m_pView != nullptr &&
                              m_pView->GetFirmwareNumber() >= kWritableNetworkVariableFirmware;
        if (writable && m_pDoc != nullptr)
            m_pConnection = m_pDoc->GetConnection();
        const BOOL connected = m_pConnection != nullptr;
        m_value.EnableWindow(connected);
        if (CWnd* fill = GetDlgItem(IDC_VARDO_OPC_VALUE_FILL))
            fill->EnableWindow(connected);
        return TRUE;
    });
}

void CVARDOOpcChannelPropertyDlg::TakeText(UINT field, CString& text, UINT button) {
    GetDlgItemText(field, text);
    if (CWnd* target = GetDlgItem(button))
        target->EnableWindow(!text.IsEmpty());
}

void CVARDOOpcChannelPropertyDlg::OnChangeValue() {
    TakeText(IDC_VARDO_OPC_CHANNEL_VALUE, m_strValue, IDC_VARDO_OPC_VALUE_FILL);
}

void CVARDOOpcChannelPropertyDlg::OnChangeScanRate() {
    TakeText(IDC_VARDO_OPC_SCAN_RATE, m_strScanRate, IDC_VARDO_OPC_RATES_FILL);
}

void CVARDOOpcChannelPropertyDlg::OnChangeSamplingRate() {
    TakeText(IDC_VARDO_OPC_SAMPLING_RATE, m_strSamplingRate, IDC_VARDO_OPC_RATES_FILL);
}

// Takes both rates from their fields once more; nothing is sent to the device here, the opener
// reads the members.
void CVARDOOpcChannelPropertyDlg::OnButtonRatesFill() {
    OnChangeScanRate();
    OnChangeSamplingRate();
}

void CVARDOOpcChannelPropertyDlg::OnButtonValueFill() {
    vardo::Guarded("CVARDOOpcChannelPropertyDlg::OnButtonValueFill", [&] {
        if (m_strId.IsEmpty()) {
            vardo::LogFailure("CVARDOOpcChannelPropertyDlg::OnButtonValueFill - Empty channel ID");
            return;
        }
        GetDlgItemText(IDC_VARDO_OPC_CHANNEL_VALUE, m_strValue);
        // atol gives 0 for text without a leading number, which then falls under the lower limit.
        // So "abc" and "1000" end here without a log entry, "1001" and "65535" are written, and
        // "65536" is logged and refused before the cast to USHORT could turn it into 0.
        const long tableId = std::atol(m_strId.GetString());
        if (m_pConnection == nullptr || tableId <= kHighestUnwrittenTableId)
            return;
        // The device takes a 16-bit table ID; a larger one would name another variable.
        if (tableId > kHighestTableId) {
            vardo::LogFailure("CVARDOOpcChannelPropertyDlg::OnButtonValueFill - Channel ID out of range: " + m_strId);
            return;
        }
        const VARIANT id = m_variant.FromUShort(static_cast<USHORT>(tableId));
        const VARIANT value = m_variant.FromFloat(static_cast<float>(std::atof(m_strValue.GetString())));
        // The write counts as done only if the call succeeds and the returned value is also true;
        // either one failing is logged.
        CComVariant result;
        if (FAILED(m_pConnection->SetNetworkTableValue(id, value, &result)) || !m_variant.ToBool(result))
            vardo::LogFailure("CVARDOOpcChannelPropertyDlg::OnButtonValueFill - Failed to set network variable value");
    });
}
