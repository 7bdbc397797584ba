#include "app/ui/dialogs/wireless/NYXWirelessReceiverChangeKey.h"

#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOChoiceChannelDlg.h"

#include "afxwin/controls/CEdit.h"
#include "afxwin/window/MessageBox.h"

#include <array>
#include <cstdlib>

namespace {

constexpr std::array<UINT, 4> kOffsetEdits{IDC_NYX_WIRELESS_CK_OFFSET1, IDC_NYX_WIRELESS_CK_OFFSET2,
                                           IDC_NYX_WIRELESS_CK_OFFSET3, IDC_NYX_WIRELESS_CK_OFFSET4};
constexpr std::array<UINT, 4> kFactorEdits{IDC_NYX_WIRELESS_CK_FACTOR1, IDC_NYX_WIRELESS_CK_FACTOR2,
                                           IDC_NYX_WIRELESS_CK_FACTOR3, IDC_NYX_WIRELESS_CK_FACTOR4};

// The columns of the page's device row this dialog reads or writes.
constexpr long kChangeKeyColId = 0;
constexpr long kChangeKeyColAddress = 2;
constexpr long kChangeKeyColProtocol = 3;
constexpr long kChangeKeyColState = 5;
constexpr long kChangeKeyColKey = 11;
constexpr long kChangeKeyColOrigin = 12;
constexpr long kChangeKeyColEventId = 18;

constexpr long kChangeKeyEnOcean = 1;
constexpr long kChangeKeyWirelessMbus = 2;
constexpr long kChangeKeyZigbee = 3;
constexpr double kThousandths = 1000.0;
constexpr int kFactorDecimals = 3;
constexpr char kMaskChar = '*';

long ProtocolCodeOf(const CString& text) {
    if (text == "enOcean")
        return kChangeKeyEnOcean;
    if (text == "wMbus")
        return kChangeKeyWirelessMbus;
    if (text == "Zigbee")
        return kChangeKeyZigbee;
    return 0;
}

CString ThreeDecimals(double value) {
    CString text;
    text.Format("%.3f", value);
    return text;
}

// The number as typed in units of 10^-decimals, truncated towards zero, when it fits 16 bits.
// Read digit by digit, a factor shown as 4.095 goes back as 4095, not as the 4094 of its double;
// the decimal comma that the formatting gives in a comma locale reads as the point.
bool ToInt16(CString text, int decimals, std::int16_t& out) {
    text.Replace(',', '.');
    const long long value = CVARDONumberReader::ToFixedPoint(text, decimals);
    if (value < -32768 || value > 32767)
        return false;
    out = static_cast<std::int16_t>(value);
    return true;
}

} // namespace

BEGIN_MESSAGE_MAP(NYXWirelessReceiverChangeKey, CDialog)
ON_BN_CLICKED(IDC_NYX_WIRELESS_CK_SHOW_KEY, OnBnClickedShowKey)
ON_CBN_DROPDOWN(IDC_NYX_WIRELESS_CK_EVENT_ID, OnCbnDropdownEventId)
END_MESSAGE_MAP()

NYXWirelessReceiverChangeKey::NYXWirelessReceiverChangeKey(CWnd* pParent)
    : CDialog(IDD_NYX_WIRELESS_CHANGE_KEY_DLG, pParent) {}

void NYXWirelessReceiverChangeKey::SetRow(const CTroviListXRow& row, NYXWirelessTableDlg::DataByteScaling* scaling) {
    m_row = row;
    m_pScaling = scaling;
}

BOOL NYXWirelessReceiverChangeKey::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_row.IsValid())
        return FALSE;
    SetDlgItemText(IDC_NYX_WIRELESS_CK_KEY, m_row.GetValue(kChangeKeyColKey));
    SetDlgItemText(IDC_NYX_WIRELESS_CK_ID, m_row.GetValue(kChangeKeyColId));
    SetDlgItemText(IDC_NYX_WIRELESS_CK_ADDRESS, m_row.GetValue(kChangeKeyColAddress));
    SetDlgItemText(IDC_NYX_WIRELESS_CK_DEVICE_TYPE, "not yet");
    SetDlgItemText(IDC_NYX_WIRELESS_CK_PROTOCOL, m_row.GetValue(kChangeKeyColProtocol));
    EnableByProtocol(ProtocolCodeOf(m_row.GetValue(kChangeKeyColProtocol)));
    SetDlgItemText(IDC_NYX_WIRELESS_CK_STATE, m_row.GetValue(kChangeKeyColState));
    // A heard device's row has no event ID yet; its empty number cell would read as 0.
    const bool known = std::atol(m_row.GetValue(kChangeKeyColOrigin)) == 1;
    SetDlgItemText(IDC_NYX_WIRELESS_CK_EVENT_ID, known ? m_row.GetValue(kChangeKeyColEventId) : CString());
    if (m_pScaling != nullptr) {
        for (std::size_t i = 0; i < kFactorEdits.size(); ++i) {
            SetDlgItemText(kFactorEdits[i], ThreeDecimals(m_pScaling->factors[i] / kThousandths));
            SetDlgItemText(kOffsetEdits[i], ThreeDecimals(m_pScaling->offsets[i]));
        }
    }
    return FALSE;
}

void NYXWirelessReceiverChangeKey::EnableByProtocol(long protocol) {
    if (protocol == kChangeKeyZigbee)
        return;
    const BOOL keyEnabled = protocol != kChangeKeyEnOcean ? TRUE : FALSE;
    const BOOL dataEnabled = protocol != kChangeKeyWirelessMbus ? TRUE : FALSE;
    GetDlgItem(IDC_NYX_WIRELESS_CK_KEY)->EnableWindow(keyEnabled);
    GetDlgItem(IDC_NYX_WIRELESS_CK_SHOW_KEY)->EnableWindow(keyEnabled);
    for (std::size_t i = 0; i < kFactorEdits.size(); ++i) {
        GetDlgItem(kFactorEdits[i])->EnableWindow(dataEnabled);
        GetDlgItem(kOffsetEdits[i])->EnableWindow(dataEnabled);
    }
}

void NYXWirelessReceiverChangeKey::OnBnClickedShowKey() {
    auto* key = dynamic_cast<CEdit*>(GetDlgItem(IDC_NYX_WIRELESS_CK_KEY));
    if (key == nullptr)
        return;
    key->SetPasswordChar(IsDlgButtonChecked(IDC_NYX_WIRELESS_CK_SHOW_KEY) == BST_CHECKED ? 0 : kMaskChar);
    key->Invalidate();
}

// Only reachable while the combo is shown; the template hides it.
void NYXWirelessReceiverChangeKey::OnCbnDropdownEventId() {
    CVARDOChoiceChannelDlg chooser;
    CString eventId("0");
    if (chooser.DoModal() == IDOK)
        eventId = vardo::DecimalText(std::atoi(chooser.m_strID));
    SetDlgItemText(IDC_NYX_WIRELESS_CK_EVENT_ID, eventId);
}

// A factor is kept in thousandths in 16 bits, so it must lie within -32.768 and 32.767; an
// offset within the 16-bit range. A number outside would reach the device as another value.
bool NYXWirelessReceiverChangeKey::ReadScaling(NYXWirelessTableDlg::DataByteScaling& scaling) {
    for (std::size_t i = 0; i < kFactorEdits.size(); ++i) {
        CString factor, offset;
        GetDlgItemText(kFactorEdits[i], factor);
        GetDlgItemText(kOffsetEdits[i], offset);
        const UINT refusal = !ToInt16(factor, kFactorDecimals, scaling.factors[i]) ? IDS_NYX_WIRELESS_FACTOR_RANGE
                             : !ToInt16(offset, 0, scaling.offsets[i])             ? IDS_NYX_WIRELESS_OFFSET_RANGE
                                                                                   : 0;
        if (refusal != 0) {
            CString message;
            message.Format(vardo::LoadText(refusal), static_cast<int>(i + 1));
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
            GetDlgItem(refusal == IDS_NYX_WIRELESS_FACTOR_RANGE ? kFactorEdits[i] : kOffsetEdits[i])->SetFocus();
            return false;
        }
    }
    return true;
}

void NYXWirelessReceiverChangeKey::OnOK() {
    if (m_row.IsValid()) {
        NYXWirelessTableDlg::DataByteScaling scaling;
        if (m_pScaling != nullptr && !ReadScaling(scaling))
            return;
        CString key, eventId;
        GetDlgItemText(IDC_NYX_WIRELESS_CK_KEY, key);
        GetDlgItemText(IDC_NYX_WIRELESS_CK_EVENT_ID, eventId);
        m_row.SetValue(kChangeKeyColKey, CComVariant(static_cast<LPCSTR>(key)));
        m_row.SetValue(kChangeKeyColEventId, CComVariant(std::atoi(eventId)));
        if (m_pScaling != nullptr)
            *m_pScaling = scaling;
    }
    CDialog::OnOK();
}
