/*
 * Fills and reads the combo boxes of the Modbus editors, checks their numbers and opens their
 * value list. The functions keep no state of their own: they work on the editor or combo passed in
 * and reach the hosting page through the editor's parent window. Where that parent is no
 * instruction host, the step that concerns the page is skipped.
 */
#include "app/ui/dialogs/buses/CVARDOModBusChecks.h"

#include "afxwin/window/MessageBox.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOModBusConfigDlg.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/dialogs/instructions/IVARDOInstructionHost.h"

#include <cstdlib>

namespace {

// The position plus one is the function code: entry 0 is code 1 and entry 5 is code 6. Inserting
// or reordering entries would shift the codes.
constexpr UINT kModBusFunctionStrings[] = {
    IDS_VARDO_MODBUS_READ_OUTPUT_COILS,    IDS_VARDO_MODBUS_READ_INPUT_COILS,  IDS_VARDO_MODBUS_READ_HOLDING_REGISTERS,
    IDS_VARDO_MODBUS_READ_INPUT_REGISTERS, IDS_VARDO_MODBUS_WRITE_SINGLE_COIL, IDS_VARDO_MODBUS_WRITE_SINGLE_REGISTER};
constexpr const char* kModBusPreCommands[] = {"x 1", "x 10", "x 100", "x 1000"};

} // namespace

// Both bounds are inclusive and written twice: the numbers decide, the texts appear in the
// message. Change them together.
const CVARDOModBusChecks::Range CVARDOModBusChecks::kAddress = {IDS_VARDO_ADDRESS, 0, 255, "0", "255"};
const CVARDOModBusChecks::Range CVARDOModBusChecks::kWordSize = {IDS_VARDO_WORD_COUNT, 1, 128, "1", "128"};
const CVARDOModBusChecks::Range CVARDOModBusChecks::kParamIndex = {IDS_VARDO_PARAMETER_INDEX, 0, 65535, "0", "65535"};
const CVARDOModBusChecks::Range CVARDOModBusChecks::kHysteresis = {IDS_VARDO_HYSTERESIS, 0, 64, "0", "64"};

CVARDOModBusValueConfig* CVARDOModBusChecks::ValueCloner::operator()(const CVARDOModBusValueConfig& config) const {
    // The cast is needed because the view's clone method takes a non-const pointer. Without a view
    // the result is null, which callers treat as a copy that could not be made.
    return view != nullptr ? view->GetCloneModBusValueConfig(const_cast<CVARDOModBusValueConfig*>(&config)) : nullptr;
}

void CVARDOModBusChecks::FillFunctions(CComboBox& combo) {
    CVARDOComboTexts::Fill(combo, kModBusFunctionStrings);
}

void CVARDOModBusChecks::FillPreCommands(CComboBox& combo, int preCommand) {
    CVARDOComboTexts::Fill(combo, kModBusPreCommands);
    // Four entries make 0 to 3 valid positions; a value such as 4 clears the selection.
    combo.SetCurSel(preCommand >= 0 && preCommand < static_cast<int>(std::size(kModBusPreCommands)) ? preCommand : -1);
}

void CVARDOModBusChecks::ShowCountLabel(CWnd& editor, int function) {
    editor.SetDlgItemText(
        IDC_VARDO_MODBUS_WORDSIZE_LABEL,
        vardo::LoadText(function == 1 || function == 2 ? IDS_VARDO_BYTE_COUNT_LABEL : IDS_VARDO_WORD_COUNT_LABEL));
}

bool CVARDOModBusChecks::InRange(CWnd& editor, double value, const Range& range) {
    if (value >= range.lowest && value <= range.highest)
        return true;
    CString text;
    text.Format(vardo::LoadText(IDS_VARDO_INVALID_INPUT), static_cast<LPCSTR>(vardo::LoadText(range.fieldString)),
                range.lowestText, range.highestText);
    IVARDOProgramView::ShowNotice(text, &editor);
    return false;
}

bool CVARDOModBusChecks::ConfirmReference(CWnd& editor) {
    const auto* page = dynamic_cast<IVARDOInstructionHost*>(editor.GetParent());
    if (page == nullptr)
        return true;
    // atol gives 0 for empty or non-numeric text as well as for "0", so all of these lead to the
    // warning, while "12" passes.
    if (std::atol(page->EnteredAddress()) != 0)
        return true;
    return AfxMessageBox(IDS_VARDO_HYSTERESIS_NEEDS_DATA_POINT, MB_OKCANCEL) != IDCANCEL;
}

void CVARDOModBusChecks::OpenValueList(CWnd& editor, CVARDOWorkTableEntry* entry, int words, int function) {
    CVARDOModBusConfigDlg list(&editor);
    // These fields must be set before DoModal, since the dialog reads them while it initialises.
    // The result of DoModal is not needed: on OK the dialog itself has replaced the editor's set.
    list.m_pEntry = entry;
    list.m_nWordSize = words;
    list.m_nFunction = function;
    list.DoModal();
}

void CVARDOModBusChecks::RefreshAddressInfo(CWnd& editor) {
    if (auto* page = dynamic_cast<IVARDOInstructionHost*>(editor.GetParent()))
        page->SetAddressInfoText();
}

int CVARDOModBusChecks::SelectItem(CComboBox& combo, const CString& text) {
    for (int item = 0; item < combo.GetCount(); ++item) {
        CString shown;
        combo.GetLBText(item, shown);
        if (shown.CompareNoCase(text) == 0) {
            combo.SetCurSel(item);
            return item;
        }
    }
    combo.SetCurSel(-1);
    return -1;
}

BOOL CVARDOModBusChecks::SelectedItem(const CComboBox& combo, CString& text) {
    const int item = combo.GetCurSel();
    // Without a selection `text` keeps what it held before.
    if (item < 0)
        return FALSE;
    combo.GetLBText(item, text);
    return TRUE;
}
