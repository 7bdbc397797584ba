#include "app/ui/dialogs/CVARDOMBusDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/CVARDOMBusChoice.h"
#include "app/ui/dialogs/CVARDOMBusTemplateLine.h"

#include <cstdlib>
#include <iterator>

namespace {

constexpr const char* kMBusMediumNames[] = {"",
                                            "Oil",
                                            "Electricity",
                                            "Gas",
                                            "Heat (return/outlet)",
                                            "Steam",
                                            "Hot water",
                                            "Water",
                                            "Heat cost allocator",
                                            "Compressed air",
                                            "Cooling load meter (return/outlet)",
                                            "Cooling load meter (flow/inlet)",
                                            "Heat (flow/inlet)",
                                            "Heat/Cooling load meter",
                                            "Bus/System",
                                            "Unknown medium",
                                            "Cold water",
                                            "Dual water",
                                            "Pressure",
                                            "A/D Converter"};
constexpr const char* kMBusPages[] = {"7B", "5B"};
constexpr unsigned long kMBusNoMediumCode = 0xff;
constexpr int kMBusManufacturerLength = 3;
// What a fresh editor shows before the instruction's values: "5B", "2400", "Default", no medium.
constexpr int kMBusFirstPage = 1;
constexpr int kMBusFirstBaud = 1;

} // namespace

CVARDOMBusDlg::CVARDOMBusDlg(CWnd* pParent) : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOMBusDlg") {
    Create(IDD, pParent);
}

CVARDOMBusDlg::~CVARDOMBusDlg() = default;

std::span<const char* const> CVARDOMBusDlg::MediumNames() {
    return kMBusMediumNames;
}

std::span<const char* const> CVARDOMBusDlg::Pages() {
    return kMBusPages;
}

CString CVARDOMBusDlg::MediumCodeText(int position) {
    CString text;
    text.Format("0x%x", position <= 0 ? static_cast<unsigned>(kMBusNoMediumCode) : static_cast<unsigned>(position));
    return text;
}

int CVARDOMBusDlg::MediumPosition(const CString& codeText) {
    const unsigned long code = std::strtoul(codeText.GetString(), nullptr, 16);
    if (code == kMBusNoMediumCode)
        return 0;
    return code < std::size(kMBusMediumNames) ? static_cast<int>(code) : -1;
}

void CVARDOMBusDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_MBUS_ADDRESS, m_nAddress);
    DDX_Control(pDX, IDC_VARDO_MBUS_MANUFACTURER, m_editManufacturer);
    DDX_Control(pDX, IDC_VARDO_MBUS_PAGE, m_comboPage);
    DDX_Control(pDX, IDC_VARDO_MBUS_BAUD, m_comboBaud);
    DDX_Control(pDX, IDC_VARDO_MBUS_MEDIUM, m_comboMedium);
    DDX_Control(pDX, IDC_VARDO_MBUS_PORT, m_comboPort);
}

BEGIN_MESSAGE_MAP(CVARDOMBusDlg, CVARDOInstructionEditorDlg)
ON_BN_CLICKED(IDC_VARDO_MBUS_SECONDARY, OnRadioSecondary)
ON_BN_CLICKED(IDC_VARDO_MBUS_PRIMARY, OnRadioPrimary)
ON_EN_CHANGE(IDC_VARDO_MBUS_ADDRESS, OnChangeEditMbusAddress)
ON_EN_CHANGE(IDC_VARDO_MBUS_MANUFACTURER, OnChangeEditManufacturer)
ON_EN_CHANGE(IDC_VARDO_MBUS_VERSION, OnChangeEditVersion)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_PAGE, OnEditChangeComboPage)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_BAUD, OnEditChangeComboBaud)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_MEDIUM, OnEditChangeComboMedium)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_PORT, OnEditChangeComboPort)
ON_BN_CLICKED(IDC_VARDO_MBUS_SYNCHRONISE, OnCheckSynchronise)
END_MESSAGE_MAP()

BOOL CVARDOMBusDlg::Initialize() {
    return vardo::Guarded("CVARDOMBusDlg::Initialize", FALSE, [&] {
        m_editManufacturer.LimitText(kMBusManufacturerLength);
        return TRUE;
    });
}

bool CVARDOMBusDlg::InitValues() {
    if (m_bInitialised)
        return true;
    m_pMbusInstruction = EntryInstruction<CVARDOMbusInstruction>("Invalid Mbus instruction");
    if (m_pMbusInstruction == nullptr)
        return false;
    CVARDOMBusChoice::Fill(m_comboMedium, kMBusMediumNames);
    CVARDOMBusChoice::Fill(m_comboBaud, CVARDOMBusChoice::BaudRates());
    CVARDOMBusChoice::Fill(m_comboPort, CVARDOMBusTemplateLine::PortTexts());
    CVARDOMBusChoice::Fill(m_comboPage, kMBusPages);
    m_comboPage.SetCurSel(kMBusFirstPage);
    m_comboPort.SetCurSel(0);
    m_comboMedium.SetCurSel(0);
    m_comboBaud.SetCurSel(kMBusFirstBaud);
    SetDlgItemText(IDC_VARDO_MBUS_MEDIUM_CODE, MediumCodeText(0));
    m_bInitialised = true;
    return true;
}

void CVARDOMBusDlg::ShowAddressing(bool secondary) {
    CheckDlgButton(IDC_VARDO_MBUS_SECONDARY, secondary ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VARDO_MBUS_PRIMARY, secondary ? BST_UNCHECKED : BST_CHECKED);
    for (int id : {IDC_VARDO_MBUS_VERSION, IDC_VARDO_MBUS_MANUFACTURER, IDC_VARDO_MBUS_MEDIUM})
        GetDlgItem(id)->EnableWindow(secondary);
    for (int id : {IDC_VARDO_MBUS_PAGE, IDC_VARDO_MBUS_BAUD})
        GetDlgItem(id)->EnableWindow(TRUE);
}

bool CVARDOMBusDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOMBusDlg::UpdateEditField", false, [&] {
        TakeConnectedDevice();
        if (!InitValues()) {
            LogEditorFailure("UpdateEditField", "Failed to init values");
            return false;
        }
        const CVARDOMbusInstruction& instruction = *m_pMbusInstruction;
        // The edits' change handlers write each text back unchanged.
        SetDlgItemText(IDC_VARDO_MBUS_ADDRESS, instruction.GetAddress());
        SetDlgItemText(IDC_VARDO_MBUS_VERSION, instruction.GetVersion());
        SetDlgItemText(IDC_VARDO_MBUS_MANUFACTURER, instruction.GetManufacturer());
        ShowAddressing(instruction.IsSecondary());
        CheckDlgButton(IDC_VARDO_MBUS_SYNCHRONISE, instruction.IsSynchronise() ? BST_CHECKED : BST_UNCHECKED);
        CVARDOMBusChoice::Select(m_comboPage, kMBusPages, instruction.GetPage());
        m_comboMedium.SetCurSel(MediumPosition(instruction.GetMedium()));
        CVARDOMBusChoice::Select(m_comboBaud, CVARDOMBusChoice::BaudRates(), instruction.GetBaud());
        CVARDOMBusChoice::Select(m_comboPort, CVARDOMBusTemplateLine::PortKeys(), instruction.GetPort());
        SetDlgItemText(IDC_VARDO_MBUS_MEDIUM_CODE, instruction.GetMedium());
        return true;
    });
}

bool CVARDOMBusDlg::ReadEditField() {
    return vardo::Guarded("CVARDOMBusDlg::ReadEditField", false, [&] {
        OnChangeEditMbusAddress();
        OnChangeEditManufacturer();
        OnChangeEditVersion();
        OnEditChangeComboPage();
        OnEditChangeComboMedium();
        OnEditChangeComboBaud();
        OnEditChangeComboPort();
        OnCheckSynchronise();
        return true;
    });
}

void CVARDOMBusDlg::OnOK() {
    vardo::Guarded("CVARDOMBusDlg::OnOK", [&] {
        ReadEditField();
        PressSheetOK();
    });
}

void CVARDOMBusDlg::OnRadioSecondary() {
    vardo::Guarded("CVARDOMBusDlg::OnRadioSecondary", [&] {
        if (!m_bInitialised)
            return;
        ShowAddressing(true);
        m_pMbusInstruction->SetPrimary(0);
        m_pMbusInstruction->SetSecondary(1);
    });
}

void CVARDOMBusDlg::OnRadioPrimary() {
    vardo::Guarded("CVARDOMBusDlg::OnRadioPrimary", [&] {
        if (!m_bInitialised)
            return;
        ShowAddressing(false);
        m_pMbusInstruction->SetPrimary(1);
        m_pMbusInstruction->SetSecondary(0);
    });
}

CString CVARDOMBusDlg::TextOf(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return text;
}

void CVARDOMBusDlg::StoreText(int id, void (CVARDOMbusInstruction::*set)(CString)) {
    if (m_pMbusInstruction != nullptr)
        (m_pMbusInstruction->*set)(TextOf(id));
}

void CVARDOMBusDlg::StoreChoice(const CComboBox& combo, std::span<const char* const> texts,
                                void (CVARDOMbusInstruction::*set)(CString)) {
    CString text;
    if (m_pMbusInstruction != nullptr && CVARDOMBusChoice::Selected(combo, texts, text))
        (m_pMbusInstruction->*set)(text);
}

void CVARDOMBusDlg::OnChangeEditMbusAddress() {
    vardo::Guarded("CVARDOMBusDlg::OnChangeEditMbusAddress",
                   [&] { StoreText(IDC_VARDO_MBUS_ADDRESS, &CVARDOMbusInstruction::SetAddress); });
}

void CVARDOMBusDlg::OnChangeEditManufacturer() {
    vardo::Guarded("CVARDOMBusDlg::OnChangeEditManufacturer",
                   [&] { StoreText(IDC_VARDO_MBUS_MANUFACTURER, &CVARDOMbusInstruction::SetManufacturer); });
}

void CVARDOMBusDlg::OnChangeEditVersion() {
    vardo::Guarded("CVARDOMBusDlg::OnChangeEditVersion",
                   [&] { StoreText(IDC_VARDO_MBUS_VERSION, &CVARDOMbusInstruction::SetVersion); });
}

void CVARDOMBusDlg::OnEditChangeComboPage() {
    vardo::Guarded("CVARDOMBusDlg::OnEditChangeComboPage",
                   [&] { StoreChoice(m_comboPage, kMBusPages, &CVARDOMbusInstruction::SetPage); });
}

void CVARDOMBusDlg::OnEditChangeComboBaud() {
    vardo::Guarded("CVARDOMBusDlg::OnEditChangeComboBaud", [&] {
        StoreChoice(m_comboBaud, CVARDOMBusChoice::BaudRates(), &CVARDOMbusInstruction::SetBaud);
    });
}

void CVARDOMBusDlg::OnEditChangeComboPort() {
    vardo::Guarded("CVARDOMBusDlg::OnEditChangeComboPort", [&] {
        StoreChoice(m_comboPort, CVARDOMBusTemplateLine::PortKeys(), &CVARDOMbusInstruction::SetPort);
    });
}

// A medium that no entry shows (no selection) keeps its stored code.
void CVARDOMBusDlg::OnEditChangeComboMedium() {
    vardo::Guarded("CVARDOMBusDlg::OnEditChangeComboMedium", [&] {
        const int position = m_comboMedium.GetCurSel();
        if (position < 0)
            return;
        const CString code = MediumCodeText(position);
        SetDlgItemText(IDC_VARDO_MBUS_MEDIUM_CODE, code);
        if (m_pMbusInstruction != nullptr)
            m_pMbusInstruction->SetMedium(code);
    });
}

void CVARDOMBusDlg::OnCheckSynchronise() {
    vardo::Guarded("CVARDOMBusDlg::OnCheckSynchronise", [&] {
        if (m_pMbusInstruction != nullptr)
            m_pMbusInstruction->SetSynchronise(IsDlgButtonChecked(IDC_VARDO_MBUS_SYNCHRONISE) == BST_CHECKED ? 1 : 0);
    });
}
