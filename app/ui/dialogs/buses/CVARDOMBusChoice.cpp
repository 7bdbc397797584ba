#include "app/ui/dialogs/buses/CVARDOMBusChoice.h"

#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"
#include "app/ui/framework/CVARDOComboTexts.h"

#include <cstddef>
#include <cstdlib>
#include <iterator>

namespace {

constexpr const char* kMBusBaudRates[] = {"300", "2400", "9600", "19200"};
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
constexpr int kMBusFirstPage = 1;
constexpr int kMBusFirstBaud = 1;

} // namespace

std::span<const char* const> CVARDOMBusChoice::BaudRates() {
    return kMBusBaudRates;
}

int CVARDOMBusChoice::Select(CComboBox& combo, std::span<const char* const> texts, const CString& value) {
    int position = -1;
    for (std::size_t index = 0; index < texts.size() && position < 0; ++index)
        if (value.CompareNoCase(texts[index]) == 0)
            position = static_cast<int>(index);
    combo.SetCurSel(position);
    return position;
}

BOOL CVARDOMBusChoice::Selected(const CComboBox& combo, std::span<const char* const> texts, CString& text) {
    const int position = combo.GetCurSel();
    if (position < 0 || static_cast<std::size_t>(position) >= texts.size())
        return FALSE;
    text = texts[static_cast<std::size_t>(position)];
    return TRUE;
}

std::span<const char* const> CVARDOMBusChoice::MediumNames() {
    return kMBusMediumNames;
}

std::span<const char* const> CVARDOMBusChoice::Pages() {
    return kMBusPages;
}

CString CVARDOMBusChoice::MediumCodeText(int position) {
    CString text;
    text.Format("0x%x", position <= 0 ? static_cast<unsigned>(kMBusNoMediumCode) : static_cast<unsigned>(position));
    return text;
}

int CVARDOMBusChoice::MediumPosition(const CString& codeText) {
    const unsigned long code = std::strtoul(codeText.GetString(), nullptr, 16);
    if (code == kMBusNoMediumCode)
        return 0;
    return code < std::size(kMBusMediumNames) ? static_cast<int>(code) : -1;
}

void CVARDOMBusChoice::ChooseAddressing(CDialog& dialog, CVARDOMbusInstruction* instruction, bool secondary) {
    ShowAddressing(dialog, secondary);
    if (instruction == nullptr)
        return;
    instruction->SetPrimary(secondary ? 0 : 1);
    instruction->SetSecondary(secondary ? 1 : 0);
}

void CVARDOMBusChoice::ShowAddressing(CDialog& dialog, bool secondary) {
    dialog.CheckDlgButton(IDC_VARDO_MBUS_SECONDARY, secondary ? BST_CHECKED : BST_UNCHECKED);
    dialog.CheckDlgButton(IDC_VARDO_MBUS_PRIMARY, secondary ? BST_UNCHECKED : BST_CHECKED);
    for (int id : {IDC_VARDO_MBUS_VERSION, IDC_VARDO_MBUS_MANUFACTURER, IDC_VARDO_MBUS_MEDIUM})
        dialog.GetDlgItem(id)->EnableWindow(secondary);
    for (int id : {IDC_VARDO_MBUS_PAGE, IDC_VARDO_MBUS_BAUD})
        dialog.GetDlgItem(id)->EnableWindow(TRUE);
}

void CVARDOMBusChoice::FillLists(CWnd& dialog, const Lists& lists) {
    CVARDOComboTexts::Fill(lists.page, Pages());
    CVARDOComboTexts::Fill(lists.medium, MediumNames());
    CVARDOComboTexts::Fill(lists.baud, BaudRates());
    CVARDOComboTexts::Fill(lists.port, CVARDOMBusTemplateLine::PortTexts());
    lists.page.SetCurSel(kMBusFirstPage);
    lists.medium.SetCurSel(0);
    lists.baud.SetCurSel(kMBusFirstBaud);
    lists.port.SetCurSel(0);
    dialog.SetDlgItemText(IDC_VARDO_MBUS_MEDIUM_CODE, MediumCodeText(0));
}

void CVARDOMBusChoice::ShowInstruction(CDialog& dialog, const CVARDOMbusInstruction& instruction,
                                       const Lists& lists) {
    dialog.SetDlgItemText(IDC_VARDO_MBUS_ADDRESS, instruction.GetAddress());
    dialog.SetDlgItemText(IDC_VARDO_MBUS_VERSION, instruction.GetVersion());
    dialog.SetDlgItemText(IDC_VARDO_MBUS_MANUFACTURER, instruction.GetManufacturer());
    ShowAddressing(dialog, instruction.IsSecondary());
    Select(lists.page, Pages(), instruction.GetPage());
    lists.medium.SetCurSel(MediumPosition(instruction.GetMedium()));
    Select(lists.baud, BaudRates(), instruction.GetBaud());
    Select(lists.port, CVARDOMBusTemplateLine::PortKeys(), instruction.GetPort());
    dialog.SetDlgItemText(IDC_VARDO_MBUS_MEDIUM_CODE, instruction.GetMedium());
}

void CVARDOMBusChoice::StoreText(const CWnd& dialog, int id, CVARDOMbusInstruction* instruction, Setter set) {
    CString text;
    dialog.GetDlgItemText(id, text);
    if (instruction != nullptr)
        (instruction->*set)(text);
}

void CVARDOMBusChoice::StoreChoice(const CComboBox& combo, std::span<const char* const> texts,
                                   CVARDOMbusInstruction* instruction, Setter set) {
    CString text;
    if (instruction != nullptr && Selected(combo, texts, text))
        (instruction->*set)(text);
}

// A medium that no entry shows (no selection) keeps its stored code.
void CVARDOMBusChoice::StoreMedium(CWnd& dialog, const CComboBox& combo, CVARDOMbusInstruction* instruction) {
    const int position = combo.GetCurSel();
    if (position < 0)
        return;
    const CString code = MediumCodeText(position);
    dialog.SetDlgItemText(IDC_VARDO_MBUS_MEDIUM_CODE, code);
    if (instruction != nullptr)
        instruction->SetMedium(code);
}
