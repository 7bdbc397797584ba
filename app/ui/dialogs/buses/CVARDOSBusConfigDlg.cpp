#include "app/ui/dialogs/buses/CVARDOSBusConfigDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOSBusValueDlg.h"

#include <cstdlib>
#include <span>

namespace {

using SBusItem = CVARDOSBusConfigDlg::Item;

// One bit per rate: the device's baud code.
constexpr SBusItem kSBusBaudRates[] = {{"300", 1},   {"600", 2},   {"1200", 4},   {"2400", 8},
                                       {"4800", 16}, {"9600", 32}, {"19200", 64}, {"38400", 128}};
constexpr SBusItem kSBusModes[] = {{"Data", 0}, {"Parity", 1}, {"Break", 2}};
constexpr SBusItem kSBusAddresses[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
                                       {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}};
constexpr SBusItem kSBusDataCounts[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}};
// The PCD commands the device sends; 8, 9 and 16 to 19 are none of them.
constexpr SBusItem kSBusCommands[] = {
    {"0x00 : Read Counter", 0},
    {"0x01 : Read Display Register", 1},
    {"0x02 : Read Flag", 2},
    {"0x03 : Read Input", 3},
    {"0x04 : Read Real Time Clock", 4},
    {"0x05 : Read Output", 5},
    {"0x06 : Read Register", 6},
    {"0x07 : Read Timer", 7},
    {"0x0A : Write Counter", 10},
    {"0x0B : Write Flag", 11},
    {"0x0C : Write Real Time Clock", 12},
    {"0x0D : Write Output", 13},
    {"0x0E : Write Register", 14},
    {"0x0F : Write Timer", 15},
    {"0x14 : Read Status RS0", 20},
    {"0x15 : Read Status RS1", 21},
    {"0x16 : Read Status RS2", 22},
    {"0x17 : Read Status RS3", 23},
    {"0x18 : Read Status RS4", 24},
    {"0x19 : Read Status RS5", 25},
    {"0x1A : Read Status RS6", 26},
    {"0x1B : Read Status RS7", 27},
};
constexpr char kSBusDefaultBaud[] = "9600";
constexpr int kSBusHysteresisPlaces = 3;

void FillSBusCombo(CComboBox& combo, std::span<const SBusItem> items) {
    combo.ResetContent();
    for (const SBusItem& item : items)
        combo.SetItemData(combo.AddString(item.text), static_cast<DWORD_PTR>(item.number));
}

// The item whose number the stored text's leading digits give (an empty text is 0); with none,
// the combo keeps what it shows.
void SelectSBusNumber(CComboBox& combo, const CString& stored) {
    const DWORD_PTR number = static_cast<DWORD_PTR>(std::atoi(stored));
    for (int at = 0; at < combo.GetCount(); ++at)
        if (combo.GetItemData(at) == number) {
            combo.SetCurSel(at);
            return;
        }
}

// The selected item's number as decimal text; empty without a selection.
CString SelectedSBusNumber(const CComboBox& combo) {
    const int at = combo.GetCurSel();
    return at < 0 ? CString() : vardo::DecimalText(static_cast<int>(combo.GetItemData(at)));
}

} // namespace

const CVARDOSBusConfigDlg::ListField CVARDOSBusConfigDlg::kListFields[] = {
    {&CVARDOSBusConfigDlg::m_comboBaud, kSBusBaudRates, &CVARDOSBusInstructionConfig::GetBaud,
     &CVARDOSBusInstructionConfig::SetBaud},
    {&CVARDOSBusConfigDlg::m_comboMode, kSBusModes, &CVARDOSBusInstructionConfig::GetMode,
     &CVARDOSBusInstructionConfig::SetMode},
    {&CVARDOSBusConfigDlg::m_comboCommand, kSBusCommands, &CVARDOSBusInstructionConfig::GetPcdCmd,
     &CVARDOSBusInstructionConfig::SetPcdCmd},
    {&CVARDOSBusConfigDlg::m_comboAddress, kSBusAddresses, &CVARDOSBusInstructionConfig::GetPcdAdr,
     &CVARDOSBusInstructionConfig::SetPcdAdr},
    {&CVARDOSBusConfigDlg::m_comboDataCount, kSBusDataCounts, &CVARDOSBusInstructionConfig::GetDataCnt,
     &CVARDOSBusInstructionConfig::SetDataCnt},
};

BEGIN_MESSAGE_MAP(CVARDOSBusConfigDlg, CVARDOInstructionEditorDlg)
ON_BN_CLICKED(IDC_VARDO_SBUS_VALUES, OnButtonValues)
END_MESSAGE_MAP()

CVARDOSBusConfigDlg::CVARDOSBusConfigDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOSBusConfigDlg") {
    Create(IDD, pParent);
}

void CVARDOSBusConfigDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_SBUS_BAUD, m_comboBaud);
    DDX_Control(pDX, IDC_VARDO_SBUS_MODE, m_comboMode);
    DDX_Control(pDX, IDC_VARDO_SBUS_COMMAND, m_comboCommand);
    DDX_Control(pDX, IDC_VARDO_SBUS_ADDRESS, m_comboAddress);
    DDX_Control(pDX, IDC_VARDO_SBUS_DATACNT, m_comboDataCount);
}

BOOL CVARDOSBusConfigDlg::Initialize() {
    return m_editHysteresis.SubclassDlgItem(IDC_VARDO_SBUS_HYSTERESIS, this, EDT_DECIMAL) &&
           m_editHysteresis.SetType(EDT_DECIMAL, kSBusHysteresisPlaces);
}

BOOL CVARDOSBusConfigDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOSBusConfigDlg::UpdateEditField", FALSE, [&]() -> BOOL {
        if (m_pView == nullptr) {
            LogEditorFailure("UpdateEditField", "Invalid view");
            return FALSE;
        }
        // InitValuesConfig gives TRUE: the value list is the instruction's own configuration.
        return LoadValueList([&] { return InitValues(); }, [&] { return InitValuesConfig(); }) ? TRUE : FALSE;
    });
}

BOOL CVARDOSBusConfigDlg::InitValuesConfig() {
    return TRUE;
}

bool CVARDOSBusConfigDlg::InitValues() {
    if (!CheckMainObjectsAndEntry())
        return false;
    m_pInstruction = EntryInstruction<CVARDOSBusInstructionConfig>("Invalid SBus instruction");
    if (m_pInstruction == nullptr)
        return false;
    m_copy = *m_pInstruction;
    for (const ListField& list : kListFields)
        FillSBusCombo(this->*list.combo, list.items);
    m_comboBaud.SetCurSel(m_comboBaud.FindStringExact(-1, kSBusDefaultBaud));
    m_bListsReady = true;
    LoadControls();
    return true;
}

void CVARDOSBusConfigDlg::LoadControls() {
    if (!m_bListsReady)
        return;
    for (const ListField& list : kListFields)
        SelectSBusNumber(this->*list.combo, (m_copy.*list.get)());
    SetDlgItemText(IDC_VARDO_SBUS_REGISTER, m_copy.GetPcdReg());
    SetDlgItemText(IDC_VARDO_SBUS_HYSTERESIS, m_copy.GetHysteresis());
}

// Only the request's fields: the working copy's value list stays as the value list left it.
void CVARDOSBusConfigDlg::StoreControls() {
    if (!m_bListsReady)
        return;
    for (const ListField& list : kListFields)
        (m_copy.*list.set)(SelectedSBusNumber(this->*list.combo));
    CString text;
    GetDlgItemText(IDC_VARDO_SBUS_REGISTER, text);
    m_copy.SetPcdReg(text);
    GetDlgItemText(IDC_VARDO_SBUS_HYSTERESIS, text);
    m_copy.SetHysteresis(text);
}

BOOL CVARDOSBusConfigDlg::ReadEditField() {
    return vardo::Guarded("CVARDOSBusConfigDlg::ReadEditField", FALSE, [&]() -> BOOL {
        StoreControls();
        if (m_pInstruction == nullptr) {
            LogEditorFailure("ReadEditField", "Invalid SBus instruction");
            return FALSE;
        }
        *m_pInstruction = m_copy;
        return TRUE;
    });
}

BOOL CVARDOSBusConfigDlg::TestProperty() {
    return ReadEditField();
}

void CVARDOSBusConfigDlg::OnButtonValues() {
    vardo::Guarded("CVARDOSBusConfigDlg::OnButtonValues", [&] {
        CVARDOSBusValueDlg values(this);
        if (!TestProperty())
            return;
        values.m_config = m_copy;
        if (values.DoModal() == IDOK)
            m_copy = values.m_config;
    });
}

void CVARDOSBusConfigDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}
