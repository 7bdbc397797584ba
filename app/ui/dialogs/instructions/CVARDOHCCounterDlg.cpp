#include "app/ui/dialogs/instructions/CVARDOHCCounterDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOWaterCapacityCalDlg.h"

#include <cstdlib>

namespace {

constexpr int kCapacityType = 4; // a signed decimal number
constexpr int kCapacityPlaces = 8;
constexpr int kPowerControls[] = {IDC_VARDO_HC_POWER_CHOOSE, IDC_VARDO_HC_POWER_LABEL, IDC_VARDO_HC_POWER_ID,
                                  IDC_VARDO_HC_PER_HOUR};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOHCCounterDlg, CVARDOInstructionEditorDlg)
ON_EN_CHANGE(IDC_VARDO_HC_FLOW_ID, OnChangeEditFlowId)
ON_EN_CHANGE(IDC_VARDO_HC_RETURN_ID, OnChangeEditReturnId)
ON_EN_CHANGE(IDC_VARDO_HC_CAPACITY, OnChangeEditCapacity)
ON_EN_KILLFOCUS(IDC_VARDO_HC_CAPACITY, OnChangeEditCapacity)
ON_EN_CHANGE(IDC_VARDO_HC_VIRTUAL_COUNTER_NUMBER, OnChangeEditVirtualCounter)
ON_BN_CLICKED(IDC_VARDO_HC_COUNTER_OUTPUT, OnCheckCounterOutput)
ON_EN_CHANGE(IDC_VARDO_HC_POWER_ID, OnChangeEditPowerId)
ON_BN_CLICKED(IDC_VARDO_HC_PER_HOUR, OnCheckPerHour)
ON_BN_CLICKED(IDC_VARDO_HC_CURRENT_POWER, OnCheckCurrentPower)
ON_BN_CLICKED(IDC_VARDO_HC_FLOW_CHOOSE, OnButtonFlowChannelView)
ON_BN_CLICKED(IDC_VARDO_HC_RETURN_CHOOSE, OnButtonReturnChannelView)
ON_BN_CLICKED(IDC_VARDO_HC_POWER_CHOOSE, OnButtonPowerChannelView)
ON_BN_CLICKED(IDC_VARDO_HC_HELP, OnButtonHelp)
END_MESSAGE_MAP()

CVARDOHCCounterDlg::CVARDOHCCounterDlg(CWnd* pParent, int virtualCounter)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOHCCounterDlg"), m_nVariant(virtualCounter),
      m_flow{IDC_VARDO_HC_FLOW_ID, IDC_VARDO_HC_FLOW_NAME, &CVARDOHCCounterInstruction::SetFlowTempId,
             &CVARDOHCCounterInstruction::SetFlowTempName, {}, {}},
      m_return{IDC_VARDO_HC_RETURN_ID, IDC_VARDO_HC_RETURN_NAME, &CVARDOHCCounterInstruction::SetReturnTempId,
               &CVARDOHCCounterInstruction::SetReturnTempName, {}, {}} {
    Create(IDD, pParent);
}

void CVARDOHCCounterDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_HC_CAPACITY, m_editCapacity);
    DDX_Text(pDX, IDC_VARDO_HC_FLOW_ID, m_strFlowId);
    DDX_Text(pDX, IDC_VARDO_HC_RETURN_ID, m_strReturnId);
    DDX_Text(pDX, IDC_VARDO_HC_FLOW_NAME, m_strFlowName);
    DDX_Text(pDX, IDC_VARDO_HC_RETURN_NAME, m_strReturnName);
    DDX_Text(pDX, IDC_VARDO_HC_CAPACITY, m_strCapacity);
    DDX_Text(pDX, IDC_VARDO_HC_VIRTUAL_COUNTER_NUMBER, m_nVirtualCounter);
    DDX_Text(pDX, IDC_VARDO_HC_POWER_ID, m_nPowerId);
}

BOOL CVARDOHCCounterDlg::Initialize() {
    m_bLoading = true;
    UpdateData(FALSE);
    m_bLoading = false;
    const bool variant = m_nVariant == 1;
    CheckDlgButton(IDC_VARDO_HC_VIRTUAL_COUNTER, variant ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_VARDO_HC_VIRTUAL_COUNTER)->EnableWindow(FALSE);
    GetDlgItem(IDC_VARDO_HC_CURRENT_POWER)->EnableWindow(variant ? FALSE : TRUE);
    if (variant)
        CheckDlgButton(IDC_VARDO_HC_CURRENT_POWER, BST_UNCHECKED);
    GetDlgItem(IDC_VARDO_HC_COUNTER_OUTPUT)->EnableWindow(variant ? TRUE : FALSE);
    GetDlgItem(IDC_VARDO_HC_VIRTUAL_COUNTER_NUMBER)->EnableWindow(variant ? TRUE : FALSE);
    UpdateControls();
    return TRUE;
}

void CVARDOHCCounterDlg::UpdateControls() {
    if (m_nVariant == 1) {
        GetDlgItem(IDC_VARDO_HC_VIRTUAL_COUNTER_NUMBER)->EnableWindow(IsChecked(IDC_VARDO_HC_COUNTER_OUTPUT) ? TRUE : FALSE);
        return;
    }
    const BOOL enable = IsChecked(IDC_VARDO_HC_CURRENT_POWER) ? FALSE : TRUE;
    for (int id : kPowerControls)
        GetDlgItem(id)->EnableWindow(enable);
}

bool CVARDOHCCounterDlg::InitValues() {
    if (!CheckMainObjects())
        return false;
    m_pCounterInstruction = EntryInstruction<CVARDOHCCounterInstruction>("Failed to get HC counter instruction");
    if (m_pCounterInstruction == nullptr)
        return false;
    m_editCapacity.SetType(kCapacityType, kCapacityPlaces);
    CheckDlgButton(IDC_VARDO_HC_CURRENT_POWER,
                   m_pCounterInstruction->GetCurrentPower().CompareNoCase("TRUE") == 0 ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

bool CVARDOHCCounterDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOHCCounterDlg::UpdateEditField", false, [&] {
        TakeConnectedDevice();
        if (!InitValues())
            return false;
        const CVARDOHCCounterInstruction& counter = *m_pCounterInstruction;
        m_bLoading = true;
        m_strFlowId = m_flow.keptId = counter.GetFlowTempId();
        m_strReturnId = m_return.keptId = counter.GetReturnTempId();
        m_strFlowName = m_flow.keptName = counter.GetFlowTempName();
        m_strReturnName = m_return.keptName = counter.GetReturnTempName();
        m_strCapacity = counter.GetHeatCapacity();
        CheckDlgButton(IDC_VARDO_HC_COUNTER_OUTPUT, counter.IsVirtualInput() ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_HC_PER_HOUR, counter.IsPerHour() ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_HC_CURRENT_POWER,
                       counter.GetCurrentPower().CompareNoCase("TRUE") == 0 ? BST_CHECKED : BST_UNCHECKED);
        m_nVirtualCounter = counter.GetVirtualCounter();
        m_nPowerId = counter.GetIdPower();
        UpdateData(FALSE);
        m_bLoading = false;
        UpdateControls();
        return true;
    });
}

// The entry with the typed table ID names a temperature; an ID that is no entry keeps the name
// it was loaded or chosen with.
void CVARDOHCCounterDlg::StoreTemperature(Temperature& temperature) {
    if (!Writes())
        return;
    const CString id = TextOf(temperature.idEdit);
    if (m_pProgramCollection != nullptr) {
        const CString name = ProgramEntryName(id, temperature.keptId, temperature.keptName);
        SetDlgItemText(temperature.nameEdit, name);
        (m_pCounterInstruction->*temperature.setName)(name);
    }
    (m_pCounterInstruction->*temperature.setId)(id);
}

void CVARDOHCCounterDlg::OnChangeEditFlowId() {
    vardo::Guarded("CVARDOHCCounterDlg::OnChangeEditFlowId", [&] { StoreTemperature(m_flow); });
}

void CVARDOHCCounterDlg::OnChangeEditReturnId() {
    vardo::Guarded("CVARDOHCCounterDlg::OnChangeEditReturnId", [&] { StoreTemperature(m_return); });
}

void CVARDOHCCounterDlg::OnChangeEditCapacity() {
    if (Writes())
        m_pCounterInstruction->SetHeatCapacity(TextOf(IDC_VARDO_HC_CAPACITY));
}

void CVARDOHCCounterDlg::OnChangeEditVirtualCounter() {
    vardo::Guarded("CVARDOHCCounterDlg::OnChangeEditVirtualCounter", [&] {
        if (!Writes())
            return;
        m_pCounterInstruction->SetVirtualCounter(std::atoi(TextOf(IDC_VARDO_HC_VIRTUAL_COUNTER_NUMBER)));
    });
}

void CVARDOHCCounterDlg::OnCheckCounterOutput() {
    vardo::Guarded("CVARDOHCCounterDlg::OnCheckCounterOutput", [&] {
        UpdateControls();
        if (Writes())
            m_pCounterInstruction->SetVirtualInput(IsChecked(IDC_VARDO_HC_COUNTER_OUTPUT));
    });
}

void CVARDOHCCounterDlg::OnChangeEditPowerId() {
    vardo::Guarded("CVARDOHCCounterDlg::OnChangeEditPowerId", [&] {
        if (Writes())
            m_pCounterInstruction->SetIdPower(std::atoi(TextOf(IDC_VARDO_HC_POWER_ID)));
    });
}

void CVARDOHCCounterDlg::OnCheckPerHour() {
    if (Writes())
        m_pCounterInstruction->SetPerHour(IsChecked(IDC_VARDO_HC_PER_HOUR));
}

void CVARDOHCCounterDlg::OnCheckCurrentPower() {
    vardo::Guarded("CVARDOHCCounterDlg::OnCheckCurrentPower", [&] {
        const bool current = IsChecked(IDC_VARDO_HC_CURRENT_POWER);
        GetDlgItem(IDC_VARDO_HC_PER_HOUR)->EnableWindow(current ? FALSE : TRUE);
        if (current)
            CheckDlgButton(IDC_VARDO_HC_PER_HOUR, BST_UNCHECKED);
        if (Writes()) {
            if (current)
                m_pCounterInstruction->SetPerHour(false);
            m_pCounterInstruction->SetCurrentPower(current ? "TRUE" : "FALSE");
        }
        UpdateControls();
    });
}

void CVARDOHCCounterDlg::ChooseTemperature(Temperature& temperature) {
    vardo::Guarded("CVARDOHCCounterDlg::ChooseTemperature", [&] {
        if (!ChooseKeptReference(temperature.idEdit, temperature.nameEdit, temperature.keptId, temperature.keptName) ||
            !Writes())
            return;
        (m_pCounterInstruction->*temperature.setId)(temperature.keptId);
        (m_pCounterInstruction->*temperature.setName)(temperature.keptName);
    });
}

void CVARDOHCCounterDlg::OnButtonFlowChannelView() {
    ChooseTemperature(m_flow);
}

void CVARDOHCCounterDlg::OnButtonReturnChannelView() {
    ChooseTemperature(m_return);
}

void CVARDOHCCounterDlg::OnButtonPowerChannelView() {
    vardo::Guarded("CVARDOHCCounterDlg::OnButtonPowerChannelView", [&] {
        int power = std::atoi(TextOf(IDC_VARDO_HC_POWER_ID));
        if (!ChooseDataPointId(power))
            return;
        m_nPowerId = power;
        SetDlgItemText(IDC_VARDO_HC_POWER_ID, vardo::DecimalText(m_nPowerId));
        if (Writes())
            m_pCounterInstruction->SetIdPower(m_nPowerId);
    });
}

void CVARDOHCCounterDlg::OnButtonHelp() {
    vardo::Guarded("CVARDOHCCounterDlg::OnButtonHelp", [&] {
        CVARDOWaterCapacityCalDlg calculator(this);
        if (calculator.DoModal() != IDOK)
            return;
        m_strCapacity = calculator.m_strResult;
        SetDlgItemText(IDC_VARDO_HC_CAPACITY, m_strCapacity);
    });
}

bool CVARDOHCCounterDlg::ReadEditField() {
    return vardo::Guarded("CVARDOHCCounterDlg::ReadEditField", false, [&] {
        OnChangeEditFlowId();
        OnChangeEditReturnId();
        OnChangeEditCapacity();
        if (Writes()) {
            m_pCounterInstruction->SetFlowTempName(TextOf(IDC_VARDO_HC_FLOW_NAME));
            m_pCounterInstruction->SetReturnTempName(TextOf(IDC_VARDO_HC_RETURN_NAME));
        }
        OnChangeEditVirtualCounter();
        OnCheckCounterOutput();
        OnChangeEditPowerId();
        OnCheckPerHour();
        OnCheckCurrentPower();
        return true;
    });
}

void CVARDOHCCounterDlg::OnOK() {
    ReadEditField();
    PressSheetOK();
}
