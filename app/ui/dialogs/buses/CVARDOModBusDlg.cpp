/*
 * Moves a Modbus RTU instruction into the dialog's controls and the user's edits back out.
 * UpdateEditField loads the instruction, fills the lists and then shows the stored values, with
 * m_bLoading silencing the change handlers meanwhile. After that the handlers store selections and
 * the hysteresis text directly, while address, word count and parameter index wait for
 * TestProperty. The instruction receives those three as decimal text, and m_bHex records how the
 * fields show them, so code that reads or rewrites the fields has to keep that flag in step with
 * their text.
 */
#include "app/ui/dialogs/buses/CVARDOModBusDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/CVARDOConversions.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOMBusChoice.h"
#include "app/ui/dialogs/buses/CVARDOModBusChecks.h"
#include "app/ui/framework/CVARDOComboTexts.h"

#include <cstdlib>
#include <span>

namespace {

constexpr const char* kRtuBauds[] = {"1200", "2400", "4800", "9600", "19200", "38400", "57600"};
constexpr const char* kRtuParities[] = {"None[N]", "Even[E]", "Odd[O]", "Stop[2]"};
// Paired by position with kRtuPortCodes: the list shows these texts, the instruction stores the
// codes. A new port needs an entry at the same position in both.
constexpr const char* kRtuPortTexts[] = {"Field 1", "Field 2"};
constexpr const char* kRtuPortCodes[] = {"DEF_FIELD1", "DEF_FIELD2"};
// "9600", "Even[E]", "[0x03] Read Holding Registers", "Field 1" before the instruction's values.
constexpr int kRtuDefaultBaud = 3;
constexpr int kRtuDefaultParity = 1;
constexpr int kRtuDefaultFunction = 2;
// The value list sizes a request whose stored function is none of the items as a register read.
constexpr int kRtuListFunction = 3;
constexpr const char* kRtuDecimalRange = "(0...65535)";
constexpr const char* kRtuHexRange = "(0...0xffff)";
constexpr int kRtuHysteresisPlaces = 3;
// The fields that follow the decimal/hexadecimal choice. The hysteresis is not among them, as it
// is a fraction and stays decimal.
constexpr int kRtuNumberFields[] = {IDC_VARDO_MODBUS_ADDRESS, IDC_VARDO_MODBUS_WORDSIZE, IDC_VARDO_MODBUS_PARAMINDEX};

CString HexToDecimal(const CString& text) {
    CString decimal;
    decimal.Format("%i", CVARDOConversions().ConvertHexStringToInt(text));
    return decimal;
}

// "255" becomes "0xff". A text that does not begin with a number counts as 0 for atoi and becomes
// "0x0", so callers leave empty fields out.
CString DecimalToHex(const CString& text) {
    CString hex;
    hex.Format("0x%x", static_cast<unsigned>(std::atoi(text)));
    return hex;
}

// The entry of `texts` at the list's selection into the instruction; nothing without a selection.
void StoreRtuChoice(const CComboBox& combo, std::span<const char* const> texts, CVARDOModBusInstruction* instruction,
                    void (CVARDOModBusInstruction::*set)(CString)) {
    CString text;
    // What is stored comes from `texts`, not from what the list displays. For the port, position 1
    // shows "Field 2" and stores "DEF_FIELD2".
    if (instruction != nullptr && CVARDOMBusChoice::Selected(combo, texts, text))
        (instruction->*set)(text);
}

} // namespace

CVARDOModBusDlg::CVARDOModBusDlg(CWnd* pParent) : CVARDOModBusEditorDlg(IDD, pParent, "CVARDOModBusDlg") {
    // Called here and not in a base constructor, because virtual calls made during construction
    // reach only the class whose constructor is running. From this body they find this class's
    // DoDataExchange and Initialize.
    Create(IDD, pParent);
}

void CVARDOModBusDlg::DoDataExchange(CDataExchange* pDX) {
    // CVARDOModBusEditorDlg has no exchange of its own, so the call goes straight to the class
    // above it. The combo members have no window until the DDX_Control lines have run.
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MODBUS_FUNCTION, m_comboFunction);
    DDX_Control(pDX, IDC_VARDO_MODBUS_BAUD, m_comboBaud);
    DDX_Control(pDX, IDC_VARDO_MODBUS_PARITY, m_comboParity);
    DDX_Control(pDX, IDC_VARDO_MODBUS_PORT, m_comboPort);
    DDX_Control(pDX, IDC_VARDO_MODBUS_PRECOMMAND, m_comboPreCommand);
}

BEGIN_MESSAGE_MAP(CVARDOModBusDlg, CVARDOModBusEditorDlg)
ON_CBN_SELCHANGE(IDC_VARDO_MODBUS_FUNCTION, OnSelChangeFunction)
ON_CBN_SELCHANGE(IDC_VARDO_MODBUS_BAUD, OnSelChangeBaud)
ON_CBN_SELCHANGE(IDC_VARDO_MODBUS_PARITY, OnSelChangeParity)
ON_CBN_SELCHANGE(IDC_VARDO_MODBUS_PORT, OnSelChangePort)
ON_CBN_SELCHANGE(IDC_VARDO_MODBUS_PRECOMMAND, OnSelChangePreCommand)
ON_EN_CHANGE(IDC_VARDO_MODBUS_HYSTERESIS, OnChangeHysteresis)
ON_BN_CLICKED(IDC_VARDO_MODBUS_INVERTED, OnCheckInverted)
ON_BN_CLICKED(IDC_VARDO_MODBUS_DECIMAL, OnRadioDecimal)
ON_BN_CLICKED(IDC_VARDO_MODBUS_HEX, OnRadioHex)
ON_BN_CLICKED(IDC_VARDO_MODBUS_CHOOSE, OnButtonSignalChannelView)
ON_BN_CLICKED(IDC_VARDO_MODBUS_VALUES, OnButtonConfigData)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CVARDOModBusDlg::Initialize() {
    // The order matters: the edit has to be attached to its control before it is given a type and
    // a range. The && chain stops at the first step that fails and reports that failure.
    return m_editHysteresis.SubclassDlgItem(IDC_VARDO_MODBUS_HYSTERESIS, this, EDT_DECIMAL) &&
           m_editHysteresis.SetType(EDT_DECIMAL, kRtuHysteresisPlaces) && m_editHysteresis.SetRange(0.0, 64.0);
}

bool CVARDOModBusDlg::InitValuesConfig() {
    // Dereferences m_pInstruction, so InitValues must have succeeded first.
    return TakeValueList(m_pInstruction->GetValueConfigs());
}

bool CVARDOModBusDlg::InitValues() {
    if (!CheckMainObjectsAndEntry())
        return false;
    m_pInstruction = EntryInstruction<CVARDOModBusInstruction>("Invalid ModBus instruction");
    if (m_pInstruction == nullptr)
        return false;
    CVARDOComboTexts::Fill(m_comboBaud, kRtuBauds);
    CVARDOComboTexts::Fill(m_comboParity, kRtuParities);
    CVARDOComboTexts::Fill(m_comboPort, kRtuPortTexts);
    CVARDOModBusChecks::FillFunctions(m_comboFunction);
    CVARDOModBusChecks::FillPreCommands(m_comboPreCommand, m_pInstruction->GetPreCommand());
    // A selection can only fall on an item that exists, so the lists are filled before this.
    // UpdateEditField then replaces these defaults with the stored values.
    m_comboBaud.SetCurSel(kRtuDefaultBaud);
    m_comboParity.SetCurSel(kRtuDefaultParity);
    m_comboFunction.SetCurSel(kRtuDefaultFunction);
    m_comboPort.SetCurSel(0);
    // The numbers are stored as decimal texts, so each load returns to decimal, even if the fields
    // showed hexadecimal before.
    ShowNotation(false);
    return true;
}

bool CVARDOModBusDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOModBusDlg::UpdateEditField", false, [&] {
        if (m_pView == nullptr) {
            LogEditorFailure("UpdateEditField", "Invalid view");
            return false;
        }
        if (!LoadValueList([&] { return InitValues(); }, [&] { return InitValuesConfig(); }))
            return false;
        const CVARDOModBusInstruction& instruction = *m_pInstruction;
        // Windows sends EN_CHANGE for text set by code as well as for typing. Without this flag,
        // filling the hysteresis field would run OnChangeHysteresis and write to the instruction
        // being loaded.
        m_bLoading = true;
        SetDlgItemText(IDC_VARDO_MODBUS_ADDRESS, instruction.GetAddress());
        SetDlgItemText(IDC_VARDO_MODBUS_WORDSIZE, instruction.GetWordSize());
        SetDlgItemText(IDC_VARDO_MODBUS_PARAMINDEX, instruction.GetParameterIndex());
        SetDlgItemText(IDC_VARDO_MODBUS_HYSTERESIS, instruction.GetHysteresis());
        CheckDlgButton(IDC_VARDO_MODBUS_INVERTED, instruction.IsInvertedValue() != 0 ? BST_CHECKED : BST_UNCHECKED);
        // A stored value that no item shows stays stored, shown without a selection, until the
        // user picks one.
        CVARDOModBusChecks::SelectItem(m_comboFunction, instruction.GetFunction());
        CVARDOMBusChoice::Select(m_comboBaud, kRtuBauds, instruction.GetBaud());
        CVARDOMBusChoice::Select(m_comboParity, kRtuParities, instruction.GetParity());
        CVARDOMBusChoice::Select(m_comboPort, kRtuPortCodes, instruction.GetTransportLayer());
        CVARDOModBusChecks::ShowCountLabel(*this, FunctionCode());
        m_bLoading = false;
        return true;
    });
}

int CVARDOModBusDlg::FunctionCode() const {
    CString text;
    // Falls back to the stored text when the list has no selection, so an instruction with a
    // function that no item shows still yields that function's code.
    if (!CVARDOModBusChecks::SelectedItem(m_comboFunction, text) && m_pInstruction != nullptr)
        text = m_pInstruction->GetFunction();
    return CVARDOModBusInstruction::GetFunctionFromText(text);
}

// Callers get decimal texts in either notation: with m_bHex set, "0x10" comes back as "16". This
// relies on m_bHex matching what the fields hold at that moment.
void CVARDOModBusDlg::ReadNumbers(CString& address, CString& words, CString& index) const {
    address = TextOf(IDC_VARDO_MODBUS_ADDRESS);
    words = TextOf(IDC_VARDO_MODBUS_WORDSIZE);
    index = TextOf(IDC_VARDO_MODBUS_PARAMINDEX);
    if (!m_bHex)
        return;
    // An empty field stays empty instead of being converted. The loop goes over pointers so that
    // the caller's own strings are changed.
    for (CString* text : {&address, &words, &index})
        if (!text->IsEmpty())
            *text = HexToDecimal(*text);
}

// Checks and stores one value at a time, in the order hysteresis, address, word count, parameter
// index. A refusal ends the run at once: values before it are already in the instruction, and the
// refused one and those after it keep their stored state.
BOOL CVARDOModBusDlg::TestProperty() {
    return vardo::Guarded("CVARDOModBusDlg::TestProperty", FALSE, [&]() -> BOOL {
        if (m_pInstruction == nullptr)
            return FALSE;
        const CString hysteresis = TextOf(IDC_VARDO_MODBUS_HYSTERESIS);
        // A hysteresis the device cannot take is refused, not passed on in the program.
        if (!CVARDOModBusChecks::InRange(*this, CVARDONumberReader::ToDouble(hysteresis),
                                         CVARDOModBusChecks::kHysteresis))
            return FALSE;
        m_pInstruction->SetHysteresis(hysteresis);
        CString address;
        CString words;
        CString index;
        ReadNumbers(address, words, index);
        // The check works on the decimal text from ReadNumbers. Taken directly from the field,
        // "0x10" would be 0 for atoi, which stops at the x.
        if (!CVARDOModBusChecks::InRange(*this, std::atoi(address), CVARDOModBusChecks::kAddress))
            return FALSE;
        m_pInstruction->SetAddress(address);
        if (!CVARDOModBusChecks::InRange(*this, std::atoi(words), CVARDOModBusChecks::kWordSize))
            return FALSE;
        m_pInstruction->SetWordSize(words);
        if (!CVARDOModBusChecks::InRange(*this, std::atoi(index), CVARDOModBusChecks::kParamIndex))
            return FALSE;
        m_pInstruction->SetParameterIndex(index);
        return TRUE;
    });
}

bool CVARDOModBusDlg::ReadEditField() {
    return vardo::Guarded("CVARDOModBusDlg::ReadEditField", false, [&] {
        if (m_pInstruction == nullptr)
            return false;
        // The handlers are called by hand because selections made with SetCurSel send no
        // CBN_SELCHANGE. This way the instruction matches the lists even if the user touched none
        // of them. The three numeric fields are left to TestProperty.
        OnSelChangeFunction();
        OnSelChangeBaud();
        OnSelChangeParity();
        OnSelChangePort();
        OnChangeHysteresis();
        const float hysteresis = static_cast<float>(CVARDONumberReader::ToDouble(TextOf(IDC_VARDO_MODBUS_HYSTERESIS)));
        // The data point question depends on the request. Function 3 with hysteresis 0 is written
        // without asking, while a hysteresis of 0.5, or function 5 or 6, asks first. The limit is
        // exclusive, so 0.001 itself does not ask.
        return WriteValueList(*m_pInstruction, hysteresis > 0.001f || FunctionCode() > 4);
    });
}

void CVARDOModBusDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}

void CVARDOModBusDlg::OnDestroy() {
    // The working copies go before the base class tears the dialog down. A failure is logged and
    // does not stop the destruction.
    if (!RemoveAllValuesConfig())
        LogEditorFailure("OnDestroy", "Failed to remove all values config");
    CVARDOInstructionEditorDlg::OnDestroy();
}

void CVARDOModBusDlg::OnSelChangeFunction() {
    vardo::Guarded("CVARDOModBusDlg::OnSelChangeFunction", [&] {
        CString text;
        if (m_bLoading || m_pInstruction == nullptr || !CVARDOModBusChecks::SelectedItem(m_comboFunction, text))
            return;
        m_pInstruction->SetFunction(text);
        // Comes after SetFunction, so that the label is chosen for the new function.
        CVARDOModBusChecks::ShowCountLabel(*this, FunctionCode());
        CVARDOModBusChecks::RefreshAddressInfo(*this);
    });
}

void CVARDOModBusDlg::OnSelChangeBaud() {
    if (!m_bLoading)
        StoreRtuChoice(m_comboBaud, kRtuBauds, m_pInstruction, &CVARDOModBusInstruction::SetBaud);
}

void CVARDOModBusDlg::OnSelChangeParity() {
    if (!m_bLoading)
        StoreRtuChoice(m_comboParity, kRtuParities, m_pInstruction, &CVARDOModBusInstruction::SetParity);
}

void CVARDOModBusDlg::OnSelChangePort() {
    if (!m_bLoading)
        StoreRtuChoice(m_comboPort, kRtuPortCodes, m_pInstruction, &CVARDOModBusInstruction::SetTransportLayer);
}

void CVARDOModBusDlg::OnSelChangePreCommand() {
    const int index = m_comboPreCommand.GetCurSel();
    // Stores the list position itself, unlike baud, parity and port, which store a text. GetCurSel
    // gives -1 when nothing is selected, and that is not stored.
    if (!m_bLoading && m_pInstruction != nullptr && index >= 0)
        m_pInstruction->SetPreCommand(index);
}

void CVARDOModBusDlg::OnChangeHysteresis() {
    // The text is stored as typed, without a range check. That check belongs to TestProperty, so a
    // half-typed number brings no prompt.
    if (!m_bLoading && m_pInstruction != nullptr)
        m_pInstruction->SetHysteresis(TextOf(IDC_VARDO_MODBUS_HYSTERESIS));
}

void CVARDOModBusDlg::OnCheckInverted() {
    if (!m_bLoading && m_pInstruction != nullptr)
        m_pInstruction->SetInvertedValue(IsDlgButtonChecked(IDC_VARDO_MODBUS_INVERTED) == BST_CHECKED ? 1 : 0);
}

// The caller must pass the conversion that fits the text now in the fields. DecimalToHex run twice
// would turn "16" into "0x10" and then into "0x0". The message map has no change handler for these
// fields, so rewriting them does not touch the instruction.
template <class Convert> void CVARDOModBusDlg::RewriteNumbers(Convert&& convert) {
    for (int id : kRtuNumberFields) {
        const CString text = TextOf(id);
        if (!text.IsEmpty())
            SetDlgItemText(id, convert(text));
    }
}

void CVARDOModBusDlg::ShowNotation(bool hex) {
    // Changes only the flag, the range text and the two buttons. The fields must be converted
    // separately, or ReadNumbers will interpret them in the wrong notation.
    m_bHex = hex ? TRUE : FALSE;
    SetDlgItemText(IDC_VARDO_MODBUS_INDEX_RANGE, hex ? kRtuHexRange : kRtuDecimalRange);
    // Both buttons are set explicitly, because CheckDlgButton does not clear the other one of a
    // group.
    CheckDlgButton(IDC_VARDO_MODBUS_HEX, hex ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VARDO_MODBUS_DECIMAL, hex ? BST_UNCHECKED : BST_CHECKED);
}

void CVARDOModBusDlg::OnRadioHex() {
    vardo::Guarded("CVARDOModBusDlg::OnRadioHex", [&] {
        if (m_bHex)
            return;
        // Runs while m_bHex is still FALSE, so the fields are read as the decimal texts they are.
        // On refusal they stay unconverted and the decimal button is checked again, undoing the
        // click.
        if (!TestProperty()) {
            ShowNotation(false);
            return;
        }
        RewriteNumbers(DecimalToHex);
        ShowNotation(true);
    });
}

// A decimal text that fails its check goes back to hexadecimal, so that the fields and the
// checked notation agree.
void CVARDOModBusDlg::OnRadioDecimal() {
    vardo::Guarded("CVARDOModBusDlg::OnRadioDecimal", [&] {
        if (!m_bHex)
            return;
        RewriteNumbers(HexToDecimal);
        // Cleared before TestProperty, because the fields already hold decimal text. With the flag
        // still set, ReadNumbers would take that text for hexadecimal and convert it a second
        // time.
        m_bHex = FALSE;
        if (TestProperty()) {
            ShowNotation(false);
            return;
        }
        // Undoes the conversion above; ShowNotation(true) then sets m_bHex again to match.
        RewriteNumbers(DecimalToHex);
        ShowNotation(true);
    });
}

void CVARDOModBusDlg::OnButtonConfigData() {
    vardo::Guarded("CVARDOModBusDlg::OnButtonConfigData", [&] {
        // The value list is opened only for numbers that have passed their checks.
        if (!TestProperty())
            return;
        CString address;
        CString words;
        CString index;
        ReadNumbers(address, words, index);
        const int function = FunctionCode();
        // The word count comes through ReadNumbers, so "0xa" in the field arrives here as 10.
        CVARDOModBusChecks::OpenValueList(*this, m_pEntry, std::atoi(words),
                                          function > 0 ? function : kRtuListFunction);
    });
}
