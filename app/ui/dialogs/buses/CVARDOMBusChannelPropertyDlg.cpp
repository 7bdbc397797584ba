#include "app/ui/dialogs/buses/CVARDOMBusChannelPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOMBusChoice.h"
#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"
#include "app/ui/framework/CVARDOMessageDlg.h"

CVARDOMBusChannelPropertyDlg::CVARDOMBusChannelPropertyDlg(CWnd* pParent) : CVARDOBaseDlg(IDD, pParent) {}

void CVARDOMBusChannelPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MBUS_MANUFACTURER, m_editManufacturer);
    DDX_Control(pDX, IDC_VARDO_MBUS_PAGE, m_comboPage);
    DDX_Control(pDX, IDC_VARDO_MBUS_BAUD, m_comboBaud);
    DDX_Control(pDX, IDC_VARDO_MBUS_MEDIUM, m_comboMedium);
    DDX_Control(pDX, IDC_VARDO_MBUS_PORT, m_comboPort);
}

BEGIN_MESSAGE_MAP(CVARDOMBusChannelPropertyDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_MBUS_SECONDARY, OnRadioSecondary)
ON_BN_CLICKED(IDC_VARDO_MBUS_PRIMARY, OnRadioPrimary)
ON_EN_CHANGE(IDC_VARDO_MBUS_CHANNEL_NAME, OnChangeEditName)
ON_EN_CHANGE(IDC_VARDO_MBUS_CHANNEL_CYCLE, OnChangeEditCycle)
ON_EN_CHANGE(IDC_VARDO_MBUS_CHANNEL_VALUE, OnChangeEditValue)
ON_EN_CHANGE(IDC_VARDO_MBUS_ADDRESS, OnChangeEditAddress)
ON_EN_CHANGE(IDC_VARDO_MBUS_MANUFACTURER, OnChangeEditManufacturer)
ON_EN_CHANGE(IDC_VARDO_MBUS_VERSION, OnChangeEditVersion)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_PAGE, OnSelChangeComboPage)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_BAUD, OnSelChangeComboBaud)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_MEDIUM, OnSelChangeComboMedium)
END_MESSAGE_MAP()

BOOL CVARDOMBusChannelPropertyDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOMBusChannelPropertyDlg::OnInitDialog", TRUE, [&] {
        CVARDOBaseDlg::OnInitDialog();
        m_editManufacturer.LimitText(CVARDOMBusChoice::kManufacturerLength);
        ShowValues();
        return TRUE;
    });
}

bool CVARDOMBusChannelPropertyDlg::InitValues() {
    if (m_pMbusInstruction == nullptr) {
        vardo::LogFailure("CVARDOMBusChannelPropertyDlg::InitValues - Invalid Mbus instruction");
        return false;
    }
    CVARDOMBusChoice::FillLists(*this, {m_comboPage, m_comboMedium, m_comboBaud, m_comboPort});
    return true;
}

// A page, baud, medium or port that no entry shows stays stored until the user picks one.
void CVARDOMBusChannelPropertyDlg::ShowValues() {
    if (!InitValues())
        return;
    const CVARDOMbusInstruction& instruction = *m_pMbusInstruction;
    SetDlgItemText(IDC_VARDO_MBUS_CHANNEL_NAME, instruction.GetName());
    SetDlgItemText(IDC_VARDO_MBUS_CHANNEL_CYCLE, instruction.GetCycle());
    SetDlgItemText(IDC_VARDO_MBUS_CHANNEL_VALUE, instruction.GetValue());
    CVARDOMBusChoice::ShowInstruction(*this, instruction, {m_comboPage, m_comboMedium, m_comboBaud, m_comboPort});
}

void CVARDOMBusChannelPropertyDlg::ReadAllFields() {
    OnChangeEditName();
    OnChangeEditCycle();
    OnChangeEditAddress();
    OnChangeEditManufacturer();
    OnChangeEditVersion();
    OnSelChangeComboPage();
    OnSelChangeComboMedium();
    OnSelChangeComboBaud();
    CVARDOMBusChoice::StoreChoice(m_comboPort, CVARDOMBusTemplateLine::PortKeys(), m_pMbusInstruction, &CVARDOMbusInstruction::SetPort);
}

void CVARDOMBusChannelPropertyDlg::Prompt(UINT stringId) {
    CVARDOMessageDlg::Tell(vardo::LoadText(stringId), this);
}

void CVARDOMBusChannelPropertyDlg::OnOK() {
    const bool complete = vardo::Guarded("CVARDOMBusChannelPropertyDlg::OnOK", false, [&] {
        ReadAllFields();
        CString address, cycle;
        GetDlgItemText(IDC_VARDO_MBUS_ADDRESS, address);
        GetDlgItemText(IDC_VARDO_MBUS_CHANNEL_CYCLE, cycle);
        if (address.IsEmpty()) {
            Prompt(IDS_VARDO_ENTER_ADDRESS);
            return false;
        }
        if (cycle.IsEmpty()) {
            Prompt(IDS_VARDO_ENTER_POSITIVE_CYCLE);
            return false;
        }
        return true;
    });
    if (complete)
        CVARDOBaseDlg::OnOK();
}

void CVARDOMBusChannelPropertyDlg::OnRadioSecondary() {
    CVARDOMBusChoice::ChooseAddressing(*this, m_pMbusInstruction, true);
}

void CVARDOMBusChannelPropertyDlg::OnRadioPrimary() {
    CVARDOMBusChoice::ChooseAddressing(*this, m_pMbusInstruction, false);
}

void CVARDOMBusChannelPropertyDlg::OnChangeEditName() {
    CVARDOMBusChoice::StoreText(*this, IDC_VARDO_MBUS_CHANNEL_NAME, m_pMbusInstruction, &CVARDOMbusInstruction::SetName);
}

void CVARDOMBusChannelPropertyDlg::OnChangeEditCycle() {
    CVARDOMBusChoice::StoreText(*this, IDC_VARDO_MBUS_CHANNEL_CYCLE, m_pMbusInstruction, &CVARDOMbusInstruction::SetCycle);
}

void CVARDOMBusChannelPropertyDlg::OnChangeEditValue() {
    CVARDOMBusChoice::StoreText(*this, IDC_VARDO_MBUS_CHANNEL_VALUE, m_pMbusInstruction, &CVARDOMbusInstruction::SetValue);
}

void CVARDOMBusChannelPropertyDlg::OnChangeEditAddress() {
    CVARDOMBusChoice::StoreText(*this, IDC_VARDO_MBUS_ADDRESS, m_pMbusInstruction, &CVARDOMbusInstruction::SetAddress);
}

void CVARDOMBusChannelPropertyDlg::OnChangeEditManufacturer() {
    CVARDOMBusChoice::StoreText(*this, IDC_VARDO_MBUS_MANUFACTURER, m_pMbusInstruction, &CVARDOMbusInstruction::SetManufacturer);
}

void CVARDOMBusChannelPropertyDlg::OnChangeEditVersion() {
    CVARDOMBusChoice::StoreText(*this, IDC_VARDO_MBUS_VERSION, m_pMbusInstruction, &CVARDOMbusInstruction::SetVersion);
}

void CVARDOMBusChannelPropertyDlg::OnSelChangeComboPage() {
    CVARDOMBusChoice::StoreChoice(m_comboPage, CVARDOMBusChoice::Pages(), m_pMbusInstruction, &CVARDOMbusInstruction::SetPage);
}

void CVARDOMBusChannelPropertyDlg::OnSelChangeComboBaud() {
    CVARDOMBusChoice::StoreChoice(m_comboBaud, CVARDOMBusChoice::BaudRates(), m_pMbusInstruction, &CVARDOMbusInstruction::SetBaud);
}

void CVARDOMBusChannelPropertyDlg::OnSelChangeComboMedium() {
    CVARDOMBusChoice::StoreMedium(*this, m_comboMedium, m_pMbusInstruction);
}
