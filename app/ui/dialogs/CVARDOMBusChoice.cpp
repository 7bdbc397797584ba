#include "app/ui/dialogs/CVARDOMBusChoice.h"

#include <cstddef>

namespace {

constexpr const char* kMBusBaudRates[] = {"300", "2400", "9600", "19200"};

} // namespace

std::span<const char* const> CVARDOMBusChoice::BaudRates() {
    return kMBusBaudRates;
}

void CVARDOMBusChoice::Fill(CComboBox& combo, std::span<const char* const> texts) {
    combo.ResetContent();
    for (const char* text : texts)
        combo.AddString(text);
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
