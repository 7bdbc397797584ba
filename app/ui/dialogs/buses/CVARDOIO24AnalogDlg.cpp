#include "app/ui/dialogs/buses/CVARDOIO24AnalogDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOProgramView.h"

namespace {

// The output kinds in the order of the type list; the text is what the instruction stores.
constexpr const char* kAnalogOutputTypes[] = {"0...20mA", "0...10V"};
constexpr int kAnalogOutputTypeCount = 2;
constexpr DWORD kAnalogSignalAttributes = 25;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOIO24AnalogDlg, CVARDOInstructionEditorDlg)
ON_CBN_SELCHANGE(IDC_VARDO_IO24_ANALOG_TYPE, OnSelChangeType)
ON_EN_CHANGE(IDC_VARDO_IO24_ANALOG_SIGNAL_ID, OnChangeEditSignalId)
ON_BN_CLICKED(IDC_VARDO_IO24_ANALOG_SIGNAL_NAME, OnSelChangeEditSignalName)
END_MESSAGE_MAP()

CVARDOIO24AnalogDlg::CVARDOIO24AnalogDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOIO24AnalogDlg") {
    Create(IDD, pParent);
}

void CVARDOIO24AnalogDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_IO24_ANALOG_TYPE, m_comboType);
    DDX_Control(pDX, IDC_VARDO_IO24_ANALOG_SIGNAL_NAME, m_signalNameCtrl);
}

BOOL CVARDOIO24AnalogDlg::Initialize() {
    CVARDOComboTexts::Fill(m_comboType, kAnalogOutputTypes);
    m_signalNameCtrl.SetType(MCT_EDIT, 0, 0);
    m_signalNameCtrl.SetAttributes(kAnalogSignalAttributes);
    return TRUE;
}

bool CVARDOIO24AnalogDlg::InitValues() {
    if (!CheckEntry() || !TakeProgramCollection())
        return false;
    m_pInstruction = EntryInstruction<CVARDOIO24AnalogInstruction>("Invalid ve24 analog instruction");
    return m_pInstruction != nullptr;
}

// Loading shows the stored leading entry and writes nothing: its name may be that of a network
// or global variable picked in the chooser.
BOOL CVARDOIO24AnalogDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOIO24AnalogDlg::UpdateEditField", FALSE, [&]() -> BOOL {
        TakeConnectedDevice();
        if (!InitValues()) {
            LogEditorFailure("UpdateEditField", "Failed to update values");
            return FALSE;
        }
        m_strType = m_pInstruction->GetType();
        m_strSignalId = m_keptId = m_pInstruction->GetSignalId();
        m_strSignalName = m_keptName = m_pInstruction->GetSignalName();
        for (int index = 0; index < kAnalogOutputTypeCount; ++index)
            if (m_strType.CompareNoCase(kAnalogOutputTypes[index]) == 0) {
                m_comboType.SetCurSel(index);
                break;
            }
        m_bLoading = true;
        SetDlgItemText(IDC_VARDO_IO24_ANALOG_SIGNAL_ID, m_strSignalId);
        m_signalNameCtrl.SetValueText(m_strSignalName);
        m_bLoading = false;
        return TRUE;
    });
}

void CVARDOIO24AnalogDlg::OnSelChangeType() {
    vardo::Guarded("CVARDOIO24AnalogDlg::OnSelChangeType", [&] {
        const int index = m_comboType.GetCurSel();
        if (index < 0 || index >= kAnalogOutputTypeCount)
            return;
        m_strType = kAnalogOutputTypes[index];
        if (m_pInstruction != nullptr)
            m_pInstruction->SetType(m_strType);
    });
}

// The data point with the typed ID names the signal; an ID it does not know keeps the name it
// was loaded or chosen with.
void CVARDOIO24AnalogDlg::OnChangeEditSignalId() {
    vardo::Guarded("CVARDOIO24AnalogDlg::OnChangeEditSignalId", [&] {
        if (m_bLoading)
            return;
        GetDlgItemText(IDC_VARDO_IO24_ANALOG_SIGNAL_ID, m_strSignalId);
        if (m_pInstruction == nullptr)
            return;
        if (m_pProgramCollection != nullptr) {
            m_strSignalName = ReferenceName(m_strSignalId, m_keptId, m_keptName);
            m_signalNameCtrl.SetValueText(m_strSignalName);
            m_pInstruction->SetSignalName(m_strSignalName);
        }
        m_pInstruction->SetSignalId(m_strSignalId);
    });
}

void CVARDOIO24AnalogDlg::OnSelChangeEditSignalName() {
    vardo::Guarded("CVARDOIO24AnalogDlg::OnSelChangeEditSignalName", [&] {
        CString id = m_strSignalId;
        CString name = m_strSignalName;
        if (!ChooseDataPoint(id, name))
            return;
        m_keptId = m_strSignalId = id;
        m_keptName = m_strSignalName = name;
        m_bLoading = true;
        SetDlgItemText(IDC_VARDO_IO24_ANALOG_SIGNAL_ID, id);
        m_bLoading = false;
        m_signalNameCtrl.SetValueText(name);
        if (m_pInstruction != nullptr) {
            m_pInstruction->SetSignalId(id);
            m_pInstruction->SetSignalName(name);
        }
    });
}

BOOL CVARDOIO24AnalogDlg::ReadEditField() {
    return vardo::Guarded("CVARDOIO24AnalogDlg::ReadEditField", FALSE, [&]() -> BOOL {
        OnChangeEditSignalId();
        OnSelChangeType();
        return TRUE;
    });
}

void CVARDOIO24AnalogDlg::OnOK() {
    vardo::Guarded("CVARDOIO24AnalogDlg::OnOK", [&] {
        if (ReadEditField())
            PressSheetOK();
        else
            LogEditorFailure("ReadEditField", "Failed to read field");
    });
}
