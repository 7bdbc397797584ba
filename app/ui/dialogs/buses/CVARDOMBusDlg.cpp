#include "app/ui/dialogs/buses/CVARDOMBusDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOMBusChoice.h"
#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"

CVARDOMBusDlg::CVARDOMBusDlg(CWnd* pParent) : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOMBusDlg") {
    Create(IDD, pParent);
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
        m_editManufacturer.LimitText(CVARDOMBusChoice::kManufacturerLength);
        return TRUE;
    });
}

bool CVARDOMBusDlg::InitValues() {
    if (m_bInitialised)
        return true;
    m_pMbusInstruction = EntryInstruction<CVARDOMbusInstruction>("Invalid Mbus instruction");
    if (m_pMbusInstruction == nullptr)
        return false;
    CVARDOMBusChoice::FillLists(*this, {m_comboPage, m_comboMedium, m_comboBaud, m_comboPort});
    m_bInitialised = true;
    return true;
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
        CVARDOMBusChoice::ShowInstruction(*this, instruction, {m_comboPage, m_comboMedium, m_comboBaud, m_comboPort});
        CheckDlgButton(IDC_VARDO_MBUS_SYNCHRONISE, instruction.IsSynchronise() ? BST_CHECKED : BST_UNCHECKED);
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
    EnterAfter([&] { ReadEditField(); });
}

void CVARDOMBusDlg::OnRadioSecondary() {
    vardo::Guarded("CVARDOMBusDlg::OnRadioSecondary", [&] {
        if (!m_bInitialised)
            return;
        CVARDOMBusChoice::ChooseAddressing(*this, m_pMbusInstruction, true);
    });
}

void CVARDOMBusDlg::OnRadioPrimary() {
    vardo::Guarded("CVARDOMBusDlg::OnRadioPrimary", [&] {
        if (!m_bInitialised)
            return;
        CVARDOMBusChoice::ChooseAddressing(*this, m_pMbusInstruction, false);
    });
}

void CVARDOMBusDlg::OnChangeEditMbusAddress() {
    vardo::Guarded("CVARDOMBusDlg::OnChangeEditMbusAddress",
                   [&] { CVARDOMBusChoice::StoreText(*this, IDC_VARDO_MBUS_ADDRESS, m_pMbusInstruction, &CVARDOMbusInstruction::SetAddress); });
}

void CVARDOMBusDlg::OnChangeEditManufacturer() {
    vardo::Guarded("CVARDOMBusDlg::OnChangeEditManufacturer",
                   [&] { CVARDOMBusChoice::StoreText(*this, IDC_VARDO_MBUS_MANUFACTURER, m_pMbusInstruction, &CVARDOMbusInstruction::SetManufacturer); });
}

void CVARDOMBusDlg::OnChangeEditVersion() {
    vardo::Guarded("CVARDOMBusDlg::OnChangeEditVersion",
                   [&] { CVARDOMBusChoice::StoreText(*this, IDC_VARDO_MBUS_VERSION, m_pMbusInstruction, &CVARDOMbusInstruction::SetVersion); });
}

void CVARDOMBusDlg::OnEditChangeComboPage() {
    vardo::Guarded("CVARDOMBusDlg::OnEditChangeComboPage",
                   [&] { CVARDOMBusChoice::StoreChoice(m_comboPage, CVARDOMBusChoice::Pages(), m_pMbusInstruction, &CVARDOMbusInstruction::SetPage); });
}

void CVARDOMBusDlg::OnEditChangeComboBaud() {
    vardo::Guarded("CVARDOMBusDlg::OnEditChangeComboBaud", [&] {
        CVARDOMBusChoice::StoreChoice(m_comboBaud, CVARDOMBusChoice::BaudRates(), m_pMbusInstruction, &CVARDOMbusInstruction::SetBaud);
    });
}

void CVARDOMBusDlg::OnEditChangeComboPort() {
    vardo::Guarded("CVARDOMBusDlg::OnEditChangeComboPort", [&] {
        CVARDOMBusChoice::StoreChoice(m_comboPort, CVARDOMBusTemplateLine::PortKeys(), m_pMbusInstruction, &CVARDOMbusInstruction::SetPort);
    });
}

void CVARDOMBusDlg::OnEditChangeComboMedium() {
    vardo::Guarded("CVARDOMBusDlg::OnEditChangeComboMedium",
                   [&] { CVARDOMBusChoice::StoreMedium(*this, m_comboMedium, m_pMbusInstruction); });
}

void CVARDOMBusDlg::OnCheckSynchronise() {
    vardo::Guarded("CVARDOMBusDlg::OnCheckSynchronise", [&] {
        if (m_pMbusInstruction != nullptr)
            m_pMbusInstruction->SetSynchronise(IsDlgButtonChecked(IDC_VARDO_MBUS_SYNCHRONISE) == BST_CHECKED ? 1 : 0);
    });
}
