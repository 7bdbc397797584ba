#include "app/ui/dialogs/buses/CVARDOCLBusConfigDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOBusEditorRules.h"
#include "app/ui/dialogs/buses/CVARDOCLBusExtendedSettingsDlg.h"
#include "app/ui/dialogs/buses/CVARDOCLBusObisSelectionDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <cstdlib>
#include <span>

namespace {

using CLBusItem = CVARDOCLBusConfigDlg::Item;

constexpr CLBusItem kCLBusPorts[] = {{"MBus", 0, 0}, {"Field 1/RS485", 0, 1}, {"Field 2", 0, 2}};
constexpr CLBusItem kCLBusBaudRates[] = {{"300", 0, 300},       {"600", 0, 600},       {"1200", 0, 1200},
                                         {"2400", 0, 2400},     {"4800", 0, 4800},     {"9600", 0, 9600},
                                         {"19200", 0, 19200},   {"38400", 0, 38400},   {"57600", 0, 57600},
                                         {"115200", 0, 115200}, {"230400", 0, 230400}};
constexpr CLBusItem kCLBusDataBits[] = {{"7", 0, 1}, {"8", 0, 0}};
constexpr CLBusItem kCLBusParities[] = {{nullptr, 10, 1}, {nullptr, 11, 2}, {nullptr, 12, 0}, {nullptr, 13, 3}};

constexpr int kCLBusAddressLimit = 32;
constexpr int kCLBusPasswordLimit = 8;

// A transformer ratio: its edit, its name in the log, its message and its field.
struct CLBusRatio {
    int control;
    const char* name;
    UINT message;
    CString (CVARDOCLBusInstruction::*get)() const;
    void (CVARDOCLBusInstruction::*set)(CString);
};

constexpr CLBusRatio kCLBusRatios[] = {
    {IDC_VARDO_CLBUS_U1, "U1", 55, &CVARDOCLBusInstruction::GetU1, &CVARDOCLBusInstruction::SetU1},
    {IDC_VARDO_CLBUS_U2, "U2", 56, &CVARDOCLBusInstruction::GetU2, &CVARDOCLBusInstruction::SetU2},
    {IDC_VARDO_CLBUS_I1, "I1", 57, &CVARDOCLBusInstruction::GetI1, &CVARDOCLBusInstruction::SetI1},
    {IDC_VARDO_CLBUS_I2, "I2", 58, &CVARDOCLBusInstruction::GetI2, &CVARDOCLBusInstruction::SetI2}};

void FillCLBusCombo(CComboBox& combo, std::span<const CLBusItem> items) {
    combo.ResetContent();
    for (const CLBusItem& item : items) {
        const int at = combo.AddString(item.text != nullptr ? CString(item.text) : vardo::LoadText(item.textId));
        combo.SetItemData(at, item.data);
    }
}

// The item whose data the stored text names; none when no item has it.
void SelectCLBusData(CComboBox& combo, const CString& stored) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(stored, &end, 10);
    const bool number = !stored.IsEmpty() && end != nullptr && *end == '\0';
    combo.SetCurSel(-1);
    for (int at = 0; number && at < combo.GetCount(); ++at)
        if (combo.GetItemData(at) == value) {
            combo.SetCurSel(at);
            return;
        }
}

// A stored value that no item showed stays as it was.
void StoreCLBusData(const CComboBox& combo, CVARDOCLBusInstruction& instruction,
                    void (CVARDOCLBusInstruction::*set)(CString)) {
    const int at = combo.GetCurSel();
    if (at < 0)
        return;
    CString text;
    text.Format("%u", static_cast<unsigned>(combo.GetItemData(at)));
    (instruction.*set)(text);
}

CString TrimmedText(const CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text.Trim();
}

} // namespace

const CVARDOCLBusConfigDlg::ListField CVARDOCLBusConfigDlg::kListFields[] = {
    {&CVARDOCLBusConfigDlg::m_comboPort, kCLBusPorts, &CVARDOCLBusInstruction::GetPort,
     &CVARDOCLBusInstruction::SetPort},
    {&CVARDOCLBusConfigDlg::m_comboBaud, kCLBusBaudRates, &CVARDOCLBusInstruction::GetBaudRate,
     &CVARDOCLBusInstruction::SetBaudRate},
    {&CVARDOCLBusConfigDlg::m_comboDataBits, kCLBusDataBits, &CVARDOCLBusInstruction::GetDataBits,
     &CVARDOCLBusInstruction::SetDataBits},
    {&CVARDOCLBusConfigDlg::m_comboParity, kCLBusParities, &CVARDOCLBusInstruction::GetParity,
     &CVARDOCLBusInstruction::SetParity},
};

BEGIN_MESSAGE_MAP(CVARDOCLBusConfigDlg, CVARDOInstructionEditorDlg)
ON_BN_CLICKED(IDC_VARDO_CLBUS_OBIS, OnBnClickedButtonClbusObis)
ON_BN_CLICKED(IDC_VARDO_CLBUS_EXTENDED, OnBnClickedButtonClbusExtendedSettings)
END_MESSAGE_MAP()

CVARDOCLBusConfigDlg::CVARDOCLBusConfigDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOCLBusConfigDlg") {
    Create(IDD, pParent);
}

void CVARDOCLBusConfigDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CLBUS_PORT, m_comboPort);
    DDX_Control(pDX, IDC_VARDO_CLBUS_BAUD, m_comboBaud);
    DDX_Control(pDX, IDC_VARDO_CLBUS_DATABITS, m_comboDataBits);
    DDX_Control(pDX, IDC_VARDO_CLBUS_PARITY, m_comboParity);
}

BOOL CVARDOCLBusConfigDlg::Initialize() {
    for (const ListField& list : kListFields)
        FillCLBusCombo(this->*list.combo, list.items);
    m_bReady = true;
    return TRUE;
}

bool CVARDOCLBusConfigDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOCLBusConfigDlg::UpdateEditField", false, [&] {
        m_pInstruction = EntryInstruction<CVARDOCLBusInstruction>("Invalid CLBus instruction");
        if (m_pInstruction == nullptr)
            return false;
        m_copy = *m_pInstruction;
        LoadControls();
        return true;
    });
}

void CVARDOCLBusConfigDlg::LoadControls() {
    if (!m_bReady)
        return;
    SetDlgItemText(IDC_VARDO_CLBUS_ADDRESS, m_copy.GetClAdr());
    SetDlgItemText(IDC_VARDO_CLBUS_PASSWORD, m_copy.GetClPw());
    for (const ListField& list : kListFields)
        SelectCLBusData(this->*list.combo, (m_copy.*list.get)());
    for (const CLBusRatio& ratio : kCLBusRatios)
        SetDlgItemText(ratio.control, (m_copy.*ratio.get)());
}

void CVARDOCLBusConfigDlg::StoreControls() {
    if (!m_bReady)
        return;
    CString text;
    GetDlgItemText(IDC_VARDO_CLBUS_ADDRESS, text);
    m_copy.SetClAdr(text);
    GetDlgItemText(IDC_VARDO_CLBUS_PASSWORD, text);
    m_copy.SetClPw(text);
    for (const ListField& list : kListFields)
        StoreCLBusData(this->*list.combo, m_copy, list.set);
    m_copy.SetClLastGang("0");
    for (const CLBusRatio& ratio : kCLBusRatios)
        (m_copy.*ratio.set)(TrimmedText(*this, ratio.control));
}

// The password never reaches the log, and the message shows it masked: it is a secret of the
// meter, and the log and screen are read by others.
bool CVARDOCLBusConfigDlg::CheckData(bool show) {
    return vardo::Guarded("CVARDOCLBusConfigDlg::CheckData", false, [&] {
        CStringArray messages;
        bool valid = true;
        CString address;
        GetDlgItemText(IDC_VARDO_CLBUS_ADDRESS, address);
        if (address.GetLength() > kCLBusAddressLimit) {
            valid = false;
            if (show) {
                CString line;
                line.Format("CVARDOCLBusConfigDlg::CheckData - address '%s' exceeds the maximum length of %d characters",
                            address.GetString(), kCLBusAddressLimit);
                vardo::LogFailure(line);
                CString message;
                message.Format(vardo::LoadText(IDS_VARDO_ADDRESS_TOO_LONG), address.GetString(), kCLBusAddressLimit);
                messages.Add(message);
            }
        }
        CString password;
        GetDlgItemText(IDC_VARDO_CLBUS_PASSWORD, password);
        if (password.GetLength() > kCLBusPasswordLimit) {
            valid = false;
            if (show) {
                CString line;
                line.Format("CVARDOCLBusConfigDlg::CheckData - password exceeds the maximum length of %d characters",
                            kCLBusPasswordLimit);
                vardo::LogFailure(line);
                CString message;
                message.Format(vardo::LoadText(IDS_VARDO_PASSWORD_TOO_LONG),
                               CString('*', password.GetLength()).GetString(), kCLBusPasswordLimit);
                messages.Add(message);
            }
        }
        for (const CLBusRatio& ratio : kCLBusRatios) {
            const CString text = TrimmedText(*this, ratio.control);
            if (CVARDOBusEditorRules::IsValidRatio(text))
                continue;
            valid = false;
            if (!show)
                continue;
            CString line;
            line.Format("CVARDOCLBusConfigDlg::CheckData - invalid %s '%s'", ratio.name, text.GetString());
            vardo::LogFailure(line);
            CString message;
            message.Format(vardo::LoadText(ratio.message), text.GetString());
            messages.Add(message);
        }
        if (show && messages.GetSize() > 0) {
            CString joined;
            for (INT_PTR at = 0; at < messages.GetSize(); ++at)
                joined += (at > 0 ? "\n\n" : "") + messages[at];
            IVARDOProgramView::ShowNotice(joined, this);
        }
        return valid;
    });
}

bool CVARDOCLBusConfigDlg::ReadEditField() {
    return vardo::Guarded("CVARDOCLBusConfigDlg::ReadEditField", false, [&] {
        if (!CheckData(false))
            return false;
        if (m_pInstruction == nullptr) {
            LogEditorFailure("ReadEditField", "Invalid CLBus instruction");
            return false;
        }
        StoreControls();
        *m_pInstruction = m_copy;
        return true;
    });
}

BOOL CVARDOCLBusConfigDlg::TestProperty() {
    return vardo::Guarded("CVARDOCLBusConfigDlg::TestProperty", FALSE, [&]() -> BOOL {
        if (!CheckData(true) || !ReadEditField())
            return FALSE;
        *m_pInstruction = m_copy;
        return TRUE;
    });
}

void CVARDOCLBusConfigDlg::OnBnClickedButtonClbusObis() {
    vardo::Guarded("CVARDOCLBusConfigDlg::OnBnClickedButtonClbusObis", [&] {
        const auto mask = static_cast<DWORD>(std::strtoul(m_copy.GetObisFlags(), nullptr, 10));
        CVARDOCLBusObisSelectionDlg dialog(mask, this);
        if (dialog.DoModal() != IDOK)
            return;
        CString text;
        text.Format("%u", static_cast<unsigned>(dialog.m_dwObisFlags));
        m_copy.SetObisFlags(text);
    });
}

void CVARDOCLBusConfigDlg::OnBnClickedButtonClbusExtendedSettings() {
    vardo::Guarded("CVARDOCLBusConfigDlg::OnBnClickedButtonClbusExtendedSettings", [&] {
        const auto flags = static_cast<BYTE>(std::atoi(m_copy.GetFlags()) & 0xFF);
        CVARDOCLBusExtendedSettingsDlg dialog(flags, this);
        if (dialog.DoModal() != IDOK)
            return;
        CString text;
        text.Format("%u", static_cast<unsigned>(dialog.m_nFlags));
        m_copy.SetFlags(text);
    });
}

void CVARDOCLBusConfigDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}
