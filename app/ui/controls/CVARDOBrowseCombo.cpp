/*
 * Sets the shown text through the window text, which leaves the entries of the list as they are.
 */
#include "app/ui/controls/CVARDOBrowseCombo.h"

#include "app/core/Guard.h"

#include <cstring>

void CVARDOBrowseCombo::SetSelectValueText(LPCSTR text) {
    vardo::Guarded("CVARDOBrowseCombo::SetSelectValueText", [&] {
        SetWindowText(text);
        // CB_SETEDITSEL takes the start in the low word and the end in the high word: "abc"
        // selects 0 to 3.
        const auto length = static_cast<WORD>(std::strlen(text));
        SendMessage(CB_SETEDITSEL, 0, static_cast<LPARAM>(MAKELONG(0, length)));
    });
}

void CVARDOBrowseCombo::SetValueText(LPCSTR text) {
    vardo::Guarded("CVARDOBrowseCombo::SetValueText", [&] { SetWindowText(text); });
}

int CVARDOBrowseCombo::AddString(LPCSTR text) {
    return vardo::Guarded("CVARDOBrowseCombo::AddString", -1, [&]() -> int { return CComboBox::AddString(text); });
}
