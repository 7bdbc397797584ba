#include "app/ui/dialogs/buses/CVARDOFieldDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOFieldConfigDlg.h"
#include "app/ui/dialogs/buses/CVARDOFieldPropertyHelpDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusChoice.h"
#include "app/ui/dialogs/buses/CVARDOModBusChecks.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr const char* kFieldBauds[] = {"1200", "2400", "4800", "9600", "19200", "38400", "57600"};
constexpr const char* kFieldDeviceTypes[] = {"DEF_ANALOG",     "DEF_DIGITAL_16", "DEF_DIGITAL_8",
                                             "DEF_COUNTER_16", "DEF_TINY_CR",    "DEF_SONAR"};
constexpr const char* kFieldPreCommands[] = {"DEF_NEGATE_VALUE", "DEF_LOGIG_VALUE", "DEF_INTEGER_VALUE",
                                             "DEF_FLOATING_VALUE", "DEF_USEASIS_VALUE"};
constexpr UINT kFieldPreCommandTexts[] = {IDS_VARDO_PRECOMMAND_NEGATION, IDS_VARDO_PRECOMMAND_LOGIC,
                                          IDS_VARDO_PRECOMMAND_INTEGER, IDS_VARDO_PRECOMMAND_FLOAT,
                                          IDS_VARDO_PRECOMMAND_ONE_TO_ONE};
constexpr const char* kFieldReplies[] = {"", ">", "!"};
constexpr int kFieldDefaultPreCommand = 4;
constexpr int kFieldHysteresisPlaces = 3;
// The device keeps the command and the value names in one record below this size.
constexpr int kFieldRecordLimit = 255;
constexpr const char* kFieldNoPrefix = "00000";

// The hysteresis as a number; not a number (NaN) for a text that does not read as one.
double FieldHysteresis(CString text) {
    text.Trim();
    text.Replace(',', '.');
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (text.IsEmpty() || end == nullptr || *end != '\0')
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOFieldDlg, CVARDOInstructionEditorDlg)
ON_CBN_SELCHANGE(IDC_VARDO_FIELD_PORT, OnSelChangePort)
ON_CBN_SELCHANGE(IDC_VARDO_FIELD_BAUD, OnSelChangeBaud)
ON_CBN_SELCHANGE(IDC_VARDO_FIELD_DEVICETYPE, OnSelChangeDeviceType)
ON_CBN_SELCHANGE(IDC_VARDO_FIELD_PRECOMMAND, OnSelChangePreCommand)
ON_CBN_SELCHANGE(IDC_VARDO_FIELD_REPLY, OnSelChangeExpectedResult)
ON_BN_CLICKED(IDC_VARDO_FIELD_CHECKSUM, OnCheckChecksum)
ON_BN_CLICKED(IDC_VARDO_FIELD_WRITE, OnCheckWrite)
ON_EN_CHANGE(IDC_VARDO_FIELD_COMMAND, OnChangeCommand)
ON_EN_CHANGE(IDC_VARDO_FIELD_HYSTERESIS, OnChangeHysteresis)
ON_BN_CLICKED(IDC_VARDO_FIELD_VALUES, OnButtonConfigData)
ON_BN_CLICKED(IDC_VARDO_FIELD_CHOOSE, OnButtonSignalChannelView)
ON_BN_CLICKED(IDC_VARDO_FIELD_HELP, OnButtonHelp)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOFieldDlg::CVARDOFieldDlg(CWnd* pParent) : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOFieldDlg") {
    Create(IDD, pParent);
}

CVARDOFieldDlg::~CVARDOFieldDlg() = default;

void CVARDOFieldDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_FIELD_PORT, m_comboPort);
    DDX_Control(pDX, IDC_VARDO_FIELD_BAUD, m_comboBaud);
    DDX_Control(pDX, IDC_VARDO_FIELD_DEVICETYPE, m_comboDeviceType);
    DDX_Control(pDX, IDC_VARDO_FIELD_PRECOMMAND, m_comboPreCommand);
    DDX_Control(pDX, IDC_VARDO_FIELD_REPLY, m_comboExpectedResult);
}

BOOL CVARDOFieldDlg::Initialize() {
    return m_editHysteresis.SubclassDlgItem(IDC_VARDO_FIELD_HYSTERESIS, this, EDT_DECIMAL) &&
           m_editHysteresis.SetType(EDT_DECIMAL, kFieldHysteresisPlaces) && m_editHysteresis.SetRange(0.0, 64.0);
}

bool CVARDOFieldDlg::InitValues() {
    m_pInstruction = EntryInstruction<CVARDOFieldInstruction>("Failed to get field instruction");
    if (m_pInstruction == nullptr || !CheckMainObjects())
        return false;
    CVARDOComboTexts::Fill(m_comboBaud, kFieldBauds);
    m_comboDeviceType.ResetContent();
    for (const char* type : {"A - Analog", "D - Digital (16)", "d - digital (8)"})
        m_comboDeviceType.AddString(type);
    CString counter;
    counter.Format("c - %s (16)", vardo::LoadText(IDS_VARDO_COUNTER_TYPE).GetString());
    m_comboDeviceType.AddString(counter);
    m_comboDeviceType.AddString("T - Tiny-CR");
    m_comboDeviceType.AddString("S - Sonar");
    CVARDOComboTexts::Fill(m_comboPreCommand, kFieldPreCommandTexts);
    CVARDOComboTexts::Fill(m_comboExpectedResult, kFieldReplies);
    m_comboBaud.SetCurSel(0);
    m_comboDeviceType.SetCurSel(0);
    m_comboPreCommand.SetCurSel(kFieldDefaultPreCommand);
    m_comboPort.SetCurSel(0);
    m_comboExpectedResult.SetCurSel(0);
    return true;
}

bool CVARDOFieldDlg::InitValuesConfig() {
    RemoveAllValuesConfig();
    bool copied = true;
    m_pInstruction->GetValueConfigs().First([&](const CVARDOFieldValueConfig& config) {
        CVARDOFieldValueConfig* copy = m_pView->GetCloneFieldValueConfig(const_cast<CVARDOFieldValueConfig*>(&config));
        copied = copy != nullptr && AddValuesConfig(config.GetId(), copy);
        return !copied;
    });
    return copied;
}

bool CVARDOFieldDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOFieldDlg::UpdateEditField", false, [&] {
        m_bReady = false;
        if (!LoadValueList([&] { return InitValues(); }, [&] { return InitValuesConfig(); }))
            return false;
        const CVARDOFieldInstruction& instruction = *m_pInstruction;
        m_comboPort.SetCurSel(instruction.IsField2() ? 1 : 0);
        const CString reply = instruction.GetExpectedResult();
        if (CVARDOMBusChoice::Select(m_comboExpectedResult, kFieldReplies, reply) <= 0)
            m_comboExpectedResult.SetWindowText(reply.Left(1));
        // A stored value that no item shows stays stored, shown without a selection, until the
        // user picks one: confirming the editor must not put the list's default over it.
        CVARDOMBusChoice::Select(m_comboBaud, kFieldBauds, instruction.GetBaud());
        CVARDOMBusChoice::Select(m_comboDeviceType, kFieldDeviceTypes, instruction.GetDeviceType());
        CVARDOMBusChoice::Select(m_comboPreCommand, kFieldPreCommands, instruction.GetPreCommand());
        m_strCommand = instruction.GetCommand();
        SetDlgItemText(IDC_VARDO_FIELD_COMMAND, m_strCommand);
        SetDlgItemText(IDC_VARDO_FIELD_HYSTERESIS, instruction.GetHysteresis());
        CheckDlgButton(IDC_VARDO_FIELD_CHECKSUM, instruction.IsChecksum() ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_VARDO_FIELD_WRITE, instruction.IsWrite() ? BST_CHECKED : BST_UNCHECKED);
        m_bWrite = instruction.IsWrite();
        CheckFieldType();
        m_bReady = true;
        return true;
    });
}

void CVARDOFieldDlg::CheckFieldType() {
    const BOOL write = IsDlgButtonChecked(IDC_VARDO_FIELD_WRITE) == BST_CHECKED ? TRUE : FALSE;
    GetDlgItem(IDC_VARDO_FIELD_PRECOMMAND)->EnableWindow(write);
    GetDlgItem(IDC_VARDO_FIELD_CHOOSE)->EnableWindow(write);
    GetDlgItem(IDC_VARDO_FIELD_VALUES)->EnableWindow(!write);
    if (GetParent() == nullptr) {
        LogEditorFailure("CheckFieldType", "Failed to get parent window");
        return;
    }
    CVARDOModBusChecks::RefreshAddressInfo(*this);
}

int CVARDOFieldDlg::GetCommandLineSize() const {
    int size = m_strCommand.GetLength() + 10;
    for (const auto& [key, config] : m_values)
        size += config->GetName().GetLength() + 6;
    return size;
}

template <class Store> void CVARDOFieldDlg::StoreWhenReady(Store&& store) {
    if (m_bReady && m_pInstruction != nullptr)
        store();
}

void CVARDOFieldDlg::OnSelChangePort() {
    vardo::Guarded("CVARDOFieldDlg::OnSelChangePort", [&] {
        if (m_pInstruction != nullptr && m_comboPort.GetCurSel() >= 0)
            m_pInstruction->SetField2(m_comboPort.GetCurSel() > 0 ? 1 : 0);
    });
}

void CVARDOFieldDlg::StoreChoice(const CComboBox& combo, std::span<const char* const> codes,
                                 void (CVARDOFieldInstruction::*set)(CString)) {
    StoreWhenReady([&] {
        CString code;
        if (CVARDOMBusChoice::Selected(combo, codes, code))
            (m_pInstruction->*set)(code);
    });
}

void CVARDOFieldDlg::OnSelChangeBaud() {
    StoreChoice(m_comboBaud, kFieldBauds, &CVARDOFieldInstruction::SetBaud);
}

void CVARDOFieldDlg::OnSelChangeDeviceType() {
    StoreChoice(m_comboDeviceType, kFieldDeviceTypes, &CVARDOFieldInstruction::SetDeviceType);
}

void CVARDOFieldDlg::OnSelChangePreCommand() {
    StoreChoice(m_comboPreCommand, kFieldPreCommands, &CVARDOFieldInstruction::SetPreCommand);
}

void CVARDOFieldDlg::OnSelChangeExpectedResult() {
    StoreChoice(m_comboExpectedResult, kFieldReplies, &CVARDOFieldInstruction::SetExpectedResult);
}

void CVARDOFieldDlg::OnCheckChecksum() {
    StoreWhenReady([&] { m_pInstruction->SetChecksum(IsDlgButtonChecked(IDC_VARDO_FIELD_CHECKSUM) == BST_CHECKED); });
}

void CVARDOFieldDlg::OnCheckWrite() {
    vardo::Guarded("CVARDOFieldDlg::OnCheckWrite", [&] {
        if (m_pInstruction != nullptr)
            m_pInstruction->SetWrite(IsDlgButtonChecked(IDC_VARDO_FIELD_WRITE) == BST_CHECKED ? 1 : 0);
        CheckFieldType();
    });
}

// A command that makes the record too large is never stored: the edit gets the stored one back.
void CVARDOFieldDlg::OnChangeCommand() {
    StoreWhenReady([&] {
        m_strCommand = TextOf(IDC_VARDO_FIELD_COMMAND);
        if (GetCommandLineSize() < kFieldRecordLimit) {
            m_pInstruction->SetCommand(m_strCommand);
            return;
        }
        IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_COMMAND_LINE_TOO_LONG), this);
        m_strCommand = m_pInstruction->GetCommand();
        SetDlgItemText(IDC_VARDO_FIELD_COMMAND, m_strCommand);
    });
}

void CVARDOFieldDlg::OnChangeHysteresis() {
    StoreWhenReady([&] { m_pInstruction->SetHysteresis(TextOf(IDC_VARDO_FIELD_HYSTERESIS)); });
}

bool CVARDOFieldDlg::ReadEditField() {
    return vardo::Guarded("CVARDOFieldDlg::ReadEditField", false, [&] {
        OnCheckChecksum();
        OnSelChangePreCommand();
        OnSelChangeBaud();
        OnSelChangeDeviceType();
        OnChangeCommand();
        OnChangeHysteresis();
        StoreWhenReady([&] { m_pInstruction->SetExpectedResult(TextOf(IDC_VARDO_FIELD_REPLY)); });
        OnSelChangePort();
        if (!SetValuesConfig()) {
            LogEditorFailure("ReadEditField", "Failed to set values config");
            return false;
        }
        return true;
    });
}

// The copies are all made before the instruction's records are removed, so that a failure leaves
// the instruction's values as they were.
bool CVARDOFieldDlg::SetValuesConfig() {
    if (m_pInstruction == nullptr)
        return false;
    m_bWrite = IsDlgButtonChecked(IDC_VARDO_FIELD_WRITE) == BST_CHECKED;
    if (m_bWrite) {
        RemoveAllValuesConfig();
        return m_pInstruction->RemoveAllValueConfigs();
    }
    return m_values.PutInto(*m_pInstruction,
                            [&](CVARDOFieldValueConfig& config) { return m_pView->GetCloneFieldValueConfig(&config); });
}

BOOL CVARDOFieldDlg::TestProperty() {
    return vardo::Guarded("CVARDOFieldDlg::TestProperty", FALSE, [&]() -> BOOL {
        if (m_pInstruction == nullptr || m_pEntry == nullptr)
            return FALSE;
        // A hysteresis the device cannot take is refused, not passed on in the program.
        const CString hysteresis = TextOf(IDC_VARDO_FIELD_HYSTERESIS);
        if (!CVARDOModBusChecks::InRange(*this, FieldHysteresis(hysteresis), CVARDOModBusChecks::kHysteresis))
            return FALSE;
        m_pInstruction->SetHysteresis(hysteresis);
        CString command = TextOf(IDC_VARDO_FIELD_COMMAND);
        command.Trim();
        const CString prefix = command.GetLength() > 4 ? command.Left(5) : CString(kFieldNoPrefix);
        if (GetCommandLineSize() >= kFieldRecordLimit) {
            IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_COMMAND_LINE_TOO_LONG), this);
            return FALSE;
        }
        if (m_pEntry->IsActive() && m_bWrite && !m_bSameCommandWarned && prefix.CompareNoCase(kFieldNoPrefix) != 0) {
            CStringArray ids;
            m_pView->GetAllFieldCommandsIdsWithSameFirstFiveBits(prefix, ids);
            for (int i = 0; i < ids.GetSize(); ++i)
                if (ids.GetAt(i).CompareNoCase(m_pEntry->GetTableId()) == 0) {
                    ids.RemoveAt(i);
                    break;
                }
            if (ids.GetSize() == 0)
                return TRUE;
            CString named;
            for (int i = 0; i < ids.GetSize(); ++i)
                named += ids.GetAt(i) + "; ";
            CString text;
            text.Format(vardo::LoadText(IDS_VARDO_SAME_FIELD_COMMANDS), named.GetString());
            IVARDOProgramView::ShowNotice(text, this);
            m_bSameCommandWarned = true;
            return FALSE;
        }
        m_pInstruction->SetCommand(command);
        return TRUE;
    });
}

BOOL CVARDOFieldDlg::AddValuesConfig(const CString& key, CVARDOFieldValueConfig* config) {
    return m_values.Add(key, config) ? TRUE : FALSE;
}

BOOL CVARDOFieldDlg::RemoveAllValuesConfig() {
    m_values.Clear();
    return TRUE;
}

CVARDOFieldValueConfig* CVARDOFieldDlg::GetValueConfigWithIndex(int index) const {
    return m_values.WithIndex(index);
}

void CVARDOFieldDlg::TakeValuesConfig(ValueCopies copies) {
    m_values.Replace(std::move(copies));
}

void CVARDOFieldDlg::OnButtonConfigData() {
    vardo::Guarded("CVARDOFieldDlg::OnButtonConfigData", [&] {
        CVARDOFieldConfigDlg list(this);
        list.m_pEntry = m_pEntry;
        list.m_nBaseLength = m_strCommand.GetLength();
        list.DoModal();
    });
}

void CVARDOFieldDlg::OnButtonSignalChannelView() {
    vardo::Guarded("CVARDOFieldDlg::OnButtonSignalChannelView", [&] { ChooseEntryReference(); });
}

void CVARDOFieldDlg::OnButtonHelp() {
    vardo::Guarded("CVARDOFieldDlg::OnButtonHelp", [&] {
        CVARDOFieldPropertyHelpDlg help(this);
        help.DoModal();
    });
}

void CVARDOFieldDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}

void CVARDOFieldDlg::OnDestroy() {
    m_comboBaud.ResetContent();
    m_comboDeviceType.ResetContent();
    m_comboPreCommand.ResetContent();
    RemoveAllValuesConfig();
    CVARDOInstructionEditorDlg::OnDestroy();
}
