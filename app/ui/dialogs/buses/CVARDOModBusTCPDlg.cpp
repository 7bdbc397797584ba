/*
 * Edits a Modbus TCP instruction through member variables that mirror the controls.
 * UpdateEditField copies the instruction into the members and from there into the controls.
 * Afterwards the change handlers read their own field, update the member and store it in the
 * instruction without a range check. TestProperty reads the text fields together and applies the
 * ranges. m_nFunction, kept by loading and by the function handler, decides which controls are
 * enabled and whether a data point is asked for.
 */
#include "app/ui/dialogs/buses/CVARDOModBusTCPDlg.h"

#include "afx/AfxConvert.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOModBusChecks.h"

namespace {

// Combo order; the selection index is the position in these lists.
constexpr int kTcpFunctions[] = {1, 2, 3, 4, 5, 6};
// A position, not a function code: entry 2 of kTcpFunctions is function 3.
constexpr int kTcpDefaultFunction = 2;
// This limit and the next are inclusive list positions: byte orders 0 to 3 and data formats 0 to 6
// can be selected.
constexpr int kTcpHighestByteOrder = 3;
constexpr int kTcpHighestDataFormat = 6;
constexpr int kTcpHysteresisDigits = 5;

} // namespace

CVARDOModBusTCPDlg::CVARDOModBusTCPDlg(CWnd* pParent) : CVARDOModBusEditorDlg(IDD, pParent, "CVARDOModBusTCPDlg") {
    // Runs in this class's own constructor, so that virtual calls made during creation reach the
    // overrides here.
    Create(IDD, pParent);
}

void CVARDOModBusTCPDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MODBUS_IP_ADDRESS, m_ipAddress);
    DDX_Control(pDX, IDC_VARDO_MODBUS_FUNCTION, m_comboFunction);
    DDX_Control(pDX, IDC_VARDO_MODBUS_PRECOMMAND, m_comboPreCommand);
    DDX_Control(pDX, IDC_VARDO_MODBUS_BYTEORDER, m_comboByteOrder);
    DDX_Control(pDX, IDC_VARDO_MODBUS_DATAFORMAT, m_comboDataFormat);
    DDX_Text(pDX, IDC_VARDO_MODBUS_TCP_PORT, m_nPort);
    // Must directly follow the port's DDX_Text, because a failed DDV check returns the focus to
    // the control exchanged last. The port is the only field limited here; the other ranges are
    // checked in TestProperty.
    DDV_MinMaxInt(pDX, m_nPort, 0, 65535);
    DDX_Text(pDX, IDC_VARDO_MODBUS_SUBADDRESS, m_lSubAddress);
    DDX_Text(pDX, IDC_VARDO_MODBUS_WORDSIZE, m_nWordSize);
    DDX_Text(pDX, IDC_VARDO_MODBUS_PARAMINDEX, m_nParamIndex);
    DDX_Text(pDX, IDC_VARDO_MODBUS_HYSTERESIS, m_dHysteresis);
}

BEGIN_MESSAGE_MAP(CVARDOModBusTCPDlg, CVARDOModBusEditorDlg)
ON_CBN_SELCHANGE(IDC_VARDO_MODBUS_FUNCTION, OnSelChangeFunction)
ON_EN_CHANGE(IDC_VARDO_MODBUS_HYSTERESIS, OnChangeHysteresis)
ON_EN_CHANGE(IDC_VARDO_MODBUS_PARAMINDEX, OnChangeParamIndex)
ON_EN_CHANGE(IDC_VARDO_MODBUS_WORDSIZE, OnChangeWordSize)
ON_CBN_SELCHANGE(IDC_VARDO_MODBUS_PRECOMMAND, OnSelChangePreCommand)
ON_EN_CHANGE(IDC_VARDO_MODBUS_TCP_PORT, OnChangePort)
ON_EN_CHANGE(IDC_VARDO_MODBUS_SUBADDRESS, OnChangeSubAddress)
ON_BN_CLICKED(IDC_VARDO_MODBUS_INVERTED, OnCheckInverted)
ON_CBN_SELCHANGE(IDC_VARDO_MODBUS_BYTEORDER, OnSelChangeByteOrder)
ON_CBN_SELCHANGE(IDC_VARDO_MODBUS_DATAFORMAT, OnSelChangeDataFormat)
ON_BN_CLICKED(IDC_VARDO_MODBUS_CHOOSE, OnButtonSignalChannelView)
ON_BN_CLICKED(IDC_VARDO_MODBUS_VALUES, OnButtonConfigData)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CVARDOModBusTCPDlg::Initialize() {
    // The numbers are shown and read in decimal only, and the message map has no handler for a
    // change of notation.
    CheckDlgButton(IDC_VARDO_MODBUS_DECIMAL, BST_CHECKED);
    return TRUE;
}

bool CVARDOModBusTCPDlg::InitValues() {
    if (!CheckMainObjectsAndEntry())
        return false;
    m_pInstruction = EntryInstruction<CVARDOModBusTCPInstruction>("Invalid ModBus-TCP instruction");
    if (m_pInstruction == nullptr)
        return false;
    CVARDOModBusChecks::FillFunctions(m_comboFunction);
    CVARDOModBusChecks::FillPreCommands(m_comboPreCommand, m_pInstruction->GetPreCommand());
    m_comboFunction.SetCurSel(kTcpDefaultFunction);
    // Keeps the member in step with the item just selected, here function 3.
    m_nFunction = kTcpFunctions[kTcpDefaultFunction];
    m_nWordSize = 1;
    return true;
}

bool CVARDOModBusTCPDlg::InitValuesConfig() {
    return TakeValueList(m_pInstruction->GetValueConfigs());
}

bool CVARDOModBusTCPDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOModBusTCPDlg::UpdateEditField", false, [&] {
        if (m_pView == nullptr) {
            LogEditorFailure("UpdateEditField", "Invalid view");
            return false;
        }
        if (!LoadValueList([&] { return InitValues(); }, [&] { return InitValuesConfig(); }))
            return false;
        const CVARDOModBusTCPInstruction& instruction = *m_pInstruction;
        // UpdateData(FALSE) and SetDlgItemText raise EN_CHANGE just as typing does. Without the
        // flag the handlers would write back to the instruction while it is being loaded.
        m_bLoading = true;
        m_strIpAddress = instruction.GetIpAddress();
        m_lSubAddress = instruction.GetSubAddress();
        m_nFunction = instruction.GetFunction();
        m_nWordSize = instruction.GetWordSize();
        m_nParamIndex = instruction.GetParamIndex();
        m_dHysteresis = instruction.GetHysteresis();
        m_nInverted = instruction.IsInvertedValue() ? 1 : 0;
        m_nPort = instruction.GetPort();
        // Writes the members into the text fields, so all of them have to be assigned before this
        // call. The IP address, the lists and the check box are not part of that transfer and are
        // set one by one below.
        UpdateData(FALSE);
        // A stored value outside the list is not selected, and it stays unchanged in the
        // instruction.
        if (instruction.GetByteOrder() >= 0 && instruction.GetByteOrder() <= kTcpHighestByteOrder)
            m_comboByteOrder.SetCurSel(instruction.GetByteOrder());
        if (instruction.GetDataFormat() >= 0 && instruction.GetDataFormat() <= kTcpHighestDataFormat)
            m_comboDataFormat.SetCurSel(instruction.GetDataFormat());
        m_ipAddress.SetAddress(m_strIpAddress);
        // Function codes start at 1 and list positions at 0, so function 1 selects position 0 and
        // function 6 position 5.
        if (m_nFunction >= 1 && m_nFunction <= 6)
            m_comboFunction.SetCurSel(m_nFunction - 1);
        // Five significant digits plus eight more characters for sign, point, exponent and
        // terminator. "-1.2346e-005" takes 12 characters and the terminator makes 13.
        char hysteresis[kTcpHysteresisDigits + 8];
        // Replaces the text that UpdateData wrote with a shorter one: 1.234567 appears as 1.2346.
        // The member keeps its full value.
        SetDlgItemText(IDC_VARDO_MODBUS_HYSTERESIS, _gcvt(m_dHysteresis, kTcpHysteresisDigits, hysteresis));
        CheckDlgButton(IDC_VARDO_MODBUS_INVERTED, m_nInverted != 0 ? BST_CHECKED : BST_UNCHECKED);
        // Needs m_nFunction, which both the label and the enabling go by.
        ShowFunction();
        m_bLoading = false;
        return true;
    });
}

// The count's label and the controls that count for the function.
void CVARDOModBusTCPDlg::ShowFunction() {
    CVARDOModBusChecks::ShowCountLabel(*this, m_nFunction);
    EnableFunctionControls();
}

// Byte order and data format for the writes (5, 6), inversion and the data point for the reads.
void CVARDOModBusTCPDlg::EnableFunctionControls() {
    // Function 4 still counts as a read; 5 is the first write.
    const BOOL writes = m_nFunction > 4;
    GetDlgItem(IDC_VARDO_MODBUS_BYTEORDER)->EnableWindow(writes);
    GetDlgItem(IDC_VARDO_MODBUS_DATAFORMAT)->EnableWindow(writes);
    GetDlgItem(IDC_VARDO_MODBUS_INVERTED)->EnableWindow(!writes);
    GetDlgItem(IDC_VARDO_MODBUS_CHOOSE)->EnableWindow(!writes);
}

BOOL CVARDOModBusTCPDlg::TestProperty() {
    return vardo::Guarded("CVARDOModBusTCPDlg::TestProperty", FALSE, [&]() -> BOOL {
        // UpdateData(TRUE) fails if a text field does not hold a number or the port is outside 0
        // to 65535. In that case nothing is stored.
        if (m_pInstruction == nullptr || !UpdateData(TRUE))
            return FALSE;
        // Needs no InRange call, since the exchange has already limited the port. From here each
        // value is stored once it has passed, so a later refusal leaves the earlier ones in the
        // instruction.
        m_pInstruction->SetPort(m_nPort);
        // A hysteresis the device cannot take is refused, not passed on in the program.
        if (!CVARDOModBusChecks::InRange(*this, m_dHysteresis, CVARDOModBusChecks::kHysteresis))
            return FALSE;
        m_pInstruction->SetHysteresis(m_dHysteresis);
        CString address;
        // The exchange only attaches the address control, so its content has to be fetched
        // separately.
        m_ipAddress.GetAddress(address);
        m_pInstruction->SetIpAddress(address);
        if (!CVARDOModBusChecks::InRange(*this, m_lSubAddress, CVARDOModBusChecks::kAddress))
            return FALSE;
        m_pInstruction->SetSubAddress(static_cast<int>(m_lSubAddress));
        if (!CVARDOModBusChecks::InRange(*this, m_nWordSize, CVARDOModBusChecks::kWordSize))
            return FALSE;
        m_pInstruction->SetWordSize(m_nWordSize);
        if (!CVARDOModBusChecks::InRange(*this, m_nParamIndex, CVARDOModBusChecks::kParamIndex))
            return FALSE;
        m_pInstruction->SetParamIndex(m_nParamIndex);
        return TRUE;
    });
}

// With hysteresis 0 and function 3 the list is written without a question; a hysteresis of 0.5, or
// function 5, asks for the data point first.
bool CVARDOModBusTCPDlg::ReadEditField() {
    return vardo::Guarded("CVARDOModBusTCPDlg::ReadEditField", false, [&] {
        if (m_pInstruction == nullptr)
            return false;
        // The hysteresis and the function are the handlers' own; reading every control here
        // would bring a field's prompt twice when TestProperty follows.
        return WriteValueList(*m_pInstruction, m_dHysteresis > 0.001 || m_nFunction > 4);
    });
}

void CVARDOModBusTCPDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}

void CVARDOModBusTCPDlg::OnDestroy() {
    // The working copies are removed before the base class tears down the dialog.
    RemoveAllValuesConfig();
    CVARDOInstructionEditorDlg::OnDestroy();
}

// The text handlers take their own field alone, so that a half-typed other field brings no
// prompt while the user types.
template <class Set> void CVARDOModBusTCPDlg::StoreRead(Set&& set) {
    // One gate for the simple handlers: `set` runs only when no load is in progress and an
    // instruction is there, so the lambdas can use m_pInstruction without a test of their own.
    if (m_bLoading || m_pInstruction == nullptr)
        return;
    set();
}

void CVARDOModBusTCPDlg::OnSelChangeFunction() {
    vardo::Guarded("CVARDOModBusTCPDlg::OnSelChangeFunction", [&] {
        const int index = m_comboFunction.GetCurSel();
        if (!m_bLoading && m_pInstruction != nullptr && index >= 0 &&
            index < static_cast<int>(std::size(kTcpFunctions))) {
            // Position 4 gives function 5. The member is set before ShowFunction, which reads it
            // to choose the label and the enabled controls.
            m_nFunction = kTcpFunctions[index];
            m_pInstruction->SetFunction(m_nFunction);
            ShowFunction();
        }
        // Runs even when no function was stored.
        CVARDOModBusChecks::RefreshAddressInfo(*this);
    });
}

void CVARDOModBusTCPDlg::OnChangeHysteresis() {
    StoreRead([&] {
        // Reads this one field directly instead of calling UpdateData, which would exchange and
        // validate all of them. An out-of-range number can therefore reach the instruction while
        // typing; TestProperty refuses it later. The other text handlers work the same way.
        m_dHysteresis = CVARDONumberReader::ToDouble(TextOf(IDC_VARDO_MODBUS_HYSTERESIS));
        m_pInstruction->SetHysteresis(m_dHysteresis);
    });
}

void CVARDOModBusTCPDlg::OnChangeParamIndex() {
    StoreRead([&] {
        m_nParamIndex = CVARDONumberReader::ToInt(TextOf(IDC_VARDO_MODBUS_PARAMINDEX));
        m_pInstruction->SetParamIndex(m_nParamIndex);
    });
}

void CVARDOModBusTCPDlg::OnChangeWordSize() {
    StoreRead([&] {
        m_nWordSize = CVARDONumberReader::ToInt(TextOf(IDC_VARDO_MODBUS_WORDSIZE));
        m_pInstruction->SetWordSize(m_nWordSize);
    });
}

void CVARDOModBusTCPDlg::OnChangePort() {
    StoreRead([&] {
        m_nPort = CVARDONumberReader::ToInt(TextOf(IDC_VARDO_MODBUS_TCP_PORT));
        m_pInstruction->SetPort(m_nPort);
    });
}

void CVARDOModBusTCPDlg::OnChangeSubAddress() {
    StoreRead([&] {
        m_lSubAddress = CVARDONumberReader::ToLong(TextOf(IDC_VARDO_MODBUS_SUBADDRESS));
        // On Windows long and int have the same width, so the cast keeps the value.
        m_pInstruction->SetSubAddress(static_cast<int>(m_lSubAddress));
    });
}

void CVARDOModBusTCPDlg::OnSelChangePreCommand() {
    StoreRead([&] {
        const int index = m_comboPreCommand.GetCurSel();
        // The position is the stored value. With no selection GetCurSel gives -1, which is
        // ignored.
        if (index >= 0 && index < m_comboPreCommand.GetCount())
            m_pInstruction->SetPreCommand(index);
    });
}

void CVARDOModBusTCPDlg::OnCheckInverted() {
    StoreRead([&] {
        m_nInverted = IsDlgButtonChecked(IDC_VARDO_MODBUS_INVERTED) == BST_CHECKED ? 1 : 0;
        m_pInstruction->SetInvertedValue(m_nInverted != 0);
    });
}

void CVARDOModBusTCPDlg::OnSelChangeByteOrder() {
    StoreRead([&] {
        // The position is stored as the byte order, matching how UpdateEditField selects it. The
        // data format works alike.
        if (m_comboByteOrder.GetCurSel() >= 0)
            m_pInstruction->SetByteOrder(m_comboByteOrder.GetCurSel());
    });
}

void CVARDOModBusTCPDlg::OnSelChangeDataFormat() {
    StoreRead([&] {
        if (m_comboDataFormat.GetCurSel() >= 0)
            m_pInstruction->SetDataFormat(m_comboDataFormat.GetCurSel());
    });
}

void CVARDOModBusTCPDlg::OnButtonConfigData() {
    vardo::Guarded("CVARDOModBusTCPDlg::OnButtonConfigData", [&] {
        // TestProperty has just refreshed m_nWordSize from its field, so the member can be passed
        // on directly. m_nFunction is current from loading or from the function handler.
        if (TestProperty())
            CVARDOModBusChecks::OpenValueList(*this, m_pEntry, m_nWordSize, m_nFunction);
    });
}
