/*
 * Shows and edits the eight counter inputs of a device: the factor, unit and reading of each, and
 * the option boxes that tie a row to the one above or make it synchron. On loading, Initialize
 * clears m_bInitialized and enables the controls, then InitValues fills them from the record in
 * m_pCounter. Edited factors, units and options stay in the fields until OnButtonCounterFill
 * copies them into the record and hands it to the document. Readings take a separate path, through
 * InputReadAs and InputValuefillAs. Rows count from 0 in the code, while the control names and the
 * question to the user count from 1.
 */
#include "app/ui/pages/calibration/CVARDOCounterPropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOCounterFields.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOInputUnitText.h"
#include "app/ui/dialogs/instructions/CVARDOCurrentCalcDlg.h"
#include "app/ui/dialogs/instructions/CVARDOWaterGasCalcDlg.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/pages/calibration/CalibrationPageHelpers.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"

#include <cstdlib>
#include <memory>

// The message map below passes unhandled messages straight to CVARDOBasePropPage, so an entry in a
// template class between the two would not be reached. Its range entries need consecutive control
// IDs from FACTOR1 to FACTOR5 and from UNIT1 to UNIT8.
IMPLEMENT_DYNCREATE(CVARDOCounterPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOCounterPropPage, CVARDOBasePropPage)
ON_BN_CLICKED(IDC_VARDO_CNT_TARIFF2, OnCheckInput1Tariff)
ON_BN_CLICKED(IDC_VARDO_CNT_TARIFF4, OnCheckInput3Tariff)
ON_BN_CLICKED(IDC_VARDO_CNT_TARIFF6, OnCheckInput5Tariff)
ON_BN_CLICKED(IDC_VARDO_CNT_SYNCHRON8, OnCheckInput7Synchron)
ON_CONTROL_RANGE(EN_CHANGE, IDC_VARDO_CNT_FACTOR1, IDC_VARDO_CNT_FACTOR5, OnUpperFactorChanged)
ON_BN_CLICKED(IDC_VARDO_CNT_WRITE1, OnButtonInput1Valuefill)
ON_BN_CLICKED(IDC_VARDO_CNT_WRITE2, OnButtonInput2Valuefill)
ON_BN_CLICKED(IDC_VARDO_CNT_WRITE3, OnButtonInput3Valuefill)
ON_BN_CLICKED(IDC_VARDO_CNT_WRITE4, OnButtonInput4Valuefill)
ON_BN_CLICKED(IDC_VARDO_CNT_WRITE5, OnButtonInput5Valuefill)
ON_BN_CLICKED(IDC_VARDO_CNT_WRITE6, OnButtonInput6Valuefill)
ON_BN_CLICKED(IDC_VARDO_CNT_WRITE7, OnButtonInput7Valuefill)
ON_BN_CLICKED(IDC_VARDO_CNT_WRITE8, OnButtonInput8Valuefill)
ON_BN_CLICKED(IDC_VARDO_CNT_READ1, OnButtonInput1Read)
ON_BN_CLICKED(IDC_VARDO_CNT_READ2, OnButtonInput2Read)
ON_BN_CLICKED(IDC_VARDO_CNT_READ3, OnButtonInput3Read)
ON_BN_CLICKED(IDC_VARDO_CNT_READ4, OnButtonInput4Read)
ON_BN_CLICKED(IDC_VARDO_CNT_READ5, OnButtonInput5Read)
ON_BN_CLICKED(IDC_VARDO_CNT_READ6, OnButtonInput6Read)
ON_BN_CLICKED(IDC_VARDO_CNT_READ7, OnButtonInput7Read)
ON_BN_CLICKED(IDC_VARDO_CNT_READ8, OnButtonInput8Read)
ON_BN_CLICKED(IDC_VARDO_CNT_READ_ALL, OnButtonAllCounterValueRead)
ON_BN_CLICKED(IDC_VARDO_CNT_APPLY, OnButtonCounterFill)
ON_BN_CLICKED(IDC_VARDO_CNT_RESET, OnButtonCounterRestart)
ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_VARDO_CNT_UNIT1, IDC_VARDO_CNT_UNIT8, OnUnitChanged)
ON_BN_CLICKED(IDC_VARDO_CNT_CALC1, OnButtonInput1Calc)
ON_BN_CLICKED(IDC_VARDO_CNT_CALC2, OnButtonInput2Calc)
ON_BN_CLICKED(IDC_VARDO_CNT_CALC3, OnButtonInput3Calc)
ON_BN_CLICKED(IDC_VARDO_CNT_CALC4, OnButtonInput4Calc)
ON_BN_CLICKED(IDC_VARDO_CNT_CALC5, OnButtonInput5Calc)
ON_BN_CLICKED(IDC_VARDO_CNT_CALC6, OnButtonInput6Calc)
ON_BN_CLICKED(IDC_VARDO_CNT_CALC7, OnButtonInput7Calc)
ON_BN_CLICKED(IDC_VARDO_CNT_CALC8, OnButtonInput8Calc)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using CounterFields = CVARDOCounterFields;
using CounterRowIds = std::array<int, CVARDOCounterPropPage::kInputs>;

// In each of these tables the index is the row, so IDC_VARDO_CNT_READ1 belongs to row 0. The
// handlers turn a row into a control ID through them, and CalibrationInputOf turns an ID back into
// a row, so the order must stay that of the rows.
constexpr CounterRowIds kCounterReadIds = {IDC_VARDO_CNT_READ1, IDC_VARDO_CNT_READ2, IDC_VARDO_CNT_READ3,
                                           IDC_VARDO_CNT_READ4, IDC_VARDO_CNT_READ5, IDC_VARDO_CNT_READ6,
                                           IDC_VARDO_CNT_READ7, IDC_VARDO_CNT_READ8};
constexpr CounterRowIds kCounterFactorIds = {IDC_VARDO_CNT_FACTOR1, IDC_VARDO_CNT_FACTOR2, IDC_VARDO_CNT_FACTOR3,
                                             IDC_VARDO_CNT_FACTOR4, IDC_VARDO_CNT_FACTOR5, IDC_VARDO_CNT_FACTOR6,
                                             IDC_VARDO_CNT_FACTOR7, IDC_VARDO_CNT_FACTOR8};
constexpr CounterRowIds kCounterUnitIds = {IDC_VARDO_CNT_UNIT1, IDC_VARDO_CNT_UNIT2, IDC_VARDO_CNT_UNIT3,
                                           IDC_VARDO_CNT_UNIT4, IDC_VARDO_CNT_UNIT5, IDC_VARDO_CNT_UNIT6,
                                           IDC_VARDO_CNT_UNIT7, IDC_VARDO_CNT_UNIT8};
constexpr CounterRowIds kCounterValueIds = {IDC_VARDO_CNT_VALUE1, IDC_VARDO_CNT_VALUE2, IDC_VARDO_CNT_VALUE3,
                                            IDC_VARDO_CNT_VALUE4, IDC_VARDO_CNT_VALUE5, IDC_VARDO_CNT_VALUE6,
                                            IDC_VARDO_CNT_VALUE7, IDC_VARDO_CNT_VALUE8};
constexpr CounterRowIds kCounterCalcIds = {IDC_VARDO_CNT_CALC1, IDC_VARDO_CNT_CALC2, IDC_VARDO_CNT_CALC3,
                                           IDC_VARDO_CNT_CALC4, IDC_VARDO_CNT_CALC5, IDC_VARDO_CNT_CALC6,
                                           IDC_VARDO_CNT_CALC7, IDC_VARDO_CNT_CALC8};
constexpr CounterRowIds kCounterWriteIds = {IDC_VARDO_CNT_WRITE1, IDC_VARDO_CNT_WRITE2, IDC_VARDO_CNT_WRITE3,
                                            IDC_VARDO_CNT_WRITE4, IDC_VARDO_CNT_WRITE5, IDC_VARDO_CNT_WRITE6,
                                            IDC_VARDO_CNT_WRITE7, IDC_VARDO_CNT_WRITE8};
// One box for every second row: these four belong to rows 1, 3, 5 and 7. CounterOptionOf relies on
// this order.
constexpr std::array<int, 4> kCounterOptionIds = {IDC_VARDO_CNT_TARIFF2, IDC_VARDO_CNT_TARIFF4, IDC_VARDO_CNT_TARIFF6,
                                                  IDC_VARDO_CNT_SYNCHRON8};
constexpr int kSynchronRow = CounterFields::kSynchronRow;
// The unit selected for the synchron row while its box is checked, together with the factor 1.
constexpr const char* kSynchronUnit = "1";
// This unit and the two below choose the calculator. They are compared without regard to case, so
// "KWH" counts as "kWh".
constexpr const char* kCounterElectricityUnit = "kWh";
constexpr const char* kCounterLitreUnit = "l";
constexpr const char* kCounterCubicMetreUnit = "m^3";

// The option box of `row` (1, 3, 5 or 7), in the order of the record's typed inputs.
int CounterOptionOf(int row) {
    // Integer division maps the odd rows onto the table: 1 gives 0, 3 gives 1, 5 gives 2 and 7
    // gives 3.
    return kCounterOptionIds[static_cast<std::size_t>(row / 2)];
}

CString CounterFormatted(double value) {
    CString text;
    // Six decimals, so a third is shown as 0.333333. OnButtonCounterFill takes the factors back
    // from the field text, which makes this the precision a displayed factor is stored with.
    text.Format("%.6f", value);
    return text;
}

// A C decimal number at the start of `text` (blanks before it allowed); false when there is none.
bool CounterNumber(const CString& text, double& value) {
    const char* begin = text.GetString();
    char* end = nullptr;
    // strtod leaves `end` at `begin` when it converts nothing, which tells an empty or wordy text
    // from a real 0. Text after the number is ignored: "12 kWh" gives 12.
    value = std::strtod(begin, &end);
    return end != begin;
}

} // namespace

// The member pointer lets the base's LoadRecord store the device's counter record in m_pCounter
// before it calls Initialize and InitValues. Passing kUpdateFailure means that a failed update is
// also logged when the page comes into view.
CVARDOCounterPropPage::CVARDOCounterPropPage()
    : CVARDOCalibrationRecordPropPage(IDD_VARDO_COUNTER_PAGE, "CVARDOCounterPropPage", "Failed to get counter",
                                      &CVARDOCounterPropPage::m_pCounter, kUpdateFailure) {}

void CVARDOCounterPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    for (int i = 0; i < kInputs; ++i) {
        DDX_Control(pDX, kCounterFactorIds[i], m_factor[i]);
        DDX_Control(pDX, kCounterValueIds[i], m_value[i]);
        DDX_Control(pDX, kCounterUnitIds[i], m_unit[i]);
    }
}

// The edits can be given their type only after the base call, since that is what runs
// DoDataExchange and attaches the members to their controls. The flag keeps the set-up from
// running twice, and TRUE leaves the initial focus to Windows.
BOOL CVARDOCounterPropPage::OnInitDialog() {
    vardo::Guarded("CVARDOCounterPropPage::OnInitDialog", [&] {
        CVARDOBasePropPage::OnInitDialog();
        if (m_bDialogInitialized)
            return;
        for (int i = 0; i < kInputs; ++i) {
            m_factor[i].SetType(EDT_DECIMAL, 6);
            m_value[i].SetType(EDT_DECIMAL, 6);
        }
        m_bDialogInitialized = TRUE;
    });
    return TRUE;
}

// Covers the fields, the option boxes and the read and calculator buttons. The write, apply and
// reset buttons are left out because they depend on the access level, so callers have to set those
// separately.
void CVARDOCounterPropPage::EnableAll(BOOL enable) {
    EnableControls({kCounterOptionIds[0], kCounterOptionIds[1], kCounterOptionIds[2], kCounterOptionIds[3],
                    IDC_VARDO_CNT_READ_ALL},
                   enable);
    for (int i = 0; i < kInputs; ++i)
        EnableControls(
            {kCounterFactorIds[i], kCounterValueIds[i], kCounterUnitIds[i], kCounterReadIds[i], kCounterCalcIds[i]},
            enable);
}

// Guests may look and read but not change: the eight write buttons, apply and reset stay disabled
// for them. It must be called again after anything that disables these buttons, as EmptyPage does.
void CVARDOCounterPropPage::EnableCommands() {
    const BOOL allowed = !IsGuestAccess();
    for (int id : kCounterWriteIds)
        EnableControls({id}, allowed);
    EnableControls({IDC_VARDO_CNT_APPLY, IDC_VARDO_CNT_RESET}, allowed);
}

// Clearing m_bInitialized makes the InitValues that follows fill the page again instead of
// returning early. Without a window there is nothing to enable, and that counts as success so that
// loading goes on.
BOOL CVARDOCounterPropPage::Initialize() {
    return vardo::Guarded("CVARDOCounterPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        if (m_hWnd == nullptr)
            return TRUE;
        EnableAll(TRUE);
        EnableCommands();
        return TRUE;
    });
}

BOOL CVARDOCounterPropPage::AllCounterFactorRead() {
    return vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedDeviceAllCounterFactorsUnitsTarifs,
                           "CVARDOCounterPropPage::AllCounterFactorRead", "Failed to get all counter factors");
}

// Fills the page once per Initialize. The flag is set only at the end, so a call that fails on the
// device, the record or the units leaves the page open to another attempt.
BOOL CVARDOCounterPropPage::InitValues() {
    return vardo::Guarded("CVARDOCounterPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (m_device.get() == nullptr || m_pCounter == nullptr) {
            vardo::LogFailure("CVARDOCounterPropPage::InitValues - Invalid connected device");
            return FALSE;
        }
        // The unit lists must be filled before any row is shown, because SelectUnit and the
        // copying of a unit from the row above work on the entries of these lists.
        if (!vardo::CalibrationUnitsForType(m_pDoc, RUD_READCOUNTER, m_units, "CVARDOCounterPropPage::InitValues",
                                            {"Invalid vardo", "Invalid vardo connection", "unknown exception caught"}))
            return FALSE;
        for (int i = 0; i < kInputs; ++i)
            CVARDOComboTexts::Fill(m_unit[i], m_units);
        // A device that has not been read completely is first asked for its factors, units and
        // tariffs. The result is not a condition: after a failed read the page still shows what
        // the record holds.
        if (!m_device->IsReadComplete())
            AllCounterFactorRead();
        const CVARDOCounter& record = *m_pCounter;
        for (const CounterFields::TypedInput& input : CounterFields::TypedInputs()) {
            // Each typed input carries its row and the record's getter for its flag. Setting a box
            // from code sends no click notification, so the effect on the row has to be applied
            // here, and only after the box is set, since ApplySynchron and ApplyTariff read its
            // state.
            CheckDlgButton(CounterOptionOf(input.row), (record.*input.flag)() ? BST_CHECKED : BST_UNCHECKED);
            if (input.type == CounterFields::Type::Synchron)
                ApplySynchron();
            else
                ApplyTariff(input.row);
        }
        // In row order: a row tied to the one above shows its own stored factor after the copy.
        for (int i = 0; i < kInputs; ++i) {
            // Setting the text of an upper row raises EN_CHANGE, and OnUpperFactorChanged then
            // copies it into a tied row below. With row 0 at 2 and a tied row 1 stored as 3, row 1
            // briefly shows 2 and then its own 3; the reverse order would leave 2 there.
            m_factor[i].SetWindowText(CounterFormatted(record.GetInputFactor(i)));
            m_value[i].SetWindowText(CounterFormatted(record.GetInputValue(i)));
            SelectUnit(i, CVARDOInputUnitText::Of(record, i));
        }
        // Runs after the units are selected because it reads them from the lists. A selection made
        // from code sends no CBN_SELCHANGE, so OnUnitChanged does not do this by itself.
        for (int i = 0; i < kInputs; ++i)
            EnableCalculator(i);
        EnableControls({IDC_VARDO_CNT_READ_ALL}, TRUE);
        EnableCommands();
        m_bInitialized = TRUE;
        return TRUE;
    });
}

// Puts the page into its state for no connected device. Dropping m_bInitialized ensures that a
// device connected later fills the page anew.
BOOL CVARDOCounterPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOCounterPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        if (m_hWnd == nullptr)
            return TRUE;
        // The boxes are cleared before the factors, so that no row is still tied to the one above
        // when the factor texts change.
        for (int id : kCounterOptionIds)
            CheckDlgButton(id, BST_UNCHECKED);
        for (int i = 0; i < kInputs; ++i) {
            m_unit[i].ResetContent();
            m_factor[i].SetWindowText(CounterFormatted(0.0));
            m_value[i].SetWindowText(CounterFormatted(0.0));
        }
        EnableAll(FALSE);
        // EnableAll does not reach these buttons, and EnableCommands would enable them again for a
        // user who is not a guest, so they are disabled directly.
        for (int id : kCounterWriteIds)
            EnableControls({id}, FALSE);
        EnableControls({IDC_VARDO_CNT_APPLY, IDC_VARDO_CNT_RESET}, FALSE);
        return TRUE;
    });
}

CString CVARDOCounterPropPage::FieldText(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return text;
}

CString CVARDOCounterPropPage::UnitText(int row) const {
    CString text;
    // GetCurSel gives -1 when nothing is selected; the text then stays empty, which matches none
    // of the calculator units.
    if (m_unit[row].GetCurSel() >= 0)
        m_unit[row].GetLBText(m_unit[row].GetCurSel(), text);
    return text;
}

void CVARDOCounterPropPage::SelectUnit(int row, const CString& unit) {
    CVARDOInputUnitText::Show(m_unit[row], unit);
}

// Returns a row to the record's values when its option box is unchecked, and makes it editable
// again. A factor or unit typed but not yet applied in that row is replaced by the stored one.
void CVARDOCounterPropPage::ShowStoredRow(int row) {
    if (m_pCounter == nullptr)
        return;
    m_factor[row].SetWindowText(CounterFormatted(m_pCounter->GetInputFactor(row)));
    m_value[row].SetWindowText(CounterFormatted(m_pCounter->GetInputValue(row)));
    SelectUnit(row, m_pCounter->GetInputUnit(row));
    EnableControls({kCounterFactorIds[row], kCounterUnitIds[row], kCounterValueIds[row], kCounterCalcIds[row]}, TRUE);
}

// A checked box ties the row to the one above: factor and unit are copied from there and locked,
// while the reading remains the row's own and its field is not locked. The row must be at least 1,
// since row - 1 is read. A box in neither state changes nothing.
void CVARDOCounterPropPage::ApplyTariff(int row) {
    const UINT state = IsDlgButtonChecked(CounterOptionOf(row));
    if (state == BST_UNCHECKED) {
        ShowStoredRow(row);
        return;
    }
    if (state != BST_CHECKED || m_pCounter == nullptr)
        return;
    // Copied from the field above, not from the record, so a factor typed there but not yet
    // applied is carried along.
    m_factor[row].SetWindowText(FieldText(kCounterFactorIds[row - 1]));
    m_value[row].SetWindowText(CounterFormatted(m_pCounter->GetInputValue(row)));
    SelectUnit(row, UnitText(row - 1));
    EnableControls({kCounterFactorIds[row], kCounterUnitIds[row], kCounterCalcIds[row]}, FALSE);
}

// The number in the three tariff handlers is the row counted from 0, so this one serves the box
// TARIFF2. In the write, read and calculator handlers it counts from 1, and OnButtonInput1Read
// works on row 0.
void CVARDOCounterPropPage::OnCheckInput1Tariff() {
    vardo::Guarded("CVARDOCounterPropPage::OnCheckInput1Tariff", [&] { ApplyTariff(1); });
}

void CVARDOCounterPropPage::OnCheckInput3Tariff() {
    vardo::Guarded("CVARDOCounterPropPage::OnCheckInput3Tariff", [&] { ApplyTariff(3); });
}

void CVARDOCounterPropPage::OnCheckInput5Tariff() {
    vardo::Guarded("CVARDOCounterPropPage::OnCheckInput5Tariff", [&] { ApplyTariff(5); });
}

// A checked box gives the synchron row the factor 1, the reading 0 and its fixed unit, and locks
// everything but the reading. These go into the fields only; unchecking brings the record's values
// back. During InitValues the stored values are written over them afterwards.
void CVARDOCounterPropPage::ApplySynchron() {
    const UINT state = IsDlgButtonChecked(CounterOptionOf(kSynchronRow));
    if (state == BST_UNCHECKED) {
        ShowStoredRow(kSynchronRow);
        return;
    }
    if (state != BST_CHECKED)
        return;
    m_factor[kSynchronRow].SetWindowText(CounterFormatted(1.0));
    m_value[kSynchronRow].SetWindowText(CounterFormatted(0.0));
    SelectUnit(kSynchronRow, kSynchronUnit);
    EnableControls({kCounterValueIds[kSynchronRow]}, TRUE);
    EnableControls({kCounterFactorIds[kSynchronRow], kCounterUnitIds[kSynchronRow], kCounterCalcIds[kSynchronRow]},
                   FALSE);
}

void CVARDOCounterPropPage::OnCheckInput7Synchron() {
    vardo::Guarded("CVARDOCounterPropPage::OnCheckInput7Synchron", [&] { ApplySynchron(); });
}

void CVARDOCounterPropPage::OnUpperFactorChanged(UINT nID) {
    vardo::Guarded("CVARDOCounterPropPage::OnUpperFactorChanged", [&] {
        // Rows 0, 2 and 4 carry their factor into the tariff row below while its box is checked.
        const int row = vardo::CalibrationInputOf(kCounterFactorIds, nID);
        // The ID range also takes in the factors of rows 1 and 3, which the test for even rows
        // drops. A change in FACTOR3, for example, is row 2 and goes to row 3 if the box TARIFF4
        // is checked.
        if (row < 0 || row % 2 != 0 || row >= kSynchronRow || m_hWnd == nullptr)
            return;
        if (IsDlgButtonChecked(CounterOptionOf(row + 1)) == BST_CHECKED)
            m_factor[row + 1].SetWindowText(FieldText(static_cast<int>(nID)));
    });
}

// Writes one typed reading to the device, after a check that it is a number and a question that
// quotes the text as typed. Refusing or declining leaves both the record and the device unchanged.
// The record is updated as well, so that ShowStoredRow later shows the new reading.
void CVARDOCounterPropPage::InputValuefillAs(int row, const char* handler) {
    vardo::Guarded(handler, [&] {
        const CString text = FieldText(kCounterValueIds[row]);
        double reading = 0.0;
        // A text without a number would write 0 over the meter reading.
        if (!CounterNumber(text, reading)) {
            CString refusal;
            refusal.Format(vardo::LoadText(IDS_VARDO_CNT_NOT_A_NUMBER), text.GetString());
            CVARDOMessageDlg message;
            message.m_strText = refusal;
            message.DoModal();
            return;
        }
        CString input, question;
        input.Format("%d", row + 1);
        question.Format(vardo::LoadText(IDS_VARDO_CNT_WRITE_QUESTION), text.GetString(), input.GetString());
        if (!vardo::CalibrationConfirmed(question))
            return;
        if (m_pCounter != nullptr)
            m_pCounter->SetInputValue(row, reading);
        int channel = row;
        if (m_pDoc != nullptr)
            m_pDoc->SetSelectedTroviBoxCounterValue(channel, reading);
    });
}

void CVARDOCounterPropPage::OnButtonInput1Valuefill() {
    InputValuefillAs(0, "CVARDOCounterPropPage::OnButtonInput1Valuefill");
}

void CVARDOCounterPropPage::OnButtonInput2Valuefill() {
    InputValuefillAs(1, "CVARDOCounterPropPage::OnButtonInput2Valuefill");
}

void CVARDOCounterPropPage::OnButtonInput3Valuefill() {
    InputValuefillAs(2, "CVARDOCounterPropPage::OnButtonInput3Valuefill");
}

void CVARDOCounterPropPage::OnButtonInput4Valuefill() {
    InputValuefillAs(3, "CVARDOCounterPropPage::OnButtonInput4Valuefill");
}

void CVARDOCounterPropPage::OnButtonInput5Valuefill() {
    InputValuefillAs(4, "CVARDOCounterPropPage::OnButtonInput5Valuefill");
}

void CVARDOCounterPropPage::OnButtonInput6Valuefill() {
    InputValuefillAs(5, "CVARDOCounterPropPage::OnButtonInput6Valuefill");
}

void CVARDOCounterPropPage::OnButtonInput7Valuefill() {
    InputValuefillAs(6, "CVARDOCounterPropPage::OnButtonInput7Valuefill");
}

void CVARDOCounterPropPage::OnButtonInput8Valuefill() {
    InputValuefillAs(7, "CVARDOCounterPropPage::OnButtonInput8Valuefill");
}

// Fetches reading and unit of one row and puts them into both the fields and the record, so a
// later ShowStoredRow does not bring back older values. A failed read is logged under the button's
// own handler name and leaves the row as it was.
void CVARDOCounterPropPage::InputReadAs(int row, const char* handler) {
    vardo::Guarded(handler, [&] {
        if (m_pDoc == nullptr)
            return;
        int channel = row;
        double reading = 0.0;
        CString unit;
        if (!m_pDoc->GetFromConnectedDeviceCounterValueAndUnit(channel, reading, unit)) {
            vardo::LogFailure(CString(handler) + " - Failed to read counter value");
            return;
        }
        m_value[row].SetWindowText(CounterFormatted(reading));
        SelectUnit(row, unit);
        if (m_pCounter != nullptr) {
            m_pCounter->SetInputValue(row, reading);
            m_pCounter->SetInputUnit(row, unit);
        }
    });
}

void CVARDOCounterPropPage::OnButtonInput1Read() {
    InputReadAs(0, "CVARDOCounterPropPage::OnButtonInput1Read");
}

void CVARDOCounterPropPage::OnButtonInput2Read() {
    InputReadAs(1, "CVARDOCounterPropPage::OnButtonInput2Read");
}

void CVARDOCounterPropPage::OnButtonInput3Read() {
    InputReadAs(2, "CVARDOCounterPropPage::OnButtonInput3Read");
}

void CVARDOCounterPropPage::OnButtonInput4Read() {
    InputReadAs(3, "CVARDOCounterPropPage::OnButtonInput4Read");
}

void CVARDOCounterPropPage::OnButtonInput5Read() {
    InputReadAs(4, "CVARDOCounterPropPage::OnButtonInput5Read");
}

void CVARDOCounterPropPage::OnButtonInput6Read() {
    InputReadAs(5, "CVARDOCounterPropPage::OnButtonInput6Read");
}

void CVARDOCounterPropPage::OnButtonInput7Read() {
    InputReadAs(6, "CVARDOCounterPropPage::OnButtonInput7Read");
}

void CVARDOCounterPropPage::OnButtonInput8Read() {
    InputReadAs(7, "CVARDOCounterPropPage::OnButtonInput8Read");
}

// Unlike the single read, this one fetches readings without units, so a unit chosen but not yet
// applied survives. The wait cursor lasts until the lambda ends.
void CVARDOCounterPropPage::OnButtonAllCounterValueRead() {
    vardo::Guarded("CVARDOCounterPropPage::OnButtonAllCounterValueRead", [&] {
        CWaitCursor wait;
        for (int row = 0; row < kInputs && m_pDoc != nullptr; ++row) {
            int channel = row;
            double reading = 0.0;
            if (!m_pDoc->GetFromConnectedDeviceCounterValue(channel, reading)) {
                vardo::LogFailure("CVARDOCounterPropPage::OnButtonAllCounterValueRead - Failed to read counter value");
                // One input that cannot be read keeps its old reading and does not stop the rows
                // after it.
                continue;
            }
            m_value[row].SetWindowText(CounterFormatted(reading));
            if (m_pCounter != nullptr)
                m_pCounter->SetInputValue(row, reading);
        }
    });
}

// Moves options, factors and units from the fields into the record, then has the document pass the
// record to the device. The reading fields are not looked at here; a typed reading is written only
// by its own button.
void CVARDOCounterPropPage::OnButtonCounterFill() {
    vardo::Guarded("CVARDOCounterPropPage::OnButtonCounterFill", [&] {
        if (m_pCounter == nullptr || !vardo::CalibrationConfirmed(vardo::LoadText(IDS_VARDO_CNT_APPLY_QUESTION)))
            return;
        CVARDOCounter& record = *m_pCounter;
        for (const CounterFields::TypedInput& input : CounterFields::TypedInputs()) {
            const UINT state = IsDlgButtonChecked(CounterOptionOf(input.row));
            // A box in neither state leaves the record's flag as it is.
            if (state == BST_CHECKED || state == BST_UNCHECKED)
                (record.*input.setFlag)(state == BST_CHECKED);
        }
        for (int i = 0; i < kInputs; ++i) {
            // Locked rows are included: a disabled field still gives its text, so a tied row
            // stores the factor copied from above.
            record.SetInputFactor(i, std::atof(FieldText(kCounterFactorIds[i])));
            record.SetInputUnit(i, UnitText(i));
        }
        if (m_pDoc == nullptr || !m_pDoc->SetCounterSettingsForConnectedDevice(m_pCounter, FALSE, TRUE))
            vardo::LogFailure(
                "CVARDOCounterPropPage::OnButtonCounterFill - Failed to set counter setting for connected device");
    });
}

// Sets the factor fields to 1 and touches neither the record nor the device; the ones take effect
// only with OnButtonCounterFill. Readings, units and option boxes stay as they are.
void CVARDOCounterPropPage::OnButtonCounterRestart() {
    vardo::Guarded("CVARDOCounterPropPage::OnButtonCounterRestart", [&] {
        if (!vardo::CalibrationConfirmed(vardo::LoadText(IDS_VARDO_CNT_RESET_QUESTION)))
            return;
        for (CVARDOTroviEdit& factor : m_factor)
            factor.SetWindowText(CounterFormatted(1.0));
    });
}

void CVARDOCounterPropPage::EnableCalculator(int row) {
    const CString unit = UnitText(row);
    EnableControls({kCounterCalcIds[row]},
                   unit.CompareNoCase(kCounterElectricityUnit) == 0 || unit.CompareNoCase(kCounterLitreUnit) == 0);
}

void CVARDOCounterPropPage::OnUnitChanged(UINT nID) {
    vardo::Guarded("CVARDOCounterPropPage::OnUnitChanged", [&] {
        if (const int row = vardo::CalibrationInputOf(kCounterUnitIds, nID); row >= 0)
            EnableCalculator(row);
    });
}

// The electricity calculator for kWh, the gas and water calculator for m^3 and l; the factor it
// computed goes into the row's field only, as typed there.
void CVARDOCounterPropPage::InputCalcAs(int row, const char* handler) {
    vardo::Guarded(handler, [&] {
        const CString unit = UnitText(row);
        // One pointer serves both calculators because the water and gas dialog converts to the
        // electricity one, whose m_strFactor carries the result. With any other unit it stays
        // empty and nothing opens.
        std::unique_ptr<CVARDOCurrentCalcDlg> calculator;
        if (unit.CompareNoCase(kCounterElectricityUnit) == 0)
            calculator = std::make_unique<CVARDOCurrentCalcDlg>(this);
        else if (unit.CompareNoCase(kCounterCubicMetreUnit) == 0 || unit.CompareNoCase(kCounterLitreUnit) == 0)
            calculator = std::make_unique<CVARDOWaterGasCalcDlg>(this);
        // Leaving the dialog other than with OK keeps the old factor. A computed factor in an
        // upper row also reaches a tied row below, through the same change notification as typing.
        if (calculator != nullptr && calculator->DoModal() == IDOK)
            m_factor[row].SetWindowText(calculator->m_strFactor);
    });
}

void CVARDOCounterPropPage::OnButtonInput1Calc() {
    InputCalcAs(0, "CVARDOCounterPropPage::OnButtonInput1Calc");
}

void CVARDOCounterPropPage::OnButtonInput2Calc() {
    InputCalcAs(1, "CVARDOCounterPropPage::OnButtonInput2Calc");
}

void CVARDOCounterPropPage::OnButtonInput3Calc() {
    InputCalcAs(2, "CVARDOCounterPropPage::OnButtonInput3Calc");
}

void CVARDOCounterPropPage::OnButtonInput4Calc() {
    InputCalcAs(3, "CVARDOCounterPropPage::OnButtonInput4Calc");
}

void CVARDOCounterPropPage::OnButtonInput5Calc() {
    InputCalcAs(4, "CVARDOCounterPropPage::OnButtonInput5Calc");
}

void CVARDOCounterPropPage::OnButtonInput6Calc() {
    InputCalcAs(5, "CVARDOCounterPropPage::OnButtonInput6Calc");
}

void CVARDOCounterPropPage::OnButtonInput7Calc() {
    InputCalcAs(6, "CVARDOCounterPropPage::OnButtonInput7Calc");
}

void CVARDOCounterPropPage::OnButtonInput8Calc() {
    InputCalcAs(7, "CVARDOCounterPropPage::OnButtonInput8Calc");
}

// The unit texts are dropped while the window is going away; the next InitValues that fills the
// page loads them again. The base handler runs last and outside the guard, so it does not depend
// on how the clearing went.
void CVARDOCounterPropPage::OnDestroy() {
    vardo::Guarded("CVARDOCounterPropPage::OnDestroy", [&] { m_units.RemoveAll(); });
    CVARDOBasePropPage::OnDestroy();
}
