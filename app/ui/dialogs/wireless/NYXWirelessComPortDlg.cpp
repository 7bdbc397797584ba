#include "app/ui/dialogs/wireless/NYXWirelessComPortDlg.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/Log.h"

#include <array>
#include <span>

namespace {

struct PortRow {
    const char* name;
    BYTE port;
    UINT protocol;
    UINT baud;
    UINT format;
    UINT active;
};
constexpr std::array<PortRow, 3> kPortRows{{
    {"Mbus", 1, IDC_NYX_WIRELESS_MBUS_PROTOCOL, IDC_NYX_WIRELESS_MBUS_BAUD, IDC_NYX_WIRELESS_MBUS_FORMAT,
     IDC_NYX_WIRELESS_MBUS_ACTIVE},
    {"Field1", 2, IDC_NYX_WIRELESS_FIELD1_PROTOCOL, IDC_NYX_WIRELESS_FIELD1_BAUD, IDC_NYX_WIRELESS_FIELD1_FORMAT,
     IDC_NYX_WIRELESS_FIELD1_ACTIVE},
    {"Field2", 3, IDC_NYX_WIRELESS_FIELD2_PROTOCOL, IDC_NYX_WIRELESS_FIELD2_BAUD, IDC_NYX_WIRELESS_FIELD2_FORMAT,
     IDC_NYX_WIRELESS_FIELD2_ACTIVE},
}};

// The codes are the list positions; a protocol's code is its position + 1. The baud list ends
// with 115200 (code 6), so that a port read at that rate is written back as read.
constexpr const char* kProtocols[] = {"enOcean", "wMbus", "Zigbee"};
constexpr const char* kBaudRates[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
constexpr const char* kDataFormats[] = {"8N1", "8E1", "8O1"};

constexpr BYTE kActive = 1;

CComVariant PortByte(int value) {
    CComVariant byte(static_cast<int>(value));
    com::ThrowIfFailed(byte.ChangeType(VT_UI1));
    return byte;
}

int PortNumber(VARIANT& value) {
    CComVariant number;
    return SUCCEEDED(VariantChangeType(&number, &value, 0, VT_I4)) ? static_cast<int>(number.lVal) : -1;
}

} // namespace

BEGIN_MESSAGE_MAP(NYXWirelessComPortDlg, CDialog)
ON_BN_CLICKED(IDC_NYX_WIRELESS_READ_PORTS, OnBnClickedBtnRead)
ON_BN_CLICKED(IDC_NYX_WIRELESS_SET_PORTS, OnBnClickedBtnSave)
END_MESSAGE_MAP()

NYXWirelessComPortDlg::NYXWirelessComPortDlg(IVardoConnection* connection, CWnd* pParent)
    : CDialog(IDD_NYX_WIRELESS_COMPORT_DLG, pParent), m_pConnection(connection) {
    m_pConnection.QueryInterface(&m_pReceiver);
}

BOOL NYXWirelessComPortDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogFields();
    if (ReadConfigFromDevice())
        EnableControls(true);
    return FALSE;
}

BOOL NYXWirelessComPortDlg::InitDialogFields() {
    return vardo::Guarded("NYXWirelessComPortDlg::InitDialogFields", FALSE, [&]() -> BOOL {
        const auto fill = [this](UINT id, std::span<const char* const> texts) {
            if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id))) {
                CVARDOComboTexts::Fill(*combo, texts);
                combo->SetCurSel(0);
            }
        };
        for (const PortRow& row : kPortRows) {
            fill(row.protocol, kProtocols);
            fill(row.baud, kBaudRates);
            fill(row.format, kDataFormats);
        }
        EnableControls(false);
        if (m_pConnection == nullptr) {
            GetDlgItem(IDC_NYX_WIRELESS_READ_PORTS)->EnableWindow(FALSE);
            GetDlgItem(IDC_NYX_WIRELESS_SET_PORTS)->EnableWindow(FALSE);
            SetStatus(IDS_NYX_WIRELESS_NO_CONNECTION);
        }
        return TRUE;
    });
}

void NYXWirelessComPortDlg::EnableControls(bool on) {
    for (const PortRow& row : kPortRows)
        for (UINT id : {row.protocol, row.active, row.baud, row.format})
            GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
}

void NYXWirelessComPortDlg::SetStatus(UINT textId) {
    SetDlgItemText(IDC_NYX_WIRELESS_STATUS, vardo::LoadText(textId));
}

bool NYXWirelessComPortDlg::ReadConfigFromDevice() {
    if (m_pReceiver == nullptr) {
        zuk::LogLine(zuk::CMonitor::Error, "NYXWirelessComPortDlg::ReadConfigFromDevice - no connection available");
        return false;
    }
    return vardo::Guarded("NYXWirelessComPortDlg::ReadConfigFromDevice", false, [&]() -> bool {
        CComPtr<INYXWirelessConfigData> table;
        com::ThrowIfFailed(m_pReceiver->GetWirelessConfigTable(&table));
        if (table == nullptr)
            return false;
        for (int position = 0; position < static_cast<int>(kPortRows.size()); ++position) {
            CComVariant port, protocol, status, baud, format;
            com::ThrowIfFailed(table->GetValueAt(CComVariant(position), &port, &protocol, &status, &baud, &format));
            // The port number chooses the row; positions are not tied to rows.
            for (const PortRow& row : kPortRows) {
                if (PortNumber(port) != row.port)
                    continue;
                SendDlgItemMessage(row.protocol, CB_SETCURSEL, static_cast<WPARAM>(PortNumber(protocol) - 1));
                SendDlgItemMessage(row.baud, CB_SETCURSEL, static_cast<WPARAM>(PortNumber(baud)));
                SendDlgItemMessage(row.format, CB_SETCURSEL, static_cast<WPARAM>(PortNumber(format)));
                CheckDlgButton(row.active, PortNumber(status) == kActive ? BST_CHECKED : BST_UNCHECKED);
            }
        }
        m_pTable = table;
        Invalidate();
        return true;
    });
}

int NYXWirelessComPortDlg::ChosenEntry(UINT comboId, const char* rowName) {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(comboId));
    if (combo == nullptr)
        return -1;
    if (const int selected = combo->GetCurSel(); selected >= 0)
        return selected;
    CString typed;
    combo->GetWindowText(typed);
    if (const int listed = combo->FindStringExact(-1, typed); listed >= 0)
        return listed;
    CString refusal;
    refusal.Format(vardo::LoadText(IDS_NYX_WIRELESS_NOT_AN_ENTRY), static_cast<LPCSTR>(typed), rowName);
    AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
    return -1;
}

bool NYXWirelessComPortDlg::SetConfigData() {
    if (m_pReceiver == nullptr)
        return false;
    return vardo::Guarded("NYXWirelessComPortDlg::SetConfigData", false, [&]() -> bool {
        // Every row is checked before anything is sent: a text that is no entry sends nothing.
        std::array<std::array<int, 4>, kPortRows.size()> chosen{};
        for (std::size_t i = 0; i < kPortRows.size(); ++i) {
            const PortRow& row = kPortRows[i];
            for (const auto& [slot, id] :
                 {std::pair{0, row.protocol}, std::pair{1, row.baud}, std::pair{2, row.format}})
                if ((chosen[i][static_cast<std::size_t>(slot)] = ChosenEntry(id, row.name)) < 0)
                    return false;
            chosen[i][3] = IsDlgButtonChecked(row.active) == BST_CHECKED ? kActive : 0;
        }
        CComPtr<INYXWirelessConfigData> table = m_pTable;
        if (table == nullptr)
            com::ThrowIfFailed(table.CoCreateInstance(CLSID_NYXWirelessConfigData, nullptr, CLSCTX_ALL));
        for (std::size_t i = 0; i < kPortRows.size(); ++i)
            com::ThrowIfFailed(table->SetValueAt(CComVariant(static_cast<int>(i)), PortByte(kPortRows[i].port),
                                                 PortByte(chosen[i][0] + 1), PortByte(chosen[i][3]),
                                                 PortByte(chosen[i][1]), PortByte(chosen[i][2])));
        // S_FALSE: the device did not take the table.
        return com::ThrowIfFailed(m_pReceiver->SetWirelessConfigTable(table)) == S_OK;
    });
}

void NYXWirelessComPortDlg::OnBnClickedBtnRead() {
    vardo::Guarded("NYXWirelessComPortDlg::OnBnClickedBtnRead", [&] {
        CWaitCursor wait;
        SetStatus(IDS_NYX_WIRELESS_READING_CONFIG);
        const bool read = ReadConfigFromDevice();
        SetStatus(read ? IDS_NYX_WIRELESS_READ : IDS_NYX_WIRELESS_NOT_READ);
        EnableControls(read);
    });
}

void NYXWirelessComPortDlg::OnBnClickedBtnSave() {
    vardo::Guarded("NYXWirelessComPortDlg::OnBnClickedBtnSave", [&] {
        CWaitCursor wait;
        SetStatus(IDS_NYX_WIRELESS_WRITING_CONFIG);
        SetStatus(SetConfigData() ? IDS_NYX_WIRELESS_WRITTEN : IDS_NYX_WIRELESS_WRITE_FAILED);
    });
}
